#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"
#include "platform/widgetkit/WidgetFamily.h"
#include "views/planning/ChecklistLine.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The "Checklist" widget: a header with the checklist's title, the number of open to-dos and a
// plus that opens a new to-do, over as many to-do and small-step lines as fit the height left.
// Small and large widgets put the header above the lines, medium ones in a column beside them.
// A tap on a box ticks it, on a line opens its to-do, anywhere else opens the host app's today
// screen. Everything is worked out from the entry at its date, in the environment's calendar,
// family and text size.
struct ChecklistWidgetView {
  OrvelWidgetEntry entry{};
  platform::ui::ScaledMetric smallTitleSize{18, platform::ui::TextStyle::Headline};
  platform::ui::ScaledMetric titleSize{20, platform::ui::TextStyle::Headline};
  platform::ui::ScaledMetric countSize{13, platform::ui::TextStyle::Caption};
  platform::ui::ScaledMetric taskLineHeight{18, platform::ui::TextStyle::Body};
  platform::ui::ScaledMetric stepLineHeight{15, platform::ui::TextStyle::Footnote};

  [[nodiscard]] platform::ui::View body() const;

  // The to-dos to list, in order: with completed ones shown, the open ones and then the
  // completed ones; otherwise the open ones and those ticked in the widget in the last 3
  // seconds, in the checklist's order.
  [[nodiscard]] std::vector<OrvelWidgetSnapshot::ChecklistItem> visibleChecklistItems(
      const platform::foundation::Calendar& calendar) const;
  // Each visible to-do's line followed by its step lines: up to 2 (3 in the large family, none
  // in the small one or with steps off), each carrying the to-do's count of open steps. The
  // lines' to-dos come without their lists of steps (their step counts stay).
  [[nodiscard]] std::vector<ChecklistLine> checklistLines(
      platform::widgetkit::WidgetFamily family,
      const platform::foundation::Calendar& calendar) const;
  // The number in the header: the checklist's open to-dos, shown or not.
  [[nodiscard]] std::int64_t openCount(const platform::foundation::Calendar& calendar) const;
  // The header title: the page's title for all of a page's checklists ("All" for a page the
  // snapshot does not list, and for every page), else the selected checklist's or the
  // snapshot's checklist title, "Checklist" when that is empty.
  [[nodiscard]] std::string checklistTitle() const;
  // The plus's link: a new to-do on the page of all its checklists, or in the selected (else
  // the snapshot's) checklist's plan and page.
  [[nodiscard]] std::string newTaskURL() const;
};

// The content function of the checklist widget's declaration.
[[nodiscard]] platform::ui::View checklistWidgetView(const OrvelWidgetEntry& entry);

// The heights the line list fits with, for a list `height` high and the scaled line heights:
// to-do lines max(taskLine + 4, 24) high, shrunk to share the height among the to-do lines
// that fit it (the integer part of height / (taskLine + 2), at most 4, or in the large family
// as many as the height holds); step lines 0.8 of a to-do line, at least stepLine + 2.
struct ChecklistLineMetrics {
  // The height the lines fit into: the list's, 0 for one below 0 or no number.
  double height = 0;
  std::int64_t maxTasks = 0;
  double rowHeight = 0;
  double stepHeight = 0;
  bool operator==(const ChecklistLineMetrics&) const = default;
};
[[nodiscard]] ChecklistLineMetrics checklistLineMetrics(platform::widgetkit::WidgetFamily family,
                                                        double height, double taskLine,
                                                        double stepLine);

// A line as the list draws it, with the count its step row writes as "%lld more steps".
struct FittedChecklistLine {
  ChecklistLine line{};
  std::int64_t more = 0;
  bool operator==(const FittedChecklistLine&) const = default;
};

// The lines, from the first, whose running height stays within `height` + 0.5, taking at most
// `maxTasks` to-do lines; the walk stops at the first line that does not fit. Each kept line
// comes with its `moreStepCount`.
[[nodiscard]] std::vector<FittedChecklistLine> fitLines(const std::vector<ChecklistLine>& lines,
                                                        std::int64_t maxTasks, double height,
                                                        double taskHeight, double stepHeight);

// The more-steps count of kept line `index`: for the last kept step line of a to-do, the
// to-do's open steps less its open steps that are kept; 0 for every other line and when none
// are left out.
[[nodiscard]] std::int64_t moreStepCount(std::size_t index, const std::vector<ChecklistLine>& kept);

}  // namespace orvel
