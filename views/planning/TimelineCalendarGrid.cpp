/*
 * Draws a weekday line and rows of day buttons from one snapshot. The body reads the calendar from
 * the environment and has the days worked out first; the weekday line and the cells then share
 * that result, so they agree on today, on the columns and on the highlighted weekday. A cell looks
 * up its own items in the snapshot and uses them for both its dots and its spoken label. A tap
 * sends an intent with the day and the page.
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
#include "views/planning/TimelineMarkStyle.h"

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

// Indexes the weekday names without a check, so it needs one name per column, which days()
// provides.
View weekdayLine(const TimelineCalendarGrid::Days& days, const TimelineRoleColors& colors) {
  std::vector<View> names;
  for (std::int64_t c = 0; c < TimelineCalendarGrid::kColumnCount; ++c) {
    // An empty focus column equals no index, so no name is emphasised when the focused day is
    // outside the grid.
    const bool focus = days.focusColumn == c;
    names.push_back(
        Text(days.weekdayNames[static_cast<std::size_t>(c)])
            .font(Font::system(kWeekdaySize, focus ? FontWeight::Semibold : FontWeight::Regular))
            .foregroundStyle(focus ? colors.ink : colors.muted)
            .lineLimit(1)
            .minimumScaleFactor(0.8)
            .frame(FlexibleFrame{.maxWidth = kInfinity}));
  }
  // The spacing of 0 and the stretching names match the day rows, which keeps the names above
  // their columns.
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

// The steps build on each other: today gives the week start, the week start gives the slots, and
// the slots give the focus column.
TimelineCalendarGrid::Days TimelineCalendarGrid::days(const Calendar& calendar) const {
  Days days;
  days.today = ledgerDay(*snapshot, date, calendar);
  days.weekStart = ledgerWeekStart(*snapshot, days.today, calendar);
  for (std::int64_t i = 0; i < kDayCount; ++i) {
    days.slots.push_back(calendar.addingDays(days.weekStart, i));
  }
  // Weekday components count from 1 and the symbols from 0. A week that starts on weekday 2 gives
  // offset 1: column 0 takes symbol 1, and column 6 takes (6 + 1) % 7 = symbol 0. An unknown
  // weekday counts as 1, so the symbols keep their own order.
  const std::int64_t offset =
      calendar.component(CalendarComponent::weekday, days.weekStart).value_or(1) - 1;
  const std::vector<std::string> symbols = calendar.shortStandaloneWeekdaySymbols();
  for (std::int64_t c = 0; c < kColumnCount; ++c) {
    const auto index = static_cast<std::size_t>((c + offset) % kColumnCount);
    // A missing symbol becomes an empty name rather than being skipped, so the later names stay
    // over their columns.
    days.weekdayNames.push_back(index < symbols.size() ? symbols[index] : std::string());
  }
  const Date focus = selectedDay.value_or(days.today);
  for (std::size_t i = 0; i < days.slots.size(); ++i) {
    // Empty slots are passed over before the day is read. A match in slot 9 gives column 9 % 7 =
    // 2.
    if (days.slots[i] && calendar.isSameDay(*days.slots[i], focus)) {
      days.focusColumn = static_cast<std::int64_t>(i) % kColumnCount;
      break;
    }
  }
  return days;
}

View TimelineCalendarGrid::body() const {
  // The closure holds its own copy, so it does not rely on this struct still existing when the
  // view is drawn.
  const TimelineCalendarGrid grid = *this;
  return EnvironmentReader([grid](const EnvironmentValues& env) {
    const Calendar& calendar = env.get<CalendarKey>();
    const Days days = grid.days(calendar);
    const WidgetPalette& palette = grid.palette;
    const TimelineRoleColors colors = timelineRoleColors(palette);
    const Shape cellShape = RoundedRectangle(kCellCornerRadius, RoundedCornerStyle::Continuous);

    // Captures the locals by reference, so it may be called only within this closure, as the loop
    // below does.
    const auto cell = [&](Date day) {
      const bool isToday = calendar.isSameDay(day, days.today);
      const bool isSelected = grid.selectedDay && calendar.isSameDay(day, *grid.selectedDay);
      // The full list is kept because the spoken label counts it: a day with five items draws
      // three dots but is read out with five.
      const std::vector<Item> items = ledgerDayItems(*grid.snapshot, day, grid.pageID, calendar);

      Color numberColor = colors.ink;
      // Today is tested first because its number lies on the filled marker; of the other days,
      // only those before today are muted.
      if (isToday) {
        numberColor = palette.onAccentColor();
      } else if (day < days.today) {
        numberColor = colors.muted;
      }
      View marker = EmptyView();
      // The fill wins over the ring, so today never shows both.
      if (isToday) {
        marker = Fill(cellShape, colors.todayFill).widgetAccentable();
      } else if (isSelected) {
        marker = StrokeBorder(cellShape, 1, colors.accent).widgetAccentable();
      }
      const auto dayOfMonth = calendar.component(CalendarComponent::day, day);
      const View number =
          Text(dayOfMonth ? fmt::format("{}", *dayOfMonth) : std::string())
              .font(Font::system(kNumberSize,
                                 isToday || isSelected ? FontWeight::Semibold : FontWeight::Regular)
                        .withMonospacedDigits())
              .foregroundStyle(numberColor)
              .frame(kNumberWidth, kNumberHeight)
              .background(marker);
      std::vector<View> dots;
      for (std::size_t i = 0; i < std::min(items.size(), kDotLimit); ++i) {
        dots.push_back(Fill(Circle(), timelineMarkColor(items[i], palette))
                           .frame(kDotSize, kDotSize)
                           .widgetAccentable());
      }
      // The dot row has a fixed height even without dots, so numbers in the same row stay level
      // whether or not their days have items.
      const View label =
          VStack(HorizontalAlignment::Center, kCellSpacing,
                 {number, HStack(VerticalAlignment::Center, kDotSpacing, std::move(dots))
                              .frame(std::nullopt, kDotSize)})
              .frame(FlexibleFrame{.maxWidth = kInfinity})
              .frame(std::nullopt, grid.rowHeight)
              .contentShape(cellShape);
      const std::optional<Date> target = isToday ? std::nullopt : std::optional(day);
      return Button(ShowTimelineCalendarDayIntent(target, grid.pageID), label)
          .buttonStyle(ButtonStyle::Plain)
          .accessibilityLabel(
              dayAccessibilityText(day, static_cast<std::int64_t>(items.size()), calendar))
          .accessibilitySelected(isToday || isSelected);
    };

    std::vector<View> rows{weekdayLine(days, colors)};
    for (std::int64_t r = 0; r < kDayCount / kColumnCount; ++r) {
      std::vector<View> slots;
      for (std::int64_t c = 0; c < kColumnCount; ++c) {
        // Slots run row by row: row 2, column 3 is slot 2 * 7 + 3 = 17. The index stays in range
        // because days() adds one slot per day, empty ones included.
        const auto& day = days.slots[static_cast<std::size_t>(r * kColumnCount + c)];
        // A day the calendar cannot tell keeps its slot, so the columns stay in line.
        slots.push_back(day ? cell(*day)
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
