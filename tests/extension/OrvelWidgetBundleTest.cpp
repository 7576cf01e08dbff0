/*
 * Compares the widget bundle with a table written out by hand: each widget's full description,
 * whether it has a provider and a view, and its place in the list. The table's order is the
 * expected order, since one index walks both. Lookup by kind is then checked against the same
 * list, for a hit on each kind and for one near miss.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "extension/OrvelWidgetBundle.h"

namespace orvel {
namespace {

using platform::widgetkit::ContentMargins;
using platform::widgetkit::WidgetDescription;
using platform::widgetkit::WidgetFamily;

TEST(OrvelWidgetBundle, DeclaresTheSixWidgetsInOrder) {
  constexpr auto S = WidgetFamily::systemSmall;
  constexpr auto M = WidgetFamily::systemMedium;
  constexpr auto L = WidgetFamily::systemLarge;
  struct Row {
    const char* kind;
    const char* intent;
    const char* name;
    const char* description;
    std::vector<WidgetFamily> families;
    bool hasProvider;
  };
  // The texts are compared exactly, down to the apostrophe: two descriptions use the typographic
  // one and one uses the plain one.
  const Row rows[] = {
      {"orvel.quickRecordEntry",
       "QuickRecordWidgetIntent",
       "Quick log",
       "See quick logs and add a new one",
       {S, M, L},
       true},
      {"orvel.quickRecordWeek",
       "QuickRecordWeekWidgetIntent",
       "Quick log this week",
       "See this week\u2019s logs by item",
       {M},
       true},
      {"orvel.stickerCalendar",
       "StickerCalendarWidgetIntent",
       "Sticker calendar",
       "See one record's stickers throughout the month",
       {L},
       true},
      {"orvel.agenda",
       "AgendaWidgetIntent",
       "Ledger agenda",
       "See today\u2019s agenda",
       {S, M, L},
       true},
      {"orvel.timeline",
       "TimelineWidgetIntent",
       "Ledger timeline",
       "See the hours ahead and the next three weeks",
       {M, L},
       true},
      {"orvel.checklist",
       "ChecklistWidgetIntent",
       "Checklist",
       "See the current checklist",
       {S, M, L},
       true},
  };
  const auto& widgets = OrvelWidgetBundle::widgets();
  // Fatal, because the loop runs to the size of the bundle and would read past the end of rows if
  // the bundle were longer.
  ASSERT_EQ(widgets.size(), std::size(rows));
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.kind);
    EXPECT_EQ(widgets[i].description(),
              (WidgetDescription{.kind = row.kind,
                                 .intentTypeName = row.intent,
                                 .displayName = row.name,
                                 .description = row.description,
                                 .supportedFamilies = row.families,
                                 .contentMargins = ContentMargins::disabled}));
    EXPECT_EQ(widgets[i].hasProvider(), row.hasProvider);
    EXPECT_TRUE(widgets[i].hasView());
    // Compares addresses, so the lookup has to return the element of this list and not an equal
    // copy.
    EXPECT_EQ(OrvelWidgetBundle::widget(row.kind), &widgets[i]);
  }
  // A kind that differs in one character is another widget.
  EXPECT_EQ(OrvelWidgetBundle::widget("orvel.Agenda"), nullptr);
}

}  // namespace
}  // namespace orvel
