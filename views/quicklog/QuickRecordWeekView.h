#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "intents/QuickLogIntents.h"
#include "model/OrvelWidgetQuickAction.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/View.h"
#include "views/quicklog/HeatCellMark.h"
#include "views/quicklog/WeekDayValues.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// What a row's symbol does when tapped: run `WeekQuickRecordIntent` (log, start, stop or undo)
// when the template acts from the widget and is not blocked by a timer, else open the template
// in the host app.
struct WeekSymbolControl {
  enum class Kind { button, link };

  Kind kind = Kind::link;
  // The button's intent; set for buttons only.
  std::optional<WeekQuickRecordIntent> intent{};
  // The link's destination; set for links only.
  std::string url{};
  std::string accessibilityLabel{};

  bool operator==(const WeekSymbolControl&) const = default;
};

// One heat cell of a row, worked out for its template and day.
struct WeekCell {
  HeatCellMark mark{};
  bool isAccentable = false;
  // The day ("Mar 4") and what it holds ("Timer running", the day's summary, or "No records").
  std::string accessibilityLabel{};
  std::string accessibilityValue{};
};

// The "Quick log this week" widget (medium only): up to four templates as rows of a heat map
// over the Monday-first week of the entry's date. Each row holds the template's symbol, which
// logs, starts, stops or undoes where the widget can act by itself and otherwise opens the
// template; its title; and one cell per day. The title and the cells open the template's
// record history. Every decision is made at the entry's date; only a running timer's seconds
// follow the clock.
struct QuickRecordWeekView {
  OrvelWidgetEntry entry{};

  static constexpr double kHorizontalPadding = 12;
  static constexpr double kTopPadding = 8;
  static constexpr double kBottomPadding = 4;
  static constexpr double kHeaderHeight = 14;
  static constexpr double kSymbolColumnWidth = 44;
  static constexpr double kTitleColumnWidth = 62;
  static constexpr double kCellMinimumHeight = 21;

  // The height of each of `templateCount` rows in a widget `height` points high: what the header
  // and the paddings leave, shared equally; never negative.
  [[nodiscard]] static double rowHeight(double height, std::size_t templateCount);

  // The snapshot's timer when it is the template's and has not run out at the entry's date.
  [[nodiscard]] static std::optional<OrvelWidgetSnapshot::RunningTimer> activeTimer(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry);
  // The template's newest quick action when a tap would undo it: a record or start less than 5
  // seconds old at the entry's date, whose record exists (and for a start, is the running
  // timer's record).
  [[nodiscard]] static std::optional<OrvelWidgetQuickAction> undoableAction(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry);
  // A timer template is blocked while a timer runs that its tap could not stop: another
  // template's, or its own without a record.
  [[nodiscard]] static bool isBlocked(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                                      const OrvelWidgetSnapshot& snapshot);
  [[nodiscard]] static WeekSymbolControl symbolControl(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry);
  // The button's label: "Undo %@", "Log %@ once", "Stop %@" or "Start %@".
  [[nodiscard]] static std::string actionLabel(
      const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry);
  // The cell of the template on `day` (none: a day the calendar could not form, drawn blank).
  [[nodiscard]] static WeekCell cell(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                                     platform::foundation::Date day, const WeekContext& context,
                                     const WidgetPalette& palette);

  [[nodiscard]] platform::ui::View body() const;
};

// The content function of the week widget's declaration.
[[nodiscard]] platform::ui::View quickRecordWeekView(const OrvelWidgetEntry& entry);

}  // namespace orvel
