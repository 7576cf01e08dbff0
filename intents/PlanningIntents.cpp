/*
 * Works out which parameter names are listed for each of the three planning intents. Each method
 * wraps the intent's own fields in `appearanceSummary` and then evaluates that summary against the
 * current field values, so the names can change as soon as the background style does.
 */
#include "intents/PlanningIntents.h"

#include "platform/appintents/ParameterSummary.h"

namespace orvel {

using platform::appintents::ParameterSummary;
using platform::widgetkit::WidgetFamily;

std::vector<std::string> ChecklistWidgetIntent::parameterSummary(
    std::optional<WidgetFamily> family) const {
  using I = ChecklistWidgetIntent;
  // Built on the first call and shared by all instances, so it holds only member pointers; the
  // values come from `*this` below.
  static const auto summary = appearanceSummary(ParameterSummary<I>::of(
      &I::page, &I::checklist, &I::timeRange, &I::showCompleted, &I::showSteps));
  return summary.parameterNames(*this, family);
}

std::vector<std::string> AgendaWidgetIntent::parameterSummary(
    std::optional<WidgetFamily> family) const {
  using I = AgendaWidgetIntent;
  // With the default standard style this lists page, showCompleted and backgroundStyle; with the
  // transparent style backgroundTransparency and textColor follow.
  static const auto summary =
      appearanceSummary(ParameterSummary<I>::of(&I::page, &I::showCompleted));
  return summary.parameterNames(*this, family);
}

std::vector<std::string> TimelineWidgetIntent::parameterSummary(
    std::optional<WidgetFamily> family) const {
  using I = TimelineWidgetIntent;
  static const auto summary =
      appearanceSummary(ParameterSummary<I>::of(&I::page, &I::span, &I::largeContent));
  return summary.parameterNames(*this, family);
}

}  // namespace orvel
