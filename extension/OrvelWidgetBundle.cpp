/*
 * Ties each widget kind to its intent type name, gallery texts, families and view function, and
 * puts widgets with different provider types into one list of AnyWidget. The list is made in one
 * go by makeWidgets, with describe filling in each description. OrvelWidgetBundle::widgets then
 * keeps it for the rest of the process, and OrvelWidgetBundle::widget searches that same list, so
 * a pointer it returns refers to a shared element that the caller must not delete.
 */
#include "extension/OrvelWidgetBundle.h"

#include "intents/WidgetKinds.h"
#include "views/planning/AgendaWidgetView.h"
#include "views/planning/ChecklistWidgetView.h"
#include "views/planning/TimelineWidgetView.h"
#include "views/quicklog/QuickRecordEntryView.h"
#include "views/quicklog/QuickRecordWeekView.h"
#include "views/quicklog/StickerCalendarWidgetView.h"
#include "widgets/AgendaWidgetProvider.h"
#include "widgets/ChecklistWidgetProvider.h"
#include "widgets/QuickRecordProviders.h"
#include "widgets/StickerCalendarProvider.h"
#include "widgets/TimelineWidgetProvider.h"

namespace orvel {

using platform::widgetkit::ContentMargins;
using platform::widgetkit::WidgetDescription;
using platform::widgetkit::WidgetFamily;

namespace {

// Copies the texts into strings of its own, so the description outlives whatever the views point
// at. The first four parameters have the same type: the compiler accepts them in a wrong order, so
// check the order at each call.
WidgetDescription describe(std::string_view kind, std::string_view intent,
                           std::string_view displayName, std::string_view description,
                           std::vector<WidgetFamily> families) {
  return WidgetDescription{.kind = std::string(kind),
                           .intentTypeName = std::string(intent),
                           .displayName = std::string(displayName),
                           .description = std::string(description),
                           .supportedFamilies = std::move(families),
                           .contentMargins = ContentMargins::disabled};
}

// Filled during static initialization and copied into each description that takes it, so the list
// must first be asked for after that, not from another file's static initializer.
const std::vector<WidgetFamily> kAllFamilies{WidgetFamily::systemSmall, WidgetFamily::systemMedium,
                                             WidgetFamily::systemLarge};

// The order of the calls is the order of the list. In each entry the provider, kind, intent name
// and view have to belong to the same widget.
std::vector<AnyWidget> makeWidgets() {
  std::vector<AnyWidget> widgets;
  widgets.emplace_back(WidgetDeclaration<QuickRecordWidgetProvider>{
      .description = describe(kQuickRecordEntryWidgetKind, QuickRecordWidgetIntent::kTypeName,
                              "Quick log", "See quick logs and add a new one", kAllFamilies),
      .content = quickRecordEntryView});
  widgets.emplace_back(WidgetDeclaration<QuickRecordWeekWidgetProvider>{
      .description = describe(kQuickRecordWeekWidgetKind, QuickRecordWeekWidgetIntent::kTypeName,
                              "Quick log this week", "See this week\u2019s logs by item",
                              {WidgetFamily::systemMedium}),
      .content = quickRecordWeekView});
  widgets.emplace_back(WidgetDeclaration<StickerCalendarProvider>{
      .description = describe(kStickerCalendarWidgetKind, StickerCalendarWidgetIntent::kTypeName,
                              "Sticker calendar", "See one record's stickers throughout the month",
                              {WidgetFamily::systemLarge}),
      .content = stickerCalendarWidgetView});
  widgets.emplace_back(WidgetDeclaration<AgendaWidgetProvider>{
      .description = describe(kAgendaWidgetKind, AgendaWidgetIntent::kTypeName, "Ledger agenda",
                              "See today\u2019s agenda", kAllFamilies),
      .content = agendaWidgetView});
  widgets.emplace_back(WidgetDeclaration<TimelineWidgetProvider>{
      .description = describe(kTimelineWidgetKind, TimelineWidgetIntent::kTypeName,
                              "Ledger timeline", "See the hours ahead and the next three weeks",
                              {WidgetFamily::systemMedium, WidgetFamily::systemLarge}),
      .content = timelineWidgetView});
  widgets.emplace_back(WidgetDeclaration<ChecklistWidgetProvider>{
      .description = describe(kChecklistWidgetKind, ChecklistWidgetIntent::kTypeName, "Checklist",
                              "See the current checklist", kAllFamilies),
      .content = checklistWidgetView});
  return widgets;
}

}  // namespace

// The first call builds the list, and the language makes concurrent first calls wait for it.
// Nothing changes the vector later, so references to its elements stay valid.
const std::vector<AnyWidget>& OrvelWidgetBundle::widgets() {
  static const std::vector<AnyWidget> kWidgets = makeWidgets();
  return kWidgets;
}

// The loop variable has to be a reference, since its address is returned; a copy would be gone by
// then. If two widgets had the same kind, the earlier one would be found.
const AnyWidget* OrvelWidgetBundle::widget(std::string_view kind) {
  for (const AnyWidget& widget : widgets()) {
    if (widget.description().kind == kind) return &widget;
  }
  return nullptr;
}

}  // namespace orvel
