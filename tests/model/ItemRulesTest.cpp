/*
 * Pins down the rules that decide how agenda items and to-dos are shown: how long a ticked item
 * lingers, whether it fills a day, which range and step texts it gets, which steps are visible and
 * when it is overdue. Each test is mostly a table whose rows set up an item and state the expected
 * answer. Moments are written in UTC, and a Calendar built for the row's time zone turns them into
 * local days and clock times. Many rows therefore sit on midnight, on a clock change or at the
 * limits of 64-bit integers.
 */
#include <limits>

#include <gtest/gtest.h>

#include "model/ItemRules.h"
#include "platform/foundation/Calendar.h"
#include "tests/support/UtcDate.h"

namespace orvel {
namespace {

using orvel::test_support::utcDate;
using platform::foundation::Calendar;
using platform::foundation::Date;
using snapshot::AgendaItem;
using snapshot::ChecklistItem;
using snapshot::ChecklistStep;

// Done flag and widget tick keep their defaults, so the item counts as open until a test sets
// them.
AgendaItem agendaItem(const char* start, std::optional<std::int64_t> minutes, bool allDay = false) {
  AgendaItem item;
  item.title = "Item";
  item.scheduledAt = utcDate(start);
  item.durationMinutes = minutes;
  item.isAllDay = allDay;
  return item;
}

TEST(ItemRules, DoneAgendaItemLingersThreeSecondsAfterItsWidgetTick) {
  const Date ticked = utcDate("2026-03-05T15:00:00Z");
  AgendaItem done = agendaItem("2026-03-05T14:00:00Z", 30);
  done.isDone = true;
  done.widgetCompletedAt = ticked;
  // The linger is a fixed three seconds counted from the tick; the item's scheduled time and its
  // length play no part.
  EXPECT_EQ(lingerEnd(done), ticked + 3.0);

  struct Row {
    const char* name;
    double offset;
    bool expected;
  };
  // The linger includes its start and excludes its end: visible at 0 and 2.999 seconds, gone at
  // exactly 3. A moment before the tick does not count as lingering, although the item is already
  // marked done.
  const Row rows[] = {
      {"a second before the tick", -1.0, false},
      {"at the tick", 0.0, true},
      {"just before the end", 2.999, true},
      {"exactly at the end", 3.0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(isOpenOrLingering(done, ticked + row.offset), row.expected);
  }
}

TEST(ItemRules, LingerNeedsBothDoneAndAWidgetTick) {
  // Done without a widget tick, so there is no moment to count from and the item disappears at
  // once, even at its own start time.
  AgendaItem doneElsewhere = agendaItem("2026-03-05T14:00:00Z", 30);
  doneElsewhere.isDone = true;
  EXPECT_FALSE(isOpenOrLingering(doneElsewhere, utcDate("2026-03-05T14:00:00Z")));
  EXPECT_EQ(lingerEnd(doneElsewhere), std::nullopt);

  // A tick left over from an earlier completion is ignored once the item is open again: it is
  // still shown a day later and has no linger end.
  AgendaItem reopened = agendaItem("2026-03-05T14:00:00Z", 30);
  reopened.widgetCompletedAt = utcDate("2026-03-05T15:00:00Z");
  EXPECT_TRUE(isOpenOrLingering(reopened, utcDate("2026-03-06T15:00:00Z")));
  EXPECT_EQ(lingerEnd(reopened), std::nullopt);

  // To-dos follow the same two conditions, and clearing the done flag is enough to remove the
  // linger end.
  ChecklistItem todo;
  todo.isDone = true;
  todo.widgetCompletedAt = utcDate("2026-03-05T15:00:00Z");
  EXPECT_EQ(lingerEnd(todo), utcDate("2026-03-05T15:00:03Z"));
  todo.isDone = false;
  EXPECT_EQ(lingerEnd(todo), std::nullopt);
}

TEST(ItemRules, DayLengthTestsFollowTheWallClockAcrossClockChanges) {
  struct Row {
    const char* name;
    const char* zone;
    const char* start;
    std::optional<std::int64_t> minutes;
    bool allDay;
    // True when a timed item reaches the same clock time on the next day; an all-day item gives
    // false.
    bool timedLasts;
    // The same test, but an all-day item also counts, whatever its duration says.
    bool lasts;
  };
  // The threshold is the same wall-clock time one calendar day later, not a fixed 1440 minutes. It
  // drops to 1380 when an hour is skipped and rises to 1500 when one is repeated, and each of
  // these has a row just below it or at the ordinary length. The largest 64-bit duration would
  // overflow if its minutes were multiplied into integer seconds, yet it must still count as
  // lasting a day.
  const Row rows[] = {
      {"24 hours on an ordinary day", "America/New_York", "2026-03-05T15:00:00Z", 1440, false, true,
       true},
      {"a minute short", "America/New_York", "2026-03-05T15:00:00Z", 1439, false, false, false},
      // 01:00 EST on the day that skips 02:00: the next 01:00 is 23 hours later.
      {"23-hour day, 1380 minutes", "America/New_York", "2026-03-08T06:00:00Z", 1380, false, true,
       true},
      {"23-hour day, 1379 minutes", "America/New_York", "2026-03-08T06:00:00Z", 1379, false, false,
       false},
      // 00:30 EDT on the day that repeats 01:00: the next 00:30 is 25 hours later.
      {"25-hour day, 1440 minutes", "America/New_York", "2026-11-01T04:30:00Z", 1440, false, false,
       false},
      {"25-hour day, 1500 minutes", "America/New_York", "2026-11-01T04:30:00Z", 1500, false, true,
       true},
      {"Berlin 23-hour day", "Europe/Berlin", "2026-03-28T23:30:00Z", 1380, false, true, true},
      // 00:30 on 7 March; 00:30 on 8 March is skipped and moves on by the gap to 01:30 CDT.
      {"Havana skipped midnight", "America/Havana", "2026-03-07T05:30:00Z", 1440, false, true,
       true},
      {"Kathmandu ordinary", "Asia/Kathmandu", "2026-03-05T04:15:00Z", 1440, false, true, true},
      {"Kolkata ordinary", "Asia/Kolkata", "2026-03-05T04:30:00Z", 1439, false, false, false},
      {"all-day", "America/New_York", "2026-03-05T17:00:00Z", 60, true, false, true},
      {"no duration", "America/New_York", "2026-03-05T15:00:00Z", std::nullopt, false, false,
       false},
      {"zero duration", "America/New_York", "2026-03-05T15:00:00Z", 0, false, false, false},
      {"negative duration", "America/New_York", "2026-03-05T15:00:00Z", -5000, false, false, false},
      {"huge duration", "America/New_York", "2026-03-05T15:00:00Z",
       std::numeric_limits<std::int64_t>::max(), false, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Built anew for each row because the zone decides where the next day's clock time falls.
    const Calendar calendar(row.zone, "en_US");
    const AgendaItem item = agendaItem(row.start, row.minutes, row.allDay);
    EXPECT_EQ(timedLastsDayOrMore(item, calendar), row.timedLasts);
    EXPECT_EQ(lastsDayOrMore(item, calendar), row.lasts);
  }
}

TEST(ItemRules, RangeTextsWriteBothEndsOnlyForTimedItemsWithALength) {
  struct Row {
    const char* name;
    const char* zone;
    const char* start;
    std::optional<std::int64_t> minutes;
    bool allDay;
    const char* timeText;
    const char* dateText;
  };
  // An end on another local day carries its date: 18:00Z is 23:30 in Kolkata, and 60 minutes later
  // it is 00:30 on 3/31. The date text names both ends even when they are the same day. Without a
  // positive duration, or for an all-day item, both texts show just the start. The same holds when
  // the end lies outside the calendar's range, as with nine trillion minutes, or 5.4e14 seconds,
  // which still fit in 64 bits.
  const Row rows[] = {
      {"one day", "America/New_York", "2026-03-05T14:00:00Z", 90, false, "09:00–10:30", "3/5–3/5"},
      {"across midnight", "Asia/Kolkata", "2026-03-30T18:00:00Z", 60, false, "23:30–3/31 00:30",
       "3/30–3/31"},
      {"over a day", "Asia/Kathmandu", "2026-03-30T16:15:00Z", 1500, false, "22:00–3/31 23:00",
       "3/30–3/31"},
      // 01:30 EST plus an hour is 03:30 EDT.
      {"across the skipped hour", "America/New_York", "2026-03-08T06:30:00Z", 60, false,
       "01:30–03:30", "3/8–3/8"},
      {"all-day shows its start time", "Europe/Berlin", "2026-03-05T11:00:00Z", 60, true, "12:00",
       "3/5"},
      {"no duration", "America/Sao_Paulo", "2018-03-05T12:00:00Z", std::nullopt, false, "09:00",
       "3/5"},
      {"zero duration", "America/Santiago", "2026-03-05T12:00:00Z", 0, false, "09:00", "3/5"},
      {"an end beyond the calendar's range", "Asia/Shanghai", "2026-03-05T02:30:00Z",
       9'000'000'000'000, false, "10:30", "3/5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    const AgendaItem item = agendaItem(row.start, row.minutes, row.allDay);
    EXPECT_EQ(timeRangeText(item, calendar), row.timeText);
    EXPECT_EQ(dateRangeText(item, calendar), row.dateText);
  }
}

TEST(ItemRules, StepSummaryWritesTheHostCountsAsTheyAre) {
  struct Row {
    const char* name;
    std::optional<std::int64_t> stepCount;
    std::optional<std::int64_t> completed;
    std::optional<std::string> expected;
  };
  // An absent completed count is read as 0, but an absent, zero or negative step count gives no
  // text. The numbers are not clamped, so 7 completed of 5 stays "7/5".
  const Row rows[] = {
      {"none completed yet", 3, std::nullopt, "0/3"},  {"some completed", 5, 2, "2/5"},
      {"more completed than counted", 5, 7, "7/5"},    {"no steps", 0, 0, std::nullopt},
      {"count absent", std::nullopt, 2, std::nullopt}, {"negative count", -1, 0, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ChecklistItem todo;
    todo.stepCount = row.stepCount;
    todo.completedStepCount = row.completed;
    EXPECT_EQ(stepSummary(todo), row.expected);
  }
}

// Fixture for the step list tests: it fixes the current moment, so that ticks can be placed
// relative to it, and reduces a result to its titles, so that a table row can state the expected
// steps and their order briefly.
class VisibleStepsTest : public ::testing::Test {
 protected:
  // A done step without a completion moment is one that does not linger.
  static ChecklistStep step(const char* title, bool done,
                            std::optional<Date> completedAt = std::nullopt) {
    ChecklistStep s;
    s.title = title;
    s.isDone = done;
    s.widgetCompletedAt = completedAt;
    return s;
  }

  static std::vector<std::string> titles(const VisibleSteps& visible) {
    std::vector<std::string> out;
    for (const auto& s : visible.steps) out.push_back(s.title);
    return out;
  }

  const Date now_ = utcDate("2026-03-05T15:00:00Z");
};

TEST_F(VisibleStepsTest, KeepsOpenAndLingeringStepsAndCountsTheOpenOnesLeftOut) {
  using Titles = std::vector<std::string>;
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // B was ticked one second before now_, so it still lingers at an offset of 0. At an offset of 4
  // the tick is five seconds old and B is gone.
  const std::vector<ChecklistStep> lingering = {step("A", false), step("B", true, now_ - 1.0),
                                                step("C", false)};
  const std::vector<ChecklistStep> threeOpen = {step("A", false), step("B", false),
                                                step("C", false)};
  struct Row {
    const char* name;
    std::vector<ChecklistStep> steps;
    std::optional<std::int64_t> stepCount;
    std::optional<std::int64_t> completed;
    double secondsLater;
    bool showCompleted;
    std::int64_t limit;
    Titles shown;
    // Open steps that are not shown; a lingering done step that is cut off or shown does not
    // change this number.
    std::int64_t hidden;
  };
  // The hidden count is the host's step count minus its completed count, minus the open steps
  // shown, and never below 0. With 10 counted, 2 completed and A and B shown, 6 remain. When B
  // lingers among two shown steps, just A is open, so 3 - 1 - 1 leaves 1. Absent counts are taken
  // from the list itself. A limit of 0 or less, or an empty list, gives 0 whatever the host
  // counts.
  const Row rows[] = {
      {"limit 0", lingering, 3, 1, 0, false, 0, {}, 0},
      {"negative limit", lingering, 3, 1, 0, false, -4, {}, 0},
      {"ticked step lingers in its place", lingering, 3, 1, 0, false, 2, {"A", "B"}, 1},
      {"linger over", lingering, 3, 1, 4, false, 2, {"A", "C"}, 0},
      {"show completed keeps every step", lingering, 3, 1, 4, true, 3, {"A", "B", "C"}, 0},
      {"host counts more than listed", threeOpen, 10, 2, 0, false, 2, {"A", "B"}, 6},
      {"counts absent: read from the list",
       lingering,
       std::nullopt,
       std::nullopt,
       4,
       false,
       1,
       {"A"},
       1},
      {"more done than counted", threeOpen, 2, 5, 0, false, 2, {"A", "B"}, 0},
      {"no steps listed", {}, 4, 0, 0, false, 2, {}, 0},
      {"huge count minus negative done", threeOpen, kMax, -1, 0, false, 2, {"A", "B"}, kMax - 2},
      {"lowest count minus huge done", threeOpen, kMin, kMax, 0, false, 2, {"A", "B"}, 0},
      {"huge count minus lowest done", threeOpen, kMax, kMin, 0, false, 2, {"A", "B"}, kMax - 2},
  };
  // In the rows with extreme counts a plain subtraction would overflow: the largest value minus -1
  // does not fit. The expected result stays at the largest value minus the two steps shown, or at
  // 0 when the completed count exceeds the step count.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ChecklistItem todo;
    todo.steps = row.steps;
    todo.stepCount = row.stepCount;
    todo.completedStepCount = row.completed;
    const VisibleSteps visible =
        visibleSteps(todo, now_ + row.secondsLater, row.showCompleted, row.limit);
    EXPECT_EQ(titles(visible), row.shown);
    EXPECT_EQ(visible.hiddenCount, row.hidden);
  }
}

TEST_F(VisibleStepsTest, DoneToDoShowsNoSteps) {
  ChecklistItem todo;
  todo.isDone = true;
  todo.steps = {step("A", false), step("B", true)};
  todo.stepCount = 2;
  // The to-do's own done flag outranks everything else: open step A stays out even with completed
  // steps requested and room for five, and the hidden count is 0 as well.
  EXPECT_EQ(visibleSteps(todo, now_, true, 5), VisibleSteps{});
}

TEST(ItemRules, OverdueByCalendarDaysForAllDayToDosAndByTheMomentForTimedOnes) {
  struct Row {
    const char* name;
    const char* zone;
    std::optional<const char*> start;
    std::optional<const char*> end;
    // Absent is a case of its own and is judged like an all-day to-do.
    std::optional<bool> allDay;
    bool done;
    const char* now;
    bool expected;
  };
  // An all-day to-do is overdue once the local day of its end, or of its start if it has no end,
  // lies before today. In the Kolkata row the start is on 4 March but the end is on the 5th, which
  // is today, so it is not overdue. A timed to-do is overdue from the exact moment of its end
  // onwards. An end before the start is ignored: in Berlin 09:00Z has passed at 12:00Z, but the
  // start at 13:00Z decides.
  const Row rows[] = {
      // New York: 2026-03-04 is yesterday when now is 2026-03-05 00:00 EST (05:00Z).
      {"all-day due yesterday, today from midnight", "America/New_York", "2026-03-04T17:00:00Z",
       std::nullopt, true, false, "2026-03-05T05:00:00Z", true},
      {"all-day due yesterday, just before midnight", "America/New_York", "2026-03-04T17:00:00Z",
       std::nullopt, true, false, "2026-03-05T04:59:59Z", false},
      {"all-day due today", "America/New_York", "2026-03-05T17:00:00Z", std::nullopt, true, false,
       "2026-03-06T04:59:59Z", false},
      {"absent all-day flag judged by days", "America/New_York", "2026-03-05T19:00:00Z",
       std::nullopt, std::nullopt, false, "2026-03-05T23:00:00Z", false},
      {"all-day ending tomorrow", "Asia/Kolkata", "2026-03-04T06:30:00Z", "2026-03-05T06:30:00Z",
       true, false, "2026-03-05T10:00:00Z", false},
      {"timed due at exactly its end", "Asia/Kathmandu", "2026-03-05T07:15:00Z",
       "2026-03-05T08:15:00Z", false, false, "2026-03-05T08:15:00Z", true},
      {"timed a second before its end", "Asia/Kathmandu", "2026-03-05T07:15:00Z",
       "2026-03-05T08:15:00Z", false, false, "2026-03-05T08:14:59Z", false},
      {"end before start ignored", "Europe/Berlin", "2026-03-05T13:00:00Z", "2026-03-05T09:00:00Z",
       false, false, "2026-03-05T12:00:00Z", false},
      {"timed without end uses the start", "Europe/Berlin", "2026-03-05T13:00:00Z", std::nullopt,
       false, false, "2026-03-05T13:00:00Z", true},
      {"done", "Europe/Berlin", "2026-03-01T13:00:00Z", std::nullopt, false, true,
       "2026-03-05T13:00:00Z", false},
      {"undated", "Europe/Berlin", std::nullopt, std::nullopt, true, false, "2026-03-05T13:00:00Z",
       false},
      // Havana skips midnight on 2026-03-08: that day starts at 01:00 CDT (05:00Z).
      {"all-day due the day before a skipped midnight", "America/Havana", "2026-03-07T17:00:00Z",
       std::nullopt, true, false, "2026-03-08T05:00:00Z", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ChecklistItem todo;
    // Absent texts leave the dates unset; a to-do without a start has nothing to be late for and
    // is not overdue.
    if (row.start) todo.scheduledAt = utcDate(*row.start);
    if (row.end) todo.scheduledEndAt = utcDate(*row.end);
    todo.isAllDay = row.allDay;
    todo.isDone = row.done;
    // The calendar decides what "today" is: 05:00Z on 5 March is midnight in New York, one second
    // after the last moment at which a to-do due on the 4th is still on time.
    EXPECT_EQ(isOverdue(todo, utcDate(row.now), Calendar(row.zone, "en_US")), row.expected);
  }
}

}  // namespace
}  // namespace orvel
