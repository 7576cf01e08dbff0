/*
 * Declares three value types of one shape: fields with defaults, `parameters()`, which ties each
 * field to its name and title, and `parameterSummary`, which picks the names listed for the
 * current values. The first describes everything that can be configured, the second only what is
 * relevant now, so a field left out of the summary still keeps its value. The two also differ in
 * order: the declarations start with the appearance fields, the summaries end with them.
 */
#pragma once

// The configuration intents of the checklist, agenda and timeline widgets. They hold values
// only: the providers read the parameters, and running one is the platform's empty result.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "intents/AppearanceParameters.h"
#include "intents/WidgetChecklistEntity.h"
#include "intents/WidgetPageEntity.h"
#include "model/WidgetOptions.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/IntentParameter.h"
#include "platform/widgetkit/WidgetFamily.h"

namespace orvel {

// Configures "orvel.checklist".
struct ChecklistWidgetIntent {
  static constexpr std::string_view kTypeName = "ChecklistWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Checklist"};

  // These three fields need exactly these names and types: `appearanceParameters` and
  // `appearanceSummary` reach them as `&Intent::backgroundStyle` and so on, so renaming one breaks
  // the build.
  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;
  // Empty until a page is chosen, which keeps "no choice" apart from any real entity.
  std::optional<WidgetPageEntity> page;
  std::optional<WidgetChecklistEntity> checklist;
  // The defaults here and below are what a widget nobody has configured works with: every time
  // range, completed items hidden, small steps shown.
  WidgetChecklistTimeRange timeRange = WidgetChecklistTimeRange::all;
  bool showCompleted = false;
  bool showSteps = true;

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = ChecklistWidgetIntent;
    // Concatenation keeps the order of its arguments, so the tuple has eight entries: three for
    // the appearance, then the five below. A new field has to be added here as well as to the
    // struct, and to the summary if it is to be listed.
    return std::tuple_cat(
        appearanceParameters<I>(),
        std::tuple{
            parameter(&I::page, "page", "Page").queriedBy<WidgetPageQuery>(),
            // Narrowed by `page` through the query's dependency.
            parameter(&I::checklist, "checklist", "Checklist").queriedBy<WidgetChecklistQuery>(),
            parameter(&I::timeRange, "timeRange", "Time range"),
            parameter(&I::showCompleted, "showCompleted", "Show completed in widget"),
            parameter(&I::showSteps, "showSteps", "Show small steps")});
  }

  // page, checklist, timeRange, showCompleted, showSteps, then the appearance parameters.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  // Memberwise, so a field added later takes part in the comparison without a change here; its
  // type must be comparable too.
  bool operator==(const ChecklistWidgetIntent&) const = default;
};

// Configures "orvel.agenda".
struct AgendaWidgetIntent {
  static constexpr std::string_view kTypeName = "AgendaWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Ledger agenda"};

  // Same names and types as in the checklist intent, because the shared appearance templates rely
  // on them.
  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;
  std::optional<WidgetPageEntity> page;
  bool showCompleted = false;

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = AgendaWidgetIntent;
    // Five entries: the three for the appearance, then page and showCompleted.
    return std::tuple_cat(
        appearanceParameters<I>(),
        std::tuple{parameter(&I::page, "page", "Page").queriedBy<WidgetPageQuery>(),
                   parameter(&I::showCompleted, "showCompleted", "Show completed in widget")});
  }

  // page, showCompleted, then the appearance parameters.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  bool operator==(const AgendaWidgetIntent&) const = default;
};

// Configures "orvel.timeline".
struct TimelineWidgetIntent {
  static constexpr std::string_view kTypeName = "TimelineWidgetIntent";
  static constexpr platform::appintents::IntentMetadata kMetadata{.title = "Ledger timeline"};

  WidgetBackgroundStyle backgroundStyle = kDefaultBackgroundStyle;
  WidgetBackgroundTransparency backgroundTransparency = kDefaultBackgroundTransparency;
  WidgetTextColor textColor = kDefaultTextColor;
  std::optional<WidgetPageEntity> page;
  // Used until a span is chosen. It is not optional, so a reader always finds a valid case.
  WidgetTimelineSpan span = WidgetTimelineSpan::eight;
  WidgetTimelineLargeContent largeContent = WidgetTimelineLargeContent::calendar;

  static constexpr auto parameters() {
    using platform::appintents::parameter;
    using I = TimelineWidgetIntent;
    // Six entries: the three for the appearance, then page, span and largeContent. Only the page
    // names a query; the other two are plain enum choices.
    return std::tuple_cat(
        appearanceParameters<I>(),
        std::tuple{parameter(&I::page, "page", "Page").queriedBy<WidgetPageQuery>(),
                   parameter(&I::span, "span", "Time span"),
                   parameter(&I::largeContent, "largeContent", "Large widget shows")});
  }

  // page, span, largeContent, then the appearance parameters.
  [[nodiscard]] std::vector<std::string> parameterSummary(
      std::optional<platform::widgetkit::WidgetFamily> family = std::nullopt) const;

  bool operator==(const TimelineWidgetIntent&) const = default;
};

}  // namespace orvel
