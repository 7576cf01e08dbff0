/*
 * Checks how moments, agenda items, weeks and to-dos are placed on ledger days, with expected
 * results written as UTC literals in zones whose clocks change. A snapshot carries the start hour,
 * the agenda and the first weekday, a Calendar carries the zone and locale, and the functions
 * under test combine the two. A ledger day is named by the first moment of its calendar day, while
 * its timed range begins at the start hour, so the name and the boundary are separate values. The
 * tests share no state, and SCOPED_TRACE adds the row's name to a failure.
 */
#include <gtest/gtest.h>

#include "ledger/LedgerDay.h"
#include "model/AllPagesID.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::agendaItem;
using test_support::numbers;
using test_support::optionalDate;
using test_support::snapshotWith;
using test_support::testUuid;
using test_support::titles;
using test_support::utcDate;

// Moments in the tables are UTC; comments give the wall clock of the row's zone.
TEST(LedgerDay, DayAndDayEndFollowTheStartHourAndClockChanges) {
  // The row holds one question and two answers: `day` is the first moment of the calendar day that
  // names the ledger day, and `end` is the boundary where the next ledger day begins. With hour 4
  // in New York, 08:59:59Z is 03:59:59 on 5 March, so `day` is midnight of 4 March (05:00Z) and
  // `end` is 04:00 on 5 March (09:00Z).
  struct Row {
    const char* name;
    const char* zone;
    // Absent and 0 are separate inputs that must give the same day, and a negative hour must do so
    // too. At the other end the hour stops at 8, so 12 puts the boundary at 08:00, which is 13:00Z
    // in New York's winter.
    std::optional<std::int64_t> hour;
    const char* moment;
    const char* day;
    const char* end;
  };
  const Row rows[] = {
      {"hour 4, 03:59:59", "America/New_York", 4, "2026-03-05T08:59:59Z", "2026-03-04T05:00:00Z",
       "2026-03-05T09:00:00Z"},
      {"hour 4, 04:00", "America/New_York", 4, "2026-03-05T09:00:00Z", "2026-03-05T05:00:00Z",
       "2026-03-06T09:00:00Z"},
      {"hour absent", "America/New_York", std::nullopt, "2026-03-05T06:00:00Z",
       "2026-03-05T05:00:00Z", "2026-03-06T05:00:00Z"},
      {"hour 0", "America/New_York", 0, "2026-03-05T06:00:00Z", "2026-03-05T05:00:00Z",
       "2026-03-06T05:00:00Z"},
      {"negative hour", "America/New_York", -3, "2026-03-05T06:00:00Z", "2026-03-05T05:00:00Z",
       "2026-03-06T05:00:00Z"},
      {"hour 12 acts as 8, 09:00", "America/New_York", 12, "2026-03-05T14:00:00Z",
       "2026-03-05T05:00:00Z", "2026-03-06T13:00:00Z"},
      {"hour 12 acts as 8, 07:59", "America/New_York", 12, "2026-03-05T12:59:00Z",
       "2026-03-04T05:00:00Z", "2026-03-05T13:00:00Z"},
      // 02:00 is skipped on 8 March: the boundary is 03:00 EDT.
      {"skipped hour, 01:59 EST", "America/New_York", 2, "2026-03-08T06:59:00Z",
       "2026-03-07T05:00:00Z", "2026-03-08T07:00:00Z"},
      {"skipped hour, 03:00 EDT", "America/New_York", 2, "2026-03-08T07:00:00Z",
       "2026-03-08T05:00:00Z", "2026-03-09T06:00:00Z"},
      // 01:00 comes twice on 1 November: the boundary is the first, 01:00 EDT.
      {"repeated hour, 00:30 EDT", "America/New_York", 1, "2026-11-01T04:30:00Z",
       "2026-10-31T04:00:00Z", "2026-11-01T05:00:00Z"},
      {"repeated hour, second 01:30", "America/New_York", 1, "2026-11-01T06:30:00Z",
       "2026-11-01T04:00:00Z", "2026-11-02T06:00:00Z"},
      {"Berlin repeated 02:00, 01:59 CEST", "Europe/Berlin", 2, "2026-10-24T23:59:00Z",
       "2026-10-23T22:00:00Z", "2026-10-25T00:00:00Z"},
      {"Berlin repeated 02:00, 02:30 CET", "Europe/Berlin", 2, "2026-10-25T01:30:00Z",
       "2026-10-24T22:00:00Z", "2026-10-26T01:00:00Z"},
      // The day after a skipped midnight starts at its own midnight, not at 01:00.
      {"Havana skipped midnight", "America/Havana", 0, "2026-03-08T16:00:00Z",
       "2026-03-08T05:00:00Z", "2026-03-09T04:00:00Z"},
      {"Havana day before the skipped midnight", "America/Havana", 0, "2026-03-07T17:00:00Z",
       "2026-03-07T05:00:00Z", "2026-03-08T05:00:00Z"},
      {"Havana hour 4, 03:30 CDT", "America/Havana", 4, "2026-03-08T07:30:00Z",
       "2026-03-07T05:00:00Z", "2026-03-08T08:00:00Z"},
      {"Santiago skipped midnight", "America/Santiago", 0, "2026-09-06T15:00:00Z",
       "2026-09-06T04:00:00Z", "2026-09-07T03:00:00Z"},
      {"Santiago hour 4, 03:30", "America/Santiago", 4, "2026-09-06T06:30:00Z",
       "2026-09-05T04:00:00Z", "2026-09-06T07:00:00Z"},
      {"Kolkata hour 4, 03:59:59", "Asia/Kolkata", 4, "2026-03-04T22:29:59Z",
       "2026-03-03T18:30:00Z", "2026-03-04T22:30:00Z"},
      {"Kathmandu hour 4, 04:00", "Asia/Kathmandu", 4, "2026-03-04T22:15:00Z",
       "2026-03-04T18:15:00Z", "2026-03-05T22:15:00Z"},
      {"Sao Paulo skipped midnight", "America/Sao_Paulo", 0, "2018-11-04T15:00:00Z",
       "2018-11-04T03:00:00Z", "2018-11-05T02:00:00Z"},
      // 23:30 -03, the second 23:30 of 17 February.
      {"Sao Paulo repeated 23:00", "America/Sao_Paulo", 0, "2018-02-18T02:30:00Z",
       "2018-02-17T02:00:00Z", "2018-02-18T03:00:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    // The agenda is empty because only the start hour matters to these two functions.
    const OrvelWidgetSnapshot snapshot = snapshotWith({}, row.hour);
    EXPECT_EQ(ledgerDay(snapshot, utcDate(row.moment), calendar), utcDate(row.day));
    // ledgerDayEnd takes the hour itself and not the snapshot, so the absent case is passed as 0
    // here. The hour goes in unclamped: the rows with -3 and 12 pass only if ledgerDayEnd limits
    // it the same way as ledgerDay does.
    EXPECT_EQ(ledgerDayEnd(utcDate(row.moment), row.hour.value_or(0), calendar), utcDate(row.end));
  }
}

// Consecutive ledger days meet, and each timed range runs from a ledger day's first moment to
// the next one's, also on days when the clocks change.
TEST(LedgerDay, TimedRangesOfConsecutiveDaysMeetAcrossClockChanges) {
  // `day` names the first of the two neighbouring days by its first moment. The hours stay within
  // 0 to 8, where ledgerDay and ledgerDayBounds read the start hour alike, so their results can be
  // compared directly.
  struct Row {
    const char* name;
    const char* zone;
    std::int64_t hour;
    const char* day;
  };
  const Row rows[] = {
      {"New York, skipped 02:00, hour 4", "America/New_York", 4, "2026-03-07T05:00:00Z"},
      {"New York, skipped 02:00, hour 2", "America/New_York", 2, "2026-03-07T05:00:00Z"},
      {"New York, repeated 01:00, hour 4", "America/New_York", 4, "2026-10-31T04:00:00Z"},
      {"New York, repeated 01:00, hour 1", "America/New_York", 1, "2026-10-31T04:00:00Z"},
      {"Berlin, skipped 02:00, hour 2", "Europe/Berlin", 2, "2026-03-28T23:00:00Z"},
      {"Havana, skipped midnight, hour 0", "America/Havana", 0, "2026-03-07T05:00:00Z"},
      {"Havana, from the skipped midnight, hour 0", "America/Havana", 0, "2026-03-08T05:00:00Z"},
      {"Havana, skipped midnight, hour 4", "America/Havana", 4, "2026-03-07T05:00:00Z"},
      {"Santiago, skipped midnight, hour 0", "America/Santiago", 0, "2026-09-05T04:00:00Z"},
      {"Santiago, from the skipped midnight, hour 3", "America/Santiago", 3,
       "2026-09-06T04:00:00Z"},
      {"Sao Paulo, skipped midnight, hour 8", "America/Sao_Paulo", 8, "2018-11-03T03:00:00Z"},
      {"Kathmandu, hour 5", "Asia/Kathmandu", 5, "2026-03-04T18:15:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    const OrvelWidgetSnapshot snapshot = snapshotWith({}, row.hour);
    const Date day = utcDate(row.day);
    const LedgerDayBounds bounds = ledgerDayBounds(snapshot, day, calendar);
    // The next day is found by going twelve hours into the calendar day and asking for its end
    // with hour 0. That point is still inside the same day when the day has 23 or 25 hours. From
    // Havana's 05:00Z on 8 March it is 17:00Z, and the end is the midnight at 04:00Z on 9 March,
    // only 23 hours after the start.
    const LedgerDayBounds next =
        ledgerDayBounds(snapshot, ledgerDayEnd(day + 43200.0, 0, calendar), calendar);
    // Both ranges are optional, and the lines below dereference them, so the test has to stop here
    // if one is missing.
    ASSERT_TRUE(bounds.timed && next.timed && bounds.allDay && next.allDay);
    EXPECT_EQ(bounds.allDay->upper, next.allDay->lower);
    EXPECT_EQ(bounds.timed->upper, next.timed->lower);
    // The range is half-open: its lower bound and the second before its upper bound belong to
    // `day`, while the upper bound already opens the next day. The last check ties the range to
    // ledgerDayEnd, which must find the same boundary from the range's first moment.
    EXPECT_EQ(ledgerDay(snapshot, bounds.timed->lower, calendar), day);
    EXPECT_EQ(ledgerDay(snapshot, bounds.timed->upper - 1.0, calendar), day);
    EXPECT_EQ(ledgerDayEnd(bounds.timed->lower, row.hour, calendar), bounds.timed->upper);
  }
}

// ledgerDayBounds does not limit the hour to 8 as ledgerDay does. Hour 30 counts on from midnight
// of 5 March in Kolkata and reaches 06:00 on 6 March, which is 00:30Z, and the upper bound is the
// same time a day later. The all-day range ignores the hour and stays on the calendar day.
TEST(LedgerDay, RangesOfAnOrdinaryDayAndOfAnHourOutsideTheClock) {
  const Calendar calendar("Asia/Kolkata", "en_US");
  const Date day = utcDate("2026-03-04T18:30:00Z");
  const LedgerDayBounds shifted = ledgerDayBounds(snapshotWith({}, 30), day, calendar);
  ASSERT_TRUE(shifted.timed && shifted.allDay);
  EXPECT_EQ(*shifted.allDay, (LedgerDayBounds::Range{day, utcDate("2026-03-05T18:30:00Z")}));
  EXPECT_EQ(*shifted.timed, (LedgerDayBounds::Range{utcDate("2026-03-06T00:30:00Z"),
                                                    utcDate("2026-03-07T00:30:00Z")}));
  // The day may be given by a moment inside it, here 01:00, and the bounds still start at
  // midnight. Without a start hour the timed and the all-day range are equal.
  const LedgerDayBounds plain = ledgerDayBounds(snapshotWith({}), day + 3600.0, calendar);
  EXPECT_EQ(plain.timed, plain.allDay);
  // An hour too large to turn into a date leaves the timed range absent and must not overflow into
  // a wrong one.
  EXPECT_EQ(
      ledgerDayBounds(snapshotWith({}, std::numeric_limits<std::int64_t>::max()), day, calendar)
          .timed,
      std::nullopt);
}

// Each item falls on exactly one of two neighbouring days.
TEST(LedgerDay, ItemsNearAClockChangeFallOnExactlyOneDay) {
  // `dayWith` and `dayWithout` are the first moments of two neighbouring calendar days, and the
  // item must be found on the first of them only. The start hour has to be read as a wall clock
  // time: on 8 March, four elapsed hours after midnight would be 05:00 EDT, and the item at 04:30
  // EDT would wrongly fall on 7 March.
  struct Row {
    const char* name;
    const char* zone;
    std::int64_t hour;
    bool allDay;
    const char* moment;
    const char* dayWith;
    const char* dayWithout;
  };
  const Row rows[] = {
      // 04:30 EDT on 8 March: the ledger day of 8 March began at 04:00 EDT.
      {"after the skipped hour", "America/New_York", 4, false, "2026-03-08T08:30:00Z",
       "2026-03-08T05:00:00Z", "2026-03-07T05:00:00Z"},
      // 03:30 EST on 1 November, before that day's 04:00.
      {"in the repeated hour's day", "America/New_York", 4, false, "2026-11-01T08:30:00Z",
       "2026-10-31T04:00:00Z", "2026-11-01T04:00:00Z"},
      // 04:30 EST on 1 November, after it.
      {"after the repeated hour", "America/New_York", 4, false, "2026-11-01T09:30:00Z",
       "2026-11-01T04:00:00Z", "2026-10-31T04:00:00Z"},
      // 00:30 CDT on 9 March, the day after Havana skipped midnight.
      {"all-day after a skipped midnight", "America/Havana", 0, true, "2026-03-09T04:30:00Z",
       "2026-03-09T04:00:00Z", "2026-03-08T05:00:00Z"},
      {"timed after a skipped midnight", "America/Havana", 0, false, "2026-03-09T04:30:00Z",
       "2026-03-09T04:00:00Z", "2026-03-08T05:00:00Z"},
      // 00:30 -03 on 7 September, the day after Santiago skipped midnight.
      {"Santiago after a skipped midnight", "America/Santiago", 0, false, "2026-09-07T03:30:00Z",
       "2026-09-07T03:00:00Z", "2026-09-06T04:00:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    // The item has no duration, so it is a single moment and cannot reach into the neighbouring
    // day by overlap.
    const OrvelWidgetSnapshot snapshot =
        snapshotWith({agendaItem(1, row.moment, std::nullopt, row.allDay)}, row.hour);
    EXPECT_EQ(numbers(ledgerDayItems(snapshot, utcDate(row.dayWith), std::nullopt, calendar)),
              std::vector<int>{1});
    EXPECT_TRUE(ledgerDayItems(snapshot, utcDate(row.dayWithout), std::nullopt, calendar).empty());
  }
}

// An item without a duration belongs to the day whose range holds its start, and a timed item with
// a duration belongs to each day that it overlaps. All-day items are matched against the calendar
// day, whatever the start hour is.
TEST(LedgerDay, DayItemsPlacePointsInTheRangeAndLengthsByOverlap) {
  const Calendar calendar("America/New_York", "en_US");
  // With hour 4 the timed range of 5 March runs from 09:00Z to 09:00Z on 6 March. Item 1 at 08:00Z
  // on 6 March is therefore still inside it, while all-day item 2 belongs to 6 March by its
  // calendar day.
  const OrvelWidgetSnapshot late = snapshotWith(
      {
          agendaItem(1, "2026-03-06T08:00:00Z"),            // 03:00 the next calendar day
          agendaItem(2, "2026-03-06T17:00:00Z", 60, true),  // all-day on the next day
          agendaItem(3, "2026-03-05T17:00:00Z", 60, true),  // all-day at 12:00
          agendaItem(4, "2026-03-05T13:00:00Z", 30),        // 08:00
      },
      4);
  EXPECT_EQ(numbers(ledgerDayItems(late, utcDate("2026-03-05T05:00:00Z"), std::nullopt, calendar)),
            (std::vector<int>{3, 4, 1}));

  // No start hour is set here, so the days change at midnight, 05:00Z. Item 12 ends exactly then
  // and does not touch 5 March, item 11 starts exactly at the next midnight and belongs to 6
  // March, and item 10 crosses midnight and shows on both of its days. Item 16 lasts 1500 minutes,
  // from 10:00 on 5 March to 11:00 on 6 March.
  const OrvelWidgetSnapshot midnight = snapshotWith({
      agendaItem(10, "2026-03-05T04:00:00Z", 120),       // 23:00 to 01:00
      agendaItem(11, "2026-03-06T05:00:00Z"),            // exactly the next midnight
      agendaItem(12, "2026-03-05T03:00:00Z", 120),       // 22:00 to exactly midnight
      agendaItem(13, "2026-03-05T14:00:00Z", 15),        // 09:00
      agendaItem(14, "2026-03-05T14:00:00Z"),            // 09:00, listed later
      agendaItem(15, "2026-03-05T17:00:00Z", 60, true),  // all-day at 12:00
      agendaItem(16, "2026-03-05T15:00:00Z", 1500),      // 10:00 for 25 hours
  });
  struct Row {
    const char* name;
    const char* day;
    std::vector<int> expected;
  };
  // Item 16 is at least a day long, so it sorts with the all-day items, and its 10:00 start puts
  // it before item 15 at 12:00. The timed items follow by start, with item 10 first because it
  // began the evening before. Items 13 and 14 start together and keep their order in the agenda.
  const Row rows[] = {
      {"day before", "2026-03-04T05:00:00Z", {12, 10}},
      {"the day, given by its start", "2026-03-05T05:00:00Z", {16, 15, 10, 13, 14}},
      {"the day, given by a later moment", "2026-03-05T22:00:00Z", {16, 15, 10, 13, 14}},
      {"day after", "2026-03-06T05:00:00Z", {16, 11}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(numbers(ledgerDayItems(midnight, utcDate(row.day), std::nullopt, calendar)),
              row.expected);
  }
}

// An absent page list means every page and an empty one means no page. The page filter must come
// before repeated ids are dropped, or an item on another page could hide the one that belongs
// here.
TEST(LedgerDay, DayItemsKeepTheFirstItemOfAnIdThatIsOnThePage) {
  const Uuid pageP = testUuid(900);
  const Uuid pageQ = testUuid(901);
  auto onPages = [](snapshot::AgendaItem item, std::optional<std::vector<Uuid>> pages,
                    const char* title) {
    item.pageIDs = std::move(pages);
    item.title = title;
    return item;
  };
  // The last three items share id 30 and differ only in pages and title, so the expected lists use
  // titles where numbers could not tell them apart.
  const OrvelWidgetSnapshot snapshot = snapshotWith({
      onPages(agendaItem(20, "2026-03-05T14:00:00Z"), std::nullopt, "every page"),
      onPages(agendaItem(21, "2026-03-05T14:01:00Z"), std::vector<Uuid>{}, "no page"),
      onPages(agendaItem(22, "2026-03-05T14:02:00Z"), std::vector<Uuid>{pageP}, "P"),
      onPages(agendaItem(23, "2026-03-05T14:03:00Z"), std::vector<Uuid>{pageQ, pageP}, "Q and P"),
      onPages(agendaItem(30, "2026-03-05T14:04:00Z"), std::vector<Uuid>{pageQ}, "first on Q"),
      onPages(agendaItem(30, "2026-03-05T14:05:00Z"), std::vector<Uuid>{pageP}, "second on P"),
      onPages(agendaItem(30, "2026-03-05T14:06:00Z"), std::nullopt, "third everywhere"),
  });
  using Titles = std::vector<std::string>;
  struct Row {
    const char* name;
    std::optional<Uuid> page;
    Titles expected;
  };
  // Without a page, or with the all-pages id, nothing is filtered, so even the item with the empty
  // page list shows and the first item with id 30 wins. On page P the first one is filtered out
  // and "second on P" takes its place. On a page that no item names, only the items with an absent
  // list remain.
  const Row rows[] = {
      {"no page", std::nullopt, {"every page", "no page", "P", "Q and P", "first on Q"}},
      {"all pages", allPagesID(), {"every page", "no page", "P", "Q and P", "first on Q"}},
      {"page P", pageP, {"every page", "P", "Q and P", "second on P"}},
      {"page Q", pageQ, {"every page", "Q and P", "first on Q"}},
      {"a page no item names", testUuid(902), {"every page", "third everywhere"}},
  };
  const Calendar calendar("Europe/Berlin", "en_US");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(titles(ledgerDayItems(snapshot, utcDate("2026-03-05T12:00:00Z"), row.page, calendar)),
              row.expected);
  }
}

// timelineOrder says whether its first item goes before its second. An all-day item at 12:00
// precedes a timed one at 08:00, and the 1440-minute item from 13:00 follows the all-day item
// because it starts later.
TEST(LedgerDay, TimelineOrderPutsDayLongItemsFirstThenStarts) {
  const Calendar calendar("America/New_York", "en_US");
  const auto allDayNoon = agendaItem(1, "2026-03-05T17:00:00Z", std::nullopt, true);
  const auto timedEight = agendaItem(2, "2026-03-05T13:00:00Z", 30);
  const auto dayLong = agendaItem(3, "2026-03-05T18:00:00Z", 1440);
  EXPECT_TRUE(timelineOrder(allDayNoon, timedEight, calendar));
  EXPECT_FALSE(timelineOrder(timedEight, allDayNoon, calendar));
  EXPECT_TRUE(timelineOrder(allDayNoon, dayLong, calendar));
  // An item must not come before itself: sorting needs a strict order, and a comparison that is
  // true for equal items makes std::sort undefined.
  EXPECT_FALSE(timelineOrder(timedEight, timedEight, calendar));
}

// Weekdays count from 1 for Sunday to 7 for Saturday, and an absent or out-of-range number falls
// back to the calendar's locale. The result is the first moment of the latest such weekday that is
// not after the date: from Wednesday 4 March, Saturday gives 28 February. Where midnight is
// skipped, that first moment is 01:00.
TEST(LedgerDay, WeekStartsOnTheLedgerFirstWeekday) {
  struct Row {
    const char* name;
    const char* zone;
    const char* locale;
    std::optional<std::int64_t> firstWeekday;
    const char* date;
    const char* expected;
  };
  const Row rows[] = {
      // Wednesday 4 March 2026, 10:00 EST.
      {"Monday", "America/New_York", "en_US", 2, "2026-03-04T15:00:00Z", "2026-03-02T05:00:00Z"},
      {"absent: the locale's Sunday", "America/New_York", "en_US", std::nullopt,
       "2026-03-04T15:00:00Z", "2026-03-01T05:00:00Z"},
      {"absent: the locale's Monday", "Europe/Berlin", "de_DE", std::nullopt,
       "2026-03-04T15:00:00Z", "2026-03-01T23:00:00Z"},
      {"Saturday", "America/New_York", "en_US", 7, "2026-03-04T15:00:00Z", "2026-02-28T05:00:00Z"},
      {"out of range: the locale's", "America/New_York", "en_US", 9, "2026-03-04T15:00:00Z",
       "2026-03-01T05:00:00Z"},
      // The week begins on Sunday 8 March, whose midnight Havana skips.
      {"week from a skipped midnight", "America/Havana", "en_US", 1, "2026-03-10T15:00:00Z",
       "2026-03-08T05:00:00Z"},
      {"Kathmandu Monday", "Asia/Kathmandu", "en_US", 2, "2026-03-04T15:00:00Z",
       "2026-03-01T18:15:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot snapshot = snapshotWith({});
    snapshot.ledgerFirstWeekday = row.firstWeekday;
    EXPECT_EQ(ledgerWeekStart(snapshot, utcDate(row.date), Calendar(row.zone, row.locale)),
              utcDate(row.expected));
  }
}

// The result is the reference moment's ledger day, moved to the to-do's first day if it is earlier
// and to its last day if it is later. A to-do without a start has no display day.
TEST(LedgerDay, DisplayDayHoldsTheReferenceDayWithinTheToDosDays) {
  // New York, EST: Sunday 1 March to Friday 6 March 2026.
  constexpr const char* kSunday = "2026-03-01T17:00:00Z";
  // The three weekday names without a time are midnights in New York, so they serve both as
  // expected days and as ends that fall exactly on a midnight. kSunday and kFriday are noons
  // outside the to-do's days.
  constexpr const char* kMonday = "2026-03-02T05:00:00Z";
  constexpr const char* kTuesday = "2026-03-03T05:00:00Z";
  constexpr const char* kWednesday = "2026-03-04T05:00:00Z";
  constexpr const char* kFriday = "2026-03-06T17:00:00Z";
  constexpr const char* kMondayAt22 = "2026-03-03T03:00:00Z";
  constexpr const char* kWednesdayAt10 = "2026-03-04T15:00:00Z";
  struct Row {
    const char* name;
    std::optional<const char*> start;
    std::optional<const char*> end;
    bool allDay;
    const char* reference;
    std::int64_t hour;
    std::optional<const char*> expected;
  };
  // A timed end on Wednesday's midnight is exclusive and leaves Tuesday as the last day, while an
  // all-day end there includes Wednesday. An end before the start counts for nothing, so the
  // start's day remains. In the last row the hour stops at 8, and the start at 07:30 on Tuesday
  // still belongs to Monday.
  const Row rows[] = {
      {"seen before it starts", kMondayAt22, kWednesdayAt10, false, kSunday, 0, kMonday},
      {"seen while it runs", kMondayAt22, kWednesdayAt10, false, "2026-03-03T17:00:00Z", 0,
       kTuesday},
      {"seen after it ends", kMondayAt22, kWednesdayAt10, false, kFriday, 0, kWednesday},
      {"timed ending on midnight", kMondayAt22, kWednesday, false, kFriday, 0, kTuesday},
      {"all-day ending on midnight", kMondayAt22, kWednesday, true, kFriday, 0, kWednesday},
      {"no start", std::nullopt, kWednesday, false, kFriday, 0, std::nullopt},
      {"end before start", "2026-03-03T17:00:00Z", "2026-03-02T17:00:00Z", false, kFriday, 0,
       kTuesday},
      // 02:00 on Tuesday belongs to Monday's ledger day, the all-day to-do to Tuesday.
      {"hour 4, all-day seen early", "2026-03-03T17:00:00Z", std::nullopt, true,
       "2026-03-03T07:00:00Z", 4, kTuesday},
      {"hour 4, timed at 02:00", "2026-03-03T07:00:00Z", std::nullopt, false, kFriday, 4, kMonday},
      {"hour 12 acts as 8", "2026-03-03T12:30:00Z", std::nullopt, false, kFriday, 12, kMonday},
  };
  const Calendar calendar("America/New_York", "en_US");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ledgerDisplayDay(optionalDate(row.start), optionalDate(row.end), row.allDay,
                               utcDate(row.reference), row.hour, calendar),
              optionalDate(row.expected));
  }
}

}  // namespace
}  // namespace orvel
