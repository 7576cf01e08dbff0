#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/View.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The three weeks at the foot of the large timeline widget: a line of weekday names and three
// rows of seven days from the start of today's ledger week. A day shows its number, a dot for
// each of its first three to-dos, a filled marker for today and a ring for the selected day.
// Every day is a button that shows that day in the widget; today's clears the selection.
struct TimelineCalendarGrid {
  static constexpr std::int64_t kDayCount = 21;
  static constexpr std::int64_t kColumnCount = 7;
  static constexpr double kWeekdayLineHeight = 18;

  // The grid's days, worked out once per drawing.
  struct Days {
    platform::foundation::Date today{};
    platform::foundation::Date weekStart{};
    // Slot i holds the week start plus i days; none where the calendar cannot tell, so every
    // later day keeps its own column.
    std::vector<std::optional<platform::foundation::Date>> slots{};
    // The weekday name over each column, in column order.
    std::vector<std::string> weekdayNames{};
    // The column of the selected day, else of today; none when that day is not in the grid.
    std::optional<std::int64_t> focusColumn{};
  };

  platform::foundation::Date date{};
  std::shared_ptr<const OrvelWidgetSnapshot> snapshot = OrvelWidgetEntry::sharedEmptySnapshot();
  // Absent, or the all-pages identifier: all pages.
  std::optional<platform::foundation::Uuid> pageID{};
  // Passed only when it is not today.
  std::optional<platform::foundation::Date> selectedDay{};
  double rowHeight = 36;
  WidgetPalette palette{};

  [[nodiscard]] Days days(const platform::foundation::Calendar& calendar) const;
  [[nodiscard]] platform::ui::View body() const;
};

// "Mar 5", and ", 3 to-dos" after it when the day has to-dos.
[[nodiscard]] std::string dayAccessibilityText(platform::foundation::Date day, std::int64_t count,
                                               const platform::foundation::Calendar& calendar);

}  // namespace orvel
