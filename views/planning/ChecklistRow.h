#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

namespace orvel {

// A to-do line of the checklist widget, exactly `rowHeight` high: a 13-point check box that
// ticks the to-do (its hit area reaches 6 points past its 16-point column on both sides), then
// a link to the to-do holding its title on one line, the step summary when given and the day
// label. Rebuilds the widget's palette from the environment and reads its calendar there.
struct ChecklistRow {
  static constexpr double kBoxSize = 13;
  static constexpr double kBoxFrameWidth = 15;
  static constexpr double kHitWidth = 28;
  static constexpr double kHitOverhang = 6;
  static constexpr double kSpacing = 6;

  OrvelWidgetSnapshot::ChecklistItem item{};
  double rowHeight = 24;
  // The moment the day label and the overdue colour are worked out for: the entry's date.
  platform::foundation::Date date{};
  std::optional<std::string> stepSummary{};
  platform::ui::ScaledMetric dateSize{11, platform::ui::TextStyle::Caption};
  platform::ui::ScaledMetric titleSize{14, platform::ui::TextStyle::Body};
  platform::ui::ScaledMetric titleLineHeight{18, platform::ui::TextStyle::Body};

  [[nodiscard]] platform::ui::View body() const;
};

// The label at the end of a to-do line and whether it is drawn in the overdue colour.
struct ChecklistDayLabel {
  std::string text{};
  bool isOverdue = false;
  bool operator==(const ChecklistDayLabel&) const = default;
};

// The day a dated to-do shows on at `date` (midnight day boundaries, whatever the ledger's
// day-start hour): "Today" when that is the day of `date` and the to-do's end, if it has one,
// is still to come; otherwise the day as "M/d". None for an undated to-do.
[[nodiscard]] std::optional<ChecklistDayLabel> checklistDayLabel(
    const OrvelWidgetSnapshot::ChecklistItem& item, platform::foundation::Date date,
    const platform::foundation::Calendar& calendar);

// Where a tap on a to-do line or one of its step lines opens the host app: "orvel://task" with
// the to-do's own `id`, also for an occurrence of a repeating to-do.
[[nodiscard]] std::string checklistTaskLink(const OrvelWidgetSnapshot::ChecklistItem& item);

// The part of a to-do or step line right of its mark: `contents` in a row `spacing` apart,
// filling the line's width and `rowHeight`, all of it a link that opens the to-do.
[[nodiscard]] platform::ui::View checklistLineLink(const OrvelWidgetSnapshot::ChecklistItem& item,
                                                   std::vector<platform::ui::View> contents,
                                                   double spacing, double rowHeight);

}  // namespace orvel
