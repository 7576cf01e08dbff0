/*
 * Works out the days, weekday names and highlighted column once from the snapshot and the
 * calendar, then draws a line of names over rows of day buttons. The name line and the cells read
 * that same result, so they agree on today and on the columns. A press hands the chosen day and
 * the page to an intent; the grid itself changes no state.
 */
#include "views/planning/TimelineCalendarGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "intents/ShowTimelineDayIntents.h"
#include "ledger/LedgerDay.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::CalendarComponent;
using platform::foundation::Date;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kWeekdaySize = 11;
constexpr double kNumberSize = 14;
constexpr double kNumberWidth = 30;
constexpr double kNumberHeight = 22;
constexpr double kCellSpacing = 2;
constexpr double kCellCornerRadius = 7;
constexpr double kDotSize = 4;
constexpr double kDotSpacing = 2;
constexpr std::size_t kDotLimit = 3;

View weekdayLine(const TimelineCalendarGrid::Days& days, const WidgetPalette& palette) {
  std::vector<View> names;
  for (std::int64_t c = 0; c < TimelineCalendarGrid::kColumnCount; ++c) {
    // An absent focus column equals no index, so no name is emphasized when the focused day is
    // outside the grid.
    const bool focus = days.focusColumn == c;
    names.push_back(
        Text(days.weekdayNames[static_cast<std::size_t>(c)])
            .font(Font::system(kWeekdaySize, focus ? FontWeight::Semibold : FontWeight::Regular))
            .foregroundStyle(focus ? palette.inkColor() : palette.mutedTextColor())
            .lineLimit(1)
            .minimumScaleFactor(0.8)
            .frame(FlexibleFrame{.maxWidth = kInfinity}));
  }
  return HStack(VerticalAlignment::Center, 0, std::move(names))
      .frame(std::nullopt, TimelineCalendarGrid::kWeekdayLineHeight);
}

}  // namespace

std::string dayAccessibilityText(Date day, std::int64_t count, const Calendar& calendar) {
  std::string text =
      platform::foundation::DateFormatter::withSkeleton("MMMd", calendar).string(day);
  if (count != 0) text += ", " + platform::foundation::localizedFormat("%lld to-dos", {count});
  return text;
}

TimelineCalendarGrid::Days TimelineCalendarGrid::days(const Calendar& calendar) const {
  Days days;
  // The order matters: the week start is derived from the ledger's today, and the slots are
  // counted from that week start.
  days.today = ledgerDay(*snapshot, date, calendar);
  days.weekStart = ledgerWeekStart(*snapshot, days.today, calendar);
  for (std::int64_t i = 0; i < kDayCount; ++i) {
    days.slots.push_back(calendar.addingDays(days.weekStart, i));
  }
  // Weekday components count from 1 and the symbols from 0, hence the minus one. A week start with
  // component 2 gives offset 1: column 0 takes symbol 1, and column 6 wraps round to (6 + 1) % 7 =
  // 0. Without a component the offset is 0.
  const std::int64_t offset =
      calendar.component(CalendarComponent::weekday, days.weekStart).value_or(1) - 1;
  const std::vector<std::string> symbols = calendar.shortStandaloneWeekdaySymbols();
  for (std::int64_t c = 0; c < kColumnCount; ++c) {
    const auto index = static_cast<std::size_t>((c + offset) % kColumnCount);
    // A short symbol list gives empty names rather than fewer of them, because the name line
    // indexes all seven columns.
    days.weekdayNames.push_back(index < symbols.size() ? symbols[index] : std::string());
  }
  const Date focus = selectedDay.value_or(days.today);
  for (std::size_t i = 0; i < days.slots.size(); ++i) {
    if (days.slots[i] && calendar.isSameDay(*days.slots[i], focus)) {
      // Slot 9 lies in the second row, in column 9 % 7 = 2.
      days.focusColumn = static_cast<std::int64_t>(i) % kColumnCount;
      break;
    }
  }
  return days;
}

namespace {

Shape cellShape() { return RoundedRectangle(kCellCornerRadius, RoundedCornerStyle::Continuous); }

// A day's number over its marker: filled for today, a ring for the selected day. Days before
// today are muted.
View dayNumber(Date day, const TimelineCalendarGrid::Days& days, bool isSelected,
               const WidgetPalette& palette, const Calendar& calendar) {
  const bool isToday = calendar.isSameDay(day, days.today);
  Color numberColor = palette.inkColor();
  // Tested before the comparison below, so today's slot is not muted even if its instant is
  // earlier than the stored one.
  if (isToday) {
    numberColor = palette.onAccentColor();
  } else if (day < days.today) {
    numberColor = palette.mutedTextColor();
  }
  View marker = EmptyView();
  // Today takes precedence: a day that is both today and selected gets the filled marker and no
  // ring.
  if (isToday) {
    marker = Fill(cellShape(), palette.todayFillColor()).widgetAccentable();
  } else if (isSelected) {
    marker = StrokeBorder(cellShape(), 1, palette.accentColor()).widgetAccentable();
  }
  // A day without a day component shows an empty text but keeps the same frame.
  const auto dayOfMonth = calendar.component(CalendarComponent::day, day);
  return Text(dayOfMonth ? fmt::format("{}", *dayOfMonth) : std::string())
      .font(Font::system(kNumberSize,
                         isToday || isSelected ? FontWeight::Semibold : FontWeight::Regular)
                .withMonospacedDigits())
      .foregroundStyle(numberColor)
      .frame(kNumberWidth, kNumberHeight)
      .background(marker);
}

// A dot in each of the first three to-dos' colours.
View dayDots(const std::vector<Item>& items, const WidgetPalette& palette) {
  std::vector<View> dots;
  for (std::size_t i = 0; i < std::min(items.size(), kDotLimit); ++i) {
    dots.push_back(Fill(Circle(), palette.markColor(items[i].color, items[i].isDone))
                       .frame(kDotSize, kDotSize)
                       .widgetAccentable());
  }
  // The fixed height holds even without dots, so the numbers in a row stay level.
  return HStack(VerticalAlignment::Center, kDotSpacing, std::move(dots))
      .frame(std::nullopt, kDotSize);
}

// One day of the grid: its number and dots, a button that shows the day (today's clears the
// selection).
View dayCell(const TimelineCalendarGrid& grid, const TimelineCalendarGrid::Days& days, Date day,
             const Calendar& calendar) {
  const bool isToday = calendar.isSameDay(day, days.today);
  // The optional is tested first, so without a selection no day is compared and none is ringed.
  const bool isSelected = grid.selectedDay && calendar.isSameDay(day, *grid.selectedDay);
  // The whole list is kept here: the dots stop at three, while the spoken count covers all the
  // items.
  const std::vector<Item> items = ledgerDayItems(*grid.snapshot, day, grid.pageID, calendar);
  // The cell stretches to its share of the row before its height is fixed, and the content shape
  // makes the blank space around the number and dots respond to a press too.
  const View label = VStack(HorizontalAlignment::Center, kCellSpacing,
                            {dayNumber(day, days, isSelected, grid.palette, calendar),
                             dayDots(items, grid.palette)})
                         .frame(FlexibleFrame{.maxWidth = kInfinity})
                         .frame(std::nullopt, grid.rowHeight)
                         .contentShape(cellShape());
  // Today is passed as an absent day, in keeping with the rule that a selected day is never today.
  const std::optional<Date> target = isToday ? std::nullopt : std::optional(day);
  // Today is announced as selected even while another day is chosen, by the same condition that
  // makes its number semibold.
  return Button(ShowTimelineCalendarDayIntent(target, grid.pageID), label)
      .buttonStyle(ButtonStyle::Plain)
      .accessibilityLabel(
          dayAccessibilityText(day, static_cast<std::int64_t>(items.size()), calendar))
      .accessibilitySelected(isToday || isSelected);
}

}  // namespace

View TimelineCalendarGrid::body() const {
  // The reader captures a copy, so its closure does not depend on this object's lifetime; the copy
  // shares the snapshot through its pointer.
  const TimelineCalendarGrid grid = *this;
  return EnvironmentReader([grid](const EnvironmentValues& env) {
    const Calendar& calendar = env.get<CalendarKey>();
    const Days days = grid.days(calendar);
    std::vector<View> rows{weekdayLine(days, grid.palette)};
    for (std::int64_t r = 0; r < kDayCount / kColumnCount; ++r) {
      std::vector<View> slots;
      for (std::int64_t c = 0; c < kColumnCount; ++c) {
        // Row 2, column 3 reads slot 2 * 7 + 3 = 17. The index stays in range because a slot is
        // stored for each of the 21 days, known or not.
        const auto& day = days.slots[static_cast<std::size_t>(r * kColumnCount + c)];
        // A day the calendar cannot tell keeps its slot, so the columns stay in line.
        slots.push_back(day ? dayCell(grid, days, *day, calendar)
                            : View(Color::clear())
                                  .frame(FlexibleFrame{.maxWidth = kInfinity})
                                  .frame(std::nullopt, grid.rowHeight));
      }
      rows.push_back(HStack(VerticalAlignment::Center, 0, std::move(slots)));
    }
    return VStack(HorizontalAlignment::Center, 0, std::move(rows))
        .frame(FlexibleFrame{.maxWidth = kInfinity});
  });
}

}  // namespace orvel
