/*
 * Checks the moments at which a timeline is to be reloaded, given a snapshot, now, an optional
 * limit, an optional dense end, a step and a calendar. Small helpers turn UTC texts into lists of
 * dates, and tables of cases either compare the whole result or look up single moments in it. The
 * expected lists share one shape: now first, then grid points and item moments in ascending order,
 * ending before the limit or, without one, before six hours from now. The calendar decides where
 * the next ledger day starts, hence the zones with clock changes.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "ledger/TimelineReloadDates.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::agendaItem;
using test_support::optionalDate;
using test_support::snapshotWith;
using test_support::testUuid;
using test_support::utcDate;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

// Lengths in seconds, the unit in which numbers are added to a Date here: now - 1.0 is one second
// earlier.
constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;

std::vector<Date> dates(std::initializer_list<const char*> texts) {
  std::vector<Date> out;
  for (const char* text : texts) out.push_back(utcDate(text));
  return out;
}

// `count` moments from `first`, every `step` seconds.
std::vector<Date> every(const char* first, double step, int count) {
  std::vector<Date> out;
  // Each point is worked out from the first, so rounding does not build up. The last is first +
  // (count - 1) * step: 12 half hours from 15:30Z end at 21:00Z.
  for (int k = 0; k < count; ++k) out.push_back(utcDate(first) + k * step);
  return out;
}

// Parts are put end to end without sorting or dropping repeats, so each must stop before the next
// begins: five points from 15:05Z end at 15:25Z, ahead of half hours from 15:30Z.
std::vector<Date> joined(std::initializer_list<std::vector<Date>> parts) {
  std::vector<Date> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// New York, Thursday 5 March 2026 (EST, UTC - 5); comments give local times.
TEST(TimelineReloadDates, FineGridToTheDenseEndThenHalfHoursToTheHorizon) {
  const Calendar newYork("America/New_York", "en_US");
  const Calendar kathmandu("Asia/Kathmandu", "en_US");
  struct Row {
    const char* name;
    // A reference, so the two calendars above have to outlive the table.
    const Calendar& calendar;
    const char* now;
    // Exclusive end: with 15:33Z, an item starting at 15:33Z adds nothing. When absent, the
    // horizon applies: from 15:03:20Z it is 21:03:20Z, so the last half hour is 21:00Z.
    std::optional<const char*> limit;
    // Where the fine grid gives way to half hours. When absent, the fine grid runs on to the
    // limit.
    std::optional<const char*> denseEnd;
    // Minutes between fine points, which are aligned to the grid and not to now: from 15:03:20Z a
    // step of 5 gives 15:05Z, not 15:08:20Z.
    std::int64_t step;
    // Items add their starts and ends among the grid points: 15:15Z with 17 minutes gives 15:15Z
    // and 15:32Z.
    std::vector<AgendaItem> agenda;
    std::vector<Date> expected;
  };
  const Row rows[] = {
      // 10:03:20, five-minute points to 10:30, then half hours to 16:00.
      {"10:03:20 with a dense end at 10:30",
       newYork,
       "2026-03-05T15:03:20Z",
       std::nullopt,
       "2026-03-05T15:30:00Z",
       5,
       {},
       joined({dates({"2026-03-05T15:03:20Z"}), every("2026-03-05T15:05:00Z", 5 * kMinute, 5),
               every("2026-03-05T15:30:00Z", 30 * kMinute, 12)})},
      {"exactly on the fine grid",
       newYork,
       "2026-03-05T15:05:00Z",
       std::nullopt,
       "2026-03-05T15:30:00Z",
       5,
       {},
       joined({every("2026-03-05T15:05:00Z", 5 * kMinute, 5),
               every("2026-03-05T15:30:00Z", 30 * kMinute, 12)})},
      // The large widget: ten-minute points up to its refresh at 10:33 and item moments before.
      {"limit at 10:33",
       newYork,
       "2026-03-05T15:03:00Z",
       "2026-03-05T15:33:00Z",
       std::nullopt,
       10,
       {agendaItem(1, "2026-03-05T15:03:00Z"), agendaItem(2, "2026-03-05T15:15:00Z", 17),
        agendaItem(3, "2026-03-05T15:33:00Z")},
       dates({"2026-03-05T15:03:00Z", "2026-03-05T15:10:00Z", "2026-03-05T15:15:00Z",
              "2026-03-05T15:20:00Z", "2026-03-05T15:30:00Z", "2026-03-05T15:32:00Z"})},
      {"limit before now",
       newYork,
       "2026-03-05T15:03:00Z",
       "2026-03-05T15:00:00Z",
       std::nullopt,
       5,
       {agendaItem(1, "2026-03-05T15:10:00Z")},
       dates({"2026-03-05T15:03:00Z"})},
      // Kathmandu is 5:45 ahead: half hours counted from the reference date fall on :15 and :45.
      {"Kathmandu grid",
       kathmandu,
       "2026-03-05T04:18:20Z",
       "2026-03-05T05:30:00Z",
       "2026-03-05T04:30:00Z",
       5,
       {},
       joined({dates({"2026-03-05T04:18:20Z"}), every("2026-03-05T04:20:00Z", 5 * kMinute, 2),
               every("2026-03-05T04:30:00Z", 30 * kMinute, 2)})},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        timelineReloadDates(snapshotWith(row.agenda), utcDate(row.now), optionalDate(row.limit),
                            optionalDate(row.denseEnd), row.step, row.calendar),
        row.expected);
  }
}

// The moments expected to be found lie off the five-minute and half-hour grids, so finding one
// shows that an item put it there.
TEST(TimelineReloadDates, ItemMomentsAndTheNextLedgerDayInsideTheHorizon) {
  const Date now = utcDate("2026-03-05T15:03:20Z");  // 10:03:20 EST
  // Its start and end, 14:00Z and 14:30Z, have passed. What it still adds is the end of its
  // linger, three seconds after the tick: ticked at 15:03:19Z, it gives 15:03:22Z.
  AgendaItem justTicked = agendaItem(1, "2026-03-05T14:00:00Z", 30);
  justTicked.isDone = true;
  justTicked.widgetCompletedAt = now - 1.0;
  AgendaItem doneInHost = agendaItem(2, "2026-03-05T15:41:00Z", 7);
  doneInHost.isDone = true;
  AgendaItem otherPage = agendaItem(3, "2026-03-05T16:07:00Z");
  // The function is given no page to filter by, so items on other pages count too.
  otherPage.pageIDs = std::vector<Uuid>{testUuid(901)};
  const std::vector<AgendaItem> agenda = {
      justTicked,
      doneInHost,
      otherPage,
      agendaItem(4, "2026-03-05T15:03:20Z"),               // exactly now
      agendaItem(5, "2026-03-05T21:03:20Z"),               // exactly at the horizon
      agendaItem(6, "2026-03-05T21:02:20Z"),               // 5 h 59 min ahead
      agendaItem(7, "2026-03-05T17:11:00Z", 90, true),     // all-day: its start only
      agendaItem(8, "2026-03-05T13:00:00Z", 2 * 60 + 13),  // ends ahead at 10:13
  };
  const std::vector<Date> got =
      timelineReloadDates(snapshotWith(agenda), now, std::nullopt, utcDate("2026-03-05T15:30:00Z"),
                          5, Calendar("America/New_York", "en_US"));
  const auto has = [&](const char* text) {
    return std::find(got.begin(), got.end(), utcDate(text)) != got.end();
  };
  struct Row {
    const char* name;
    const char* moment;
    bool expected;
  };
  const Row rows[] = {
      {"linger end", "2026-03-05T15:03:22Z", true},
      {"start of a to-do done in the host app", "2026-03-05T15:41:00Z", true},
      {"its end", "2026-03-05T15:48:00Z", true},
      {"an item of another page", "2026-03-05T16:07:00Z", true},
      {"5 hours 59 minutes ahead", "2026-03-05T21:02:20Z", true},
      {"the horizon", "2026-03-05T21:03:20Z", false},
      {"all-day start", "2026-03-05T17:11:00Z", true},
      {"no end for an all-day item", "2026-03-05T18:41:00Z", false},
      {"end of a started item", "2026-03-05T15:13:00Z", true},
      {"start of a started item", "2026-03-05T13:00:00Z", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(has(row.moment), row.expected);
  }
  EXPECT_EQ(got.front(), now);
  // Item 4 starts exactly at now, so now could enter twice, once by itself and once as an item's
  // start.
  EXPECT_EQ(std::count(got.begin(), got.end(), now), 1);
  EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
  // adjacent_find compares neighbours only, so it finds every repeat only because the list is
  // sorted.
  EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end());
}

// Each now is 23:10 local time, which puts the next day start within six hours. Hour 4 is 4 h 50
// min ahead, or 3 h 50 min when the clock skips an hour on the way.
TEST(TimelineReloadDates, NextLedgerDayStartFollowsTheStartHour) {
  struct Row {
    const char* name;
    const char* zone;
    std::optional<std::int64_t> startHour;
    const char* now;
    const char* nextDay;
  };
  const Row rows[] = {
      {"23:10, midnight", "America/New_York", std::nullopt, "2026-03-06T04:10:00Z",
       "2026-03-06T05:00:00Z"},
      {"23:10, hour 4", "America/New_York", 4, "2026-03-06T04:10:00Z", "2026-03-06T09:00:00Z"},
      // 04:00 EDT on the day that skips 02:00.
      {"23:10 before the skipped hour, hour 4", "America/New_York", 4, "2026-03-08T04:10:00Z",
       "2026-03-08T08:00:00Z"},
      // Havana skips midnight on 8 March: the day starts at 01:00 CDT.
      {"Havana 23:10 before a skipped midnight", "America/Havana", 0, "2026-03-08T04:10:00Z",
       "2026-03-08T05:00:00Z"},
      {"Kolkata 23:10, hour 4", "Asia/Kolkata", 4, "2026-03-05T17:40:00Z", "2026-03-05T22:30:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<Date> got =
        timelineReloadDates(snapshotWith({}, row.startHour), utcDate(row.now), std::nullopt,
                            std::nullopt, 30, Calendar(row.zone, "en_US"));
    EXPECT_NE(std::find(got.begin(), got.end(), utcDate(row.nextDay)), got.end());
  }
}

// The rows hold arguments that would upset a plain loop: a step of 0 does not advance, the largest
// int64 overflows when minutes are multiplied by 60 as integers, and 1e300 plus five minutes is
// the same double again.
TEST(TimelineReloadDates, BadArgumentsGiveABoundedListStartingAtNow) {
  const Calendar calendar("Asia/Kathmandu", "en_US");
  const OrvelWidgetSnapshot snapshot = snapshotWith({agendaItem(1, "2026-03-05T06:00:00Z", 30)});
  const Date now = utcDate("2026-03-05T04:18:20Z");
  struct Row {
    const char* name;
    Date now;
    std::optional<Date> denseEnd;
    std::int64_t step;
    // An upper bound, not an exact count. Six hours hold 360 minutes, so 400 leaves room even for
    // a one-minute grid.
    std::size_t atMost;
  };
  const Row rows[] = {
      {"step 0", now, std::nullopt, 0, 400},
      {"negative step", now, std::nullopt, -5, 400},
      {"lowest step", now, std::nullopt, std::numeric_limits<std::int64_t>::min(), 400},
      {"huge step", now, std::nullopt, std::numeric_limits<std::int64_t>::max(), 5},
      {"dense end far in the past", now, Date(-1e15), 5, 20},
      {"a moment too large for the steps", Date(1e300), std::nullopt, 5, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<Date> got =
        timelineReloadDates(snapshot, row.now, std::nullopt, row.denseEnd, row.step, calendar);
    // This has to be an ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), row.now);
    EXPECT_LE(got.size(), row.atMost);
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
    EXPECT_LE(got.back(), row.now + 6 * kHour);
  }
}

}  // namespace
}  // namespace orvel
