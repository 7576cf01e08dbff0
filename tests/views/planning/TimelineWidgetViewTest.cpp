/*
 * Checks the timeline widget from planning to tap targets, under a fixed clock, zone and text
 * measurer so that expected sizes and texts do not depend on the machine. Helpers build an agenda
 * and wrap it in an entry; the planning tests then derive a scene from the entry and a plan from
 * that scene. Other tests call the lane, label and card text functions directly or check the
 * three-week calendar grid, and the last ones lay out whole widgets to inspect their buttons,
 * links and texts.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "intents/ShowTimelineDayIntents.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/TestUuid.h"
#include "tests/support/UtcDate.h"
#include "views/planning/TimelineCalendarGrid.h"
#include "views/planning/TimelineCard.h"
#include "views/planning/TimelineWidgetView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::kSecondsPerDay;
using platform::widgetkit::WidgetFamily;
using Item = OrvelWidgetSnapshot::AgendaItem;
using Plan = TimelineWidgetView::TimelinePlan;

// Zone and locale are both fixed because the tests compare formatted texts such as "Fri 9:00" and
// "Mar 5".
const Calendar kUtc("UTC", "en_US");
const FixedMetricsMeasurer kMeasurer;

// Thursday 5 March 2026, 10:00 UTC: the strip runs from 09:00 to 17:00.
const Date kNow = test_support::utcDate("2026-03-05T10:00:00Z");
const Date kToday = test_support::utcDate("2026-03-05T00:00:00Z");

Date at(const char* text) { return test_support::utcDate(text); }

// The index feeds both the id and the title, so items in one agenda need different indices.
// Leaving out `minutes` gives a half-hour item, while passing nullopt gives a moment, which has no
// duration.
Item item(int index, Date start, std::optional<std::int64_t> minutes = 30) {
  return Item{.id = test_support::testUuid(static_cast<std::uint64_t>(index)),
              .title = "Item " + std::to_string(index),
              .scheduledAt = start,
              .durationMinutes = minutes};
}

// `count` to-dos on the next day, outside the strip's window: they are cards, not bars.
std::vector<Item> tomorrow(int count, int first = 0) {
  // Starts are an hour apart from 08:00, so at most 16 items stay on 6 March: the sixteenth starts
  // at 23:00.
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) {
    items.push_back(item(first + i, at("2026-03-06T08:00:00Z") + i * 3600.0));
  }
  return items;
}

// Three to-dos at 11:00 in the window: two lanes leave one without a lane, three do not.
std::vector<Item> crowded() {
  // The three overlap completely, so each needs a lane of its own. Indices 20 to 22 stay clear of
  // those used by tomorrow(), which end at 15 in these tests.
  return {item(20, at("2026-03-05T11:00:00Z"), 60), item(21, at("2026-03-05T11:00:00Z"), 60),
          item(22, at("2026-03-05T11:00:00Z"), 60)};
}

OrvelWidgetEntry entryWith(std::vector<Item> agenda, bool list = false,
                           std::optional<Date> selectedDay = std::nullopt) {
  OrvelWidgetSnapshot snapshot;
  snapshot.agenda = std::move(agenda);
  // Weekday 2 is Monday, so the large widget's calendar begins on 2 March and Thursday falls in
  // column 3.
  snapshot.ledgerFirstWeekday = 2;
  return OrvelWidgetEntry{.date = kNow,
                          .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot),
                          .timelineShowsList = list,
                          .timelineSelectedDay = selectedDay};
}

// The plan is made from the scene, so both steps must get the same entry and calendar.
Plan planOf(const OrvelWidgetEntry& entry, WidgetFamily family, Size size) {
  const auto scene = TimelineWidgetView::scene(entry, family, kUtc);
  return TimelineWidgetView::makePlan(entry, scene, size, kMeasurer, kUtc);
}

// Nothing is sorted: tomorrow(3) joined with crowded() lists Friday's items before Thursday's.
std::vector<Item> joined(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Medium widgets are 12 + 8 + 12 points of padding and spacing plus a 68-point strip: a height
// h leaves a candidate card height of (h - 100 - 8) / 2. A large calendar widget 382 high
// reserves 218 besides the strip.
TEST(TimelineWidgetViewTest, MakePlanFitsLanesAndCardRowsToTheSize) {
  // Cards stand two to a row with 8 points between rows, and a second row needs cards at least 40
  // high. Large at 382: two lanes leave (382 - 218 - 68 - 8) / 2 = 44, but a hidden item adds 10
  // points to the strip and leaves 39, so the fall-back is refused and three lanes with one row
  // remain. In the list, four rows take 4 * 44 + 3 * 8 = 200 of the 208 points; a fifth would need
  // 252.
  struct Row {
    const char* name;
    OrvelWidgetEntry entry;
    WidgetFamily family;
    Size size;
    std::int64_t laneLimit;
    std::int64_t hiddenCount;
    std::int64_t rows;
    double cardHeight;
  } rows[] = {
      {"a candidate of 39.9 gives one row of 44",
       entryWith(tomorrow(3)),
       WidgetFamily::systemMedium,
       {364, 187.8},
       2,
       0,
       1,
       44},
      {"a candidate of 40 gives two rows of 40",
       entryWith(tomorrow(3)),
       WidgetFamily::systemMedium,
       {364, 188},
       2,
       0,
       2,
       40},
      {"two rows are never taller than 44",
       entryWith(tomorrow(3)),
       WidgetFamily::systemMedium,
       {364, 300},
       2,
       0,
       2,
       44},
      {"two items take one row whatever the room",
       entryWith(tomorrow(2)),
       WidgetFamily::systemMedium,
       {364, 300},
       2,
       0,
       1,
       44},
      {"a hidden count grows the strip by 10 and costs the second row",
       entryWith(joined(tomorrow(3), crowded())),
       WidgetFamily::systemMedium,
       {364, 188},
       2,
       1,
       1,
       44},
      {"a tight medium widget pads 10 and still has two lanes",
       entryWith(tomorrow(3)),
       WidgetFamily::systemMedium,
       {364, 150},
       2,
       0,
       1,
       44},
      {"large: two rows fit only beside two lanes, so it falls back to two",
       entryWith(tomorrow(3)),
       WidgetFamily::systemLarge,
       {364, 382},
       2,
       0,
       2,
       44},
      {"large: fewer than three items keep three lanes and one row",
       entryWith(tomorrow(2)),
       WidgetFamily::systemLarge,
       {364, 382},
       3,
       0,
       1,
       44},
      {"large: no fall-back when two lanes would hide an item and lose the room",
       entryWith(joined(tomorrow(3), crowded())),
       WidgetFamily::systemLarge,
       {364, 382},
       3,
       0,
       1,
       44},
      {"large and tall: two rows of 40 beside three lanes",
       entryWith(tomorrow(3)),
       WidgetFamily::systemLarge,
       {364, 396},
       3,
       0,
       2,
       40},
      {"large but not roomy: two lanes, and tighter metrics leave room for two rows",
       entryWith(tomorrow(3)),
       WidgetFamily::systemLarge,
       {364, 369},
       2,
       0,
       2,
       44},
      {"list: rows capped by the room (208 points: 4)",
       entryWith(tomorrow(16), true),
       WidgetFamily::systemLarge,
       {364, 382},
       3,
       0,
       4,
       44},
      {"list: an odd count rounds up",
       entryWith(tomorrow(5), true),
       WidgetFamily::systemLarge,
       {364, 382},
       3,
       0,
       3,
       44},
      {"list: no items keep one row",
       entryWith({}, true),
       WidgetFamily::systemLarge,
       {364, 382},
       3,
       0,
       1,
       44},
      {"list: a tall widget shows all 16 in 8 rows",
       entryWith(tomorrow(16), true),
       WidgetFamily::systemLarge,
       {364, 700},
       3,
       0,
       8,
       44},
      {"a size that is no number still gives a row",
       entryWith(tomorrow(16), true),
       WidgetFamily::systemLarge,
       {364, std::nan("")},
       2,
       0,
       1,
       44},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A NaN height fails every ordering comparison, so the last row shows that the plan then
    // settles on one row of full height.
    const Plan plan = planOf(row.entry, row.family, row.size);
    EXPECT_EQ(plan.laneLimit, row.laneLimit);
    EXPECT_EQ(plan.layout.hiddenCount, row.hiddenCount);
    EXPECT_EQ(plan.rows, row.rows);
    EXPECT_DOUBLE_EQ(plan.cardHeight, row.cardHeight);
  }
}

// A selection reaches the scene only for a large widget in calendar mode, and only when it is not
// today. In the other cases the scene reports no selected day and takes kToday as its reference.
TEST(TimelineWidgetViewTest, TheSelectedDayCountsOnlyInCalendarModeAndNotForToday) {
  const Date friday = test_support::utcDate("2026-03-06T00:00:00Z");
  // The agenda is the same in each row: two items on Friday, at 08:00 and 09:00. Picking Friday
  // therefore starts the window at 08:00, while today starts it at 09:00, an hour before kNow.
  struct Row {
    const char* name;
    OrvelWidgetEntry entry;
    WidgetFamily family;
    std::optional<Date> selectedDay;
    Date referenceDay;
    Date windowStart;
  } rows[] = {
      {"calendar mode with another day: that day from its first item's hour",
       entryWith(tomorrow(2), false, friday), WidgetFamily::systemLarge, friday, friday,
       at("2026-03-06T08:00:00Z")},
      {"calendar mode with today: as without a selection", entryWith(tomorrow(2), false, kToday),
       WidgetFamily::systemLarge, std::nullopt, kToday, at("2026-03-05T09:00:00Z")},
      {"list mode ignores the selection", entryWith(tomorrow(2), true, friday),
       WidgetFamily::systemLarge, std::nullopt, kToday, at("2026-03-05T09:00:00Z")},
      {"the medium family ignores it", entryWith(tomorrow(2), false, friday),
       WidgetFamily::systemMedium, std::nullopt, kToday, at("2026-03-05T09:00:00Z")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto scene = TimelineWidgetView::scene(row.entry, row.family, kUtc);
    EXPECT_EQ(scene.selectedDay, row.selectedDay);
    EXPECT_EQ(scene.referenceDay, row.referenceDay);
    EXPECT_EQ(scene.window.start, row.windowStart);
    EXPECT_EQ(scene.window.duration, 8 * 3600);
  }
}

// The extent is in seconds, so a width in points is converted by the window's length over the
// strip's width: 28800 / 320 = 90 seconds a point.
TEST(TimelineWidgetViewTest, LanePackingKeepsRoomForABarOrAMomentsLabel) {
  // The first item lasts 1800 seconds, yet its expected extent is 540: the result is the room a
  // drawn bar needs, not the item's duration.
  const DateInterval window{kNow, 8 * 3600};
  // 6 points of a 320-point strip of 8 hours are 540 seconds.
  EXPECT_DOUBLE_EQ(lanePackingExtent(item(0, kNow), window, 320, kMeasurer), 540);
  // A moment: 13 points plus its title, "Item 0" 30 wide, at most 28.
  EXPECT_DOUBLE_EQ(lanePackingExtent(item(0, kNow, std::nullopt), window, 320, kMeasurer),
                   28800.0 * 41 / 320);
  // Zero minutes count as a moment, just as a missing duration does. "Hi" is 10 wide, under the
  // cap of 28, so the extent is 13 + 10 = 23 points, or 2070 seconds.
  Item shortTitle = item(0, kNow, 0);
  shortTitle.title = "Hi";
  EXPECT_DOUBLE_EQ(lanePackingExtent(shortTitle, window, 320, kMeasurer), 28800.0 * 23 / 320);
}

// An item at 17:00 sharp counts as after the window, since the window excludes its end. Up to six
// days ahead a weekday names one day; on the seventh, Thursday 12 March, it would repeat today's
// weekday, so there is no label.
TEST(TimelineWidgetViewTest, TheNextLabelNamesTheTimeAndWithinAWeekTheWeekday) {
  // The window ends at 17:00 on Thursday 5 March.
  const DateInterval window{at("2026-03-05T09:00:00Z"), 8 * 3600};
  // Starts earlier than the open item listed with it, so a label of "17:30" would show that done
  // items were not skipped.
  Item done = item(1, at("2026-03-05T17:30:00Z"));
  done.isDone = true;
  struct Row {
    const char* name;
    std::vector<Item> agenda;
    std::optional<std::string> label;
  } rows[] = {
      {"nothing after the window", {item(0, at("2026-03-05T10:00:00Z"))}, std::nullopt},
      {"the same day: the bare time", {item(0, at("2026-03-05T17:00:00Z"))}, "17:00"},
      {"done items are skipped", {done, item(0, at("2026-03-05T18:05:00Z"))}, "18:05"},
      {"the next day", {item(0, at("2026-03-06T09:00:00Z"))}, "Fri 9:00"},
      {"six days on", {item(0, at("2026-03-11T23:59:00Z"))}, "Wed 23:59"},
      {"seven days on: none", {item(0, at("2026-03-12T00:00:00Z"))}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot snapshot;
    snapshot.agenda = row.agenda;
    EXPECT_EQ(nextLabelText(snapshot, window, kToday, std::nullopt, kUtc), row.label);
  }
}

TEST(TimelineWidgetViewTest, CardTimeTexts) {
  const Date friday = at("2026-03-06T00:00:00Z");
  Item allDay = item(0, kToday, std::nullopt);
  allDay.isAllDay = true;
  // The weekday comes from `itemDay`, not from the start: in the last row the item starts on
  // Friday at 02:00 but belongs to Wednesday 4 March, so the text says "Wed" with unshifted clock
  // times. An item of two days from 6 March ends on 8 March, and such a range drops both weekday
  // and times.
  struct Row {
    const char* name;
    Item item;
    Date itemDay;
    std::string text;
  } rows[] = {
      {"a timed item on the reference day", item(0, at("2026-03-05T09:00:00Z"), 15), kToday,
       "09:00\u201309:15"},
      {"a moment on another day", item(0, at("2026-03-06T09:00:00Z"), std::nullopt), friday,
       "Fri 09:00"},
      {"all day on the reference day", allDay, kToday, "All day"},
      {"all day on another day", allDay, friday, "Fri All day"},
      {"a day or more: the date range, no weekday", item(0, at("2026-03-06T09:00:00Z"), 2 * 1440),
       friday, "3/6\u20133/8"},
      {"the weekday is the item's day's, before a day-start hour the day before",
       item(0, at("2026-03-06T02:00:00Z"), 30), kToday - kSecondsPerDay, "Wed 02:00\u201302:30"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(cardTimeText(row.item, kToday, row.itemDay, kUtc), row.text);
  }
}

// The grid begins with the week that holds `date`, and columns count from zero. 5 March 2026 is a
// Thursday, so a Monday start gives 2 March and column 3, a Sunday start 1 March and column 4.
// Picking Saturday 14 March moves the focus to column 5, though that day is in the second week.
TEST(TimelineCalendarGridTest, ThreeWeeksFromTheLedgerWeekStart) {
  // The Monday grid ends on 22 March, so 14 April has no column. The Berlin grids span the clock
  // changes of 29 March and 25 October, days of 23 and 25 hours: adding 86400 seconds to their
  // midnights would land at 01:00 or 23:00, which the hour check catches.
  struct Row {
    const char* name;
    const char* zone;
    std::int64_t firstWeekday;
    Date date;
    std::optional<Date> selectedDay;
    std::string firstName;
    std::int64_t firstDayOfMonth;
    std::optional<std::int64_t> focusColumn;
  } rows[] = {
      {"Monday first", "UTC", 2, kNow, std::nullopt, "Mon", 2, 3},
      {"Sunday first", "UTC", 1, kNow, std::nullopt, "Sun", 1, 4},
      {"the selected day's column", "UTC", 2, kNow, at("2026-03-14T00:00:00Z"), "Mon", 2, 5},
      {"a selected day outside the grid emphasises none", "UTC", 2, kNow,
       at("2026-04-14T00:00:00Z"), "Mon", 2, std::nullopt},
      {"a week into summer time", "Europe/Berlin", 2, at("2026-03-26T12:00:00Z"), std::nullopt,
       "Mon", 23, 3},
      {"a week out of summer time", "Europe/Berlin", 2, at("2026-10-22T12:00:00Z"), std::nullopt,
       "Mon", 19, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    OrvelWidgetSnapshot snapshot;
    snapshot.ledgerFirstWeekday = row.firstWeekday;
    const TimelineCalendarGrid grid{
        .date = row.date,
        .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot),
        .selectedDay = row.selectedDay};
    const auto days = grid.days(calendar);
    ASSERT_EQ(days.slots.size(), 21u);
    EXPECT_EQ(days.weekdayNames.front(), row.firstName);
    EXPECT_EQ(days.focusColumn, row.focusColumn);
    // Each slot is the next calendar day's midnight, across a clock change as well.
    const auto first =
        calendar.component(platform::foundation::CalendarComponent::day, days.slots[0].value());
    EXPECT_EQ(first, row.firstDayOfMonth);
    for (std::size_t i = 0; i < days.slots.size(); ++i) {
      ASSERT_TRUE(days.slots[i]) << i;
      EXPECT_EQ(calendar.component(platform::foundation::CalendarComponent::hour, *days.slots[i]),
                0);
      // Hour zero alone would let a day be repeated or skipped; comparing with the previous slot
      // rules that out.
      if (i > 0) {
        EXPECT_EQ(calendar.addingDays(*days.slots[i - 1], 1), days.slots[i]);
      }
    }
  }
}

// Days that cannot be computed stay as empty slots, so the grid keeps its 21 places and the known
// days keep their columns.
TEST(TimelineCalendarGridTest, DaysTheCalendarCannotTellKeepTheirSlots) {
  // Ten days before the end of the calendar's range: the later days cannot be computed.
  const Date nearTheEnd = Date::fromUnixTime((36'524'249.0 - 10) * kSecondsPerDay);
  const TimelineCalendarGrid grid{.date = nearTheEnd, .rowHeight = 36};
  const auto days = grid.days(kUtc);
  ASSERT_EQ(days.slots.size(), 21u);
  const auto known = std::count_if(days.slots.begin(), days.slots.end(),
                                   [](const auto& slot) { return slot.has_value(); });
  // At least eight known days put a button in the second row, so the row height is really
  // measured; fewer than 21 make sure that some slots are empty.
  ASSERT_GE(known, 8);
  ASSERT_LT(known, 21);
  EXPECT_EQ(days.focusColumn, std::optional<std::int64_t>(static_cast<std::int64_t>(
                                  (days.today - days.weekStart) / kSecondsPerDay)));

  // The day buttons that are drawn stand in their own columns, a seventh of the width each,
  // and each row is as high as a full one.
  const LayoutNode root = layout(grid.body(), {350, 200}, EnvironmentValues(), kMeasurer);
  std::vector<TapTarget> buttons;
  for (const TapTarget& target : tapTargets(root)) {
    if (target.kind == TapTarget::Kind::Button) buttons.push_back(target);
  }
  ASSERT_EQ(static_cast<std::int64_t>(buttons.size()), known);
  // Sorted by row and then by column, so that button i belongs to slot i. This relies on the
  // missing days being the last ones.
  std::sort(buttons.begin(), buttons.end(), [](const TapTarget& a, const TapTarget& b) {
    return a.frame.minY() != b.frame.minY() ? a.frame.minY() < b.frame.minY()
                                            : a.frame.minX() < b.frame.minX();
  });
  // Measured from the first button, so whatever stands above the rows does not enter the check.
  // With 350 points over seven columns, index 8 must be at x = 50 and 36 points below the first
  // row.
  const double top = buttons.front().frame.minY();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(buttons[i].frame.minX(), static_cast<double>(i % 7) * 50);
    EXPECT_DOUBLE_EQ(buttons[i].frame.width(), 50);
    EXPECT_DOUBLE_EQ(buttons[i].frame.minY(), top + static_cast<double>(i / 7) * 36);
  }
}

TEST(TimelineCalendarGridTest, DayAccessibilityTexts) {
  EXPECT_EQ(dayAccessibilityText(kToday, 0, kUtc), "Mar 5");
  EXPECT_EQ(dayAccessibilityText(kToday, 3, kUtc), "Mar 5, 3 to-dos");
}

// The large calendar widget's taps: the cards' toggles and links, one button per day, the
// "Today" button only while a day is picked, the plus link and the ledger link behind them.
TEST(TimelineWidgetViewTest, TheLargeCalendarWidgetsTapTargets) {
  const auto page = test_support::uuidOfDigit('9');
  const Date friday = at("2026-03-06T00:00:00Z");
  for (const std::optional<Date>& selected : {std::optional<Date>(), std::optional(friday)}) {
    SCOPED_TRACE(selected ? "a day picked" : "no day picked");
    OrvelWidgetEntry entry = entryWith(tomorrow(3), false, selected);
    entry.pageID = page;
    const EnvironmentValues env =
        EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(
            WidgetFamily::systemLarge);
    const LayoutNode root = layout(timelineWidgetView(entry), {364, 382}, env, kMeasurer);
    std::vector<TapTarget> targets = tapTargets(root);
    // In reading order, the widget-wide link last.
    std::stable_sort(targets.begin(), targets.end() - 1,
                     [](const TapTarget& a, const TapTarget& b) {
                       return a.frame.minY() != b.frame.minY() ? a.frame.minY() < b.frame.minY()
                                                               : a.frame.minX() < b.frame.minX();
                     });
    // Links are picked out by kind, since they are compared by URL; what is neither a link nor a
    // toggle is told apart by its intent's type. An intent of a type not listed here would be
    // passed over without a failure.
    std::vector<std::string> dayTargets, links;
    int toggles = 0, todayButtons = 0;
    for (const TapTarget& target : targets) {
      if (target.kind == TapTarget::Kind::Link || target.kind == TapTarget::Kind::WidgetUrl) {
        links.push_back(target.url);
      } else if (target.kind == TapTarget::Kind::Toggle) {
        EXPECT_NE(target.intent->as<ToggleWidgetTaskIntent>(), nullptr);
        ++toggles;
      } else if (const auto* day = target.intent->as<ShowTimelineCalendarDayIntent>()) {
        dayTargets.push_back(day->target.value_or(""));
      } else if (const auto* today = target.intent->as<ShowTimelineDayIntent>()) {
        // The button that returns to today sends no day, only the page key.
        EXPECT_EQ(today->day, std::nullopt);
        EXPECT_EQ(today->pageKey, page.uuidString());
        ++todayButtons;
      }
    }
    ASSERT_EQ(dayTargets.size(), 21u);
    // Monday 2 March first; today, Thursday, carries no day.
    EXPECT_EQ(dayTargets[3], page.uuidString());
    // Other days append a bar and their midnight in seconds from the start of 2001 UTC: 2 March
    // 2026 is 9191 days later, and 9191 * 86400 = 794102400.
    EXPECT_EQ(dayTargets[0], page.uuidString() + "|" + "794102400.0");
    // Today stays the sole target without a day even while Friday is picked.
    EXPECT_EQ(std::count(dayTargets.begin(), dayTargets.end(), page.uuidString()), 1);
    EXPECT_EQ(todayButtons, selected ? 1 : 0);
    // Friday holds the same three to-dos as the upcoming list.
    EXPECT_EQ(toggles, 3);
    EXPECT_TRUE(
        std::count(links.begin(), links.end(), "orvel://new-task?page=" + page.uuidString()) == 1);
    EXPECT_EQ(links.back(), "orvel://ledger");
    EXPECT_EQ(std::count_if(links.begin(), links.end(),
                            [](const std::string& url) { return url.starts_with("orvel://task"); }),
              3);
  }
}

TEST(TimelineWidgetViewTest, EmptyTextsAndTheMediumFamily) {
  // 9 March has no items and is not today. In calendar mode, picking it changes both the empty
  // text and the header; in list mode the same selection is ignored, so the upcoming text shows
  // and the "Today" button is absent.
  struct Row {
    const char* name;
    OrvelWidgetEntry entry;
    WidgetFamily family;
    Size size;
    const char* shown;
    const char* absent;
  } rows[] = {
      {"no upcoming to-dos",
       entryWith({}),
       WidgetFamily::systemMedium,
       {364, 170},
       "No upcoming to-dos",
       "March 5"},
      {"an empty picked day",
       entryWith({}, false, at("2026-03-09T00:00:00Z")),
       WidgetFamily::systemLarge,
       {364, 382},
       "No to-dos on this day",
       "No upcoming to-dos"},
      {"the header shows the picked day",
       entryWith({}, false, at("2026-03-09T00:00:00Z")),
       WidgetFamily::systemLarge,
       {364, 382},
       "March 9",
       "March 5"},
      {"list mode shows today and the upcoming text",
       entryWith({}, true, at("2026-03-09T00:00:00Z")),
       WidgetFamily::systemLarge,
       {364, 382},
       "No upcoming to-dos",
       "Today"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The view takes neither calendar nor family as an argument, so both must be set in the
    // environment.
    const EnvironmentValues env =
        EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(row.family);
    const LayoutNode root = layout(timelineWidgetView(row.entry), row.size, env, kMeasurer);
    const std::string texts = test_support::textsOf(root);
    EXPECT_NE(test_support::findText(root, row.shown), nullptr) << texts;
    EXPECT_EQ(test_support::findText(root, row.absent), nullptr) << texts;
  }
}

}  // namespace
}  // namespace orvel
