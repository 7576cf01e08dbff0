/*
 * Checks which hours a timeline shows, how its bars are spread over lanes, and which items follow
 * or are listed as upcoming. timelineWindow gives an interval that includes its start but not its
 * end; timelineLayout places the timed items that fall in such an interval and counts those left
 * without a lane, and nextItemAfterWindow carries on from its end. In the item lists, agenda order
 * decides which entry claims an id or a series, and the result is then sorted by start. Hours
 * follow the local clock while lengths are elapsed time, so the cases use clock changes and
 * offsets that are not whole hours.
 */
#include <gtest/gtest.h>

#include "ledger/Timeline.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;
using test_support::agendaItem;
using test_support::numbers;
using test_support::snapshotWith;
using test_support::testUuid;
using test_support::titles;
using test_support::utcDate;
using Numbers = std::vector<int>;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

// Window lengths are elapsed seconds, so 8 * kHour is eight real hours even across a clock change.
constexpr double kHour = 3600.0;

// The start is the local hour containing now, less one hour: 14:25 goes down to 14:00 and then to
// 13:00, and exactly 14:00 gives 13:00 as well. That hour is taken off as elapsed time, which is
// how 03:00 EDT leads back to 01:00 EST.
TEST(Timeline, WindowStartsAtTheHourBeforeNowWithoutASelectedDay) {
  struct Row {
    const char* name;
    const char* zone;
    const char* now;
    // Rounding uses the local hour, so the result need not be a full hour in UTC: 13:00 in
    // Kathmandu is 07:15Z.
    const char* expectedStart;
  };
  const Row rows[] = {
      {"14:25", "America/New_York", "2026-03-05T19:25:00Z", "2026-03-05T18:00:00Z"},
      {"exactly 14:00", "America/New_York", "2026-03-05T19:00:00Z", "2026-03-05T18:00:00Z"},
      // 03:10 EDT: the hour before 03:00 EDT is 01:00 EST.
      {"after the skipped hour", "America/New_York", "2026-03-08T07:10:00Z",
       "2026-03-08T06:00:00Z"},
      // 01:10 EST, in the repeated hour: an hour before it is the first 01:00.
      {"in the repeated hour", "America/New_York", "2026-11-01T06:10:00Z", "2026-11-01T05:00:00Z"},
      {"Kathmandu 14:25", "Asia/Kathmandu", "2026-03-05T08:40:00Z", "2026-03-05T07:15:00Z"},
      {"Kolkata 14:25", "Asia/Kolkata", "2026-03-05T08:55:00Z", "2026-03-05T07:30:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(timelineWindow(snapshotWith({}), 8, utcDate(row.now), std::nullopt, std::nullopt,
                             Calendar(row.zone, "en_US")),
              (DateInterval{utcDate(row.expectedStart), 8 * kHour}));
  }
}

// The start is the full hour of the first timed item, or 09:00 without one. It is pulled back if
// the window would run past the end of the ledger day: an item at 20:10 gives 20:00, but eight
// hours must end at midnight, so the start is 16:00. The day's own start is the lower bound and
// wins over that: 30 hours begin at the day's start.
TEST(Timeline, WindowOfASelectedDayStaysInsideItsLedgerDay) {
  const AgendaItem allDay = agendaItem(90, "2026-03-05T12:00:00Z", std::nullopt, true);
  // 1440 minutes is enough to be left out of the timed items. This one starts at 01:00 in New
  // York, so counting it would move the window there from 09:00.
  const AgendaItem dayLong = agendaItem(91, "2026-03-05T06:00:00Z", 1440);
  struct Row {
    const char* name;
    const char* zone;
    // Hour at which the ledger day begins. It also bounds the 09:00 default from below: with hour
    // 11 the window starts at 11:00, which is 16:00Z.
    std::optional<std::int64_t> startHour;
    std::int64_t hours;
    // Local midnight of the chosen date, whatever the start hour. With hour 4 in New York, 05:00Z
    // on 5 March selects the ledger day from 09:00Z that day to 09:00Z on the 6th, so an item at
    // 07:30Z on the 6th belongs to it.
    const char* day;
    std::vector<AgendaItem> agenda;
    // For the 25-hour date, the item at 00:30 on 2 November rounds down to 05:00Z, but the ledger
    // day ends at 04:00 EST, 09:00Z, and 12 hours before that is 21:00Z.
    const char* expectedStart;
  };
  const Row rows[] = {
      // New York, 5 March 2026 (EST, UTC - 5).
      {"first item at 07:40",
       "America/New_York",
       0,
       8,
       "2026-03-05T05:00:00Z",
       {allDay, agendaItem(1, "2026-03-05T12:40:00Z", 20)},
       "2026-03-05T12:00:00Z"},
      {"first item at 20:10: pushed back to end at midnight",
       "America/New_York",
       0,
       8,
       "2026-03-05T05:00:00Z",
       {agendaItem(1, "2026-03-06T01:10:00Z", 20)},
       "2026-03-05T21:00:00Z"},
      {"no timed item: 09:00",
       "America/New_York",
       std::nullopt,
       8,
       "2026-03-05T05:00:00Z",
       {},
       "2026-03-05T14:00:00Z"},
      {"only all-day and day-long items: 09:00",
       "America/New_York",
       0,
       8,
       "2026-03-05T05:00:00Z",
       {allDay, dayLong},
       "2026-03-05T14:00:00Z"},
      {"hour 4, no timed item: 09:00",
       "America/New_York",
       4,
       8,
       "2026-03-05T05:00:00Z",
       {},
       "2026-03-05T14:00:00Z"},
      // 02:30 on 6 March is inside the ledger day; it ends at 04:00, so the window is 20-04.
      {"hour 4, item at 02:30 the next day",
       "America/New_York",
       4,
       8,
       "2026-03-05T05:00:00Z",
       {agendaItem(1, "2026-03-06T07:30:00Z", 15)},
       "2026-03-06T01:00:00Z"},
      {"hour 11: starts at the day-start hour",
       "America/New_York",
       11,
       8,
       "2026-03-05T05:00:00Z",
       {},
       "2026-03-05T16:00:00Z"},
      {"longer than the day: at the day's start",
       "America/New_York",
       0,
       30,
       "2026-03-05T05:00:00Z",
       {agendaItem(1, "2026-03-05T20:00:00Z")},
       "2026-03-05T05:00:00Z"},
      // 04:30 EDT on the day that skips 02:00 belongs to that ledger day, which starts at 04:00.
      {"hour 4 after the skipped hour",
       "America/New_York",
       4,
       8,
       "2026-03-08T05:00:00Z",
       {agendaItem(1, "2026-03-08T08:30:00Z", 15)},
       "2026-03-08T08:00:00Z"},
      {"hour 4 on the 25-hour day",
       "America/New_York",
       4,
       12,
       "2026-11-01T04:00:00Z",
       {agendaItem(1, "2026-11-02T05:30:00Z", 15)},
       "2026-11-01T21:00:00Z"},
      {"Kolkata item at 06:30",
       "Asia/Kolkata",
       0,
       8,
       "2026-03-04T18:30:00Z",
       {agendaItem(1, "2026-03-05T01:00:00Z")},
       "2026-03-05T00:30:00Z"},
      {"Kathmandu, no timed item",
       "Asia/Kathmandu",
       0,
       4,
       "2026-03-04T18:15:00Z",
       {},
       "2026-03-05T03:15:00Z"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The same date is passed as now and as the selected day. The rule for now alone would give
    // 23:00 of the evening before, so the selected day has to take precedence.
    const DateInterval window =
        timelineWindow(snapshotWith(row.agenda, row.startHour), row.hours, utcDate(row.day),
                       utcDate(row.day), std::nullopt, Calendar(row.zone, "en_US"));
    // The requested length is kept in full, even in the 30-hour row where it runs past the day.
    EXPECT_EQ(window, (DateInterval{utcDate(row.expectedStart), row.hours * kHour}));
  }
}

// Items of a Kathmandu day (UTC + 5:45) at local clock times.
class TimelineLayoutTest : public ::testing::Test {
 protected:
  // 18:15Z on 4 March is midnight of 5 March in Kathmandu. Adding plain seconds gives clock times
  // because the offset does not change during that day: at(10, 30) is 04:45Z.
  static Date at(int hour, int minute = 0) {
    return utcDate("2026-03-04T18:15:00Z") + hour * kHour + minute * 60.0;
  }
  static AgendaItem item(int n, Date start, std::optional<std::int64_t> minutes,
                         bool allDay = false) {
    AgendaItem made = agendaItem(n, "2001-01-01T00:00:00Z", minutes, allDay);
    // agendaItem takes its start as text, so a start computed by at() is assigned afterwards.
    made.scheduledAt = start;
    return made;
  }

  // A flat copy of a layout bar with the item reduced to its number, so expected bars can be
  // written as short literals. Start and end are those of the bar after clipping, not of the item.
  struct Bar {
    int number;
    std::int64_t lane;
    Date start;
    Date end;
    // Comparing two vectors of bars needs this; it compares all four fields exactly.
    bool operator==(const Bar&) const = default;
  };
  // Keeps the layout's order, so the comparison also checks the order of the bars.
  static std::vector<Bar> bars(const TimelineLayout& layout) {
    std::vector<Bar> out;
    for (const auto& bar : layout.bars) {
      // numbers works on a list, so the single item goes in as a list of one.
      out.push_back({numbers({bar.item})[0], bar.lane, bar.start, bar.end});
    }
    return out;
  }

  const Calendar calendar_{"Asia/Kathmandu", "en_US"};
};

// Items take the lowest lane that is free at their start, and a lane is free again at the very
// moment its busy time ends: with 10:00-11:00 in lane 0, an item at 11:00 goes back to lane 0. An
// item ending exactly at the window's start, like 07:00-09:00 here, is not visible.
TEST_F(TimelineLayoutTest, PlacesVisibleItemsGreedilyInTheLowestFreeLane) {
  const DateInterval window{at(9), 8 * kHour};
  struct Row {
    const char* name;
    std::vector<AgendaItem> agenda;
    // 0 and negative values both mean no lanes: no bars, and the visible items are counted as
    // hidden.
    std::int64_t laneLimit;
    // Least time in seconds, counted from its start, that an item keeps its lane busy. With 20
    // minutes, an item from 10:00 to 10:05 blocks lane 0 until 10:20, so one at 10:10 goes to lane
    // 1 and one at 10:20 returns to lane 0. The bar itself still ends at 10:05.
    double extent;
    std::vector<Bar> expected;
    // Counts only visible timed items that found no lane. Items outside the window, all-day items
    // and day-long items are not in it.
    std::int64_t hidden;
  };
  const Row rows[] = {
      {"a lane frees exactly at its busy-until",
       {item(1, at(10), 60), item(2, at(10, 30), 60), item(3, at(11), 60)},
       2,
       0,
       {{1, 0, at(10), at(11)}, {2, 1, at(10, 30), at(11, 30)}, {3, 0, at(11), at(12)}},
       0},
      {"three overlapping items, two lanes",
       {item(1, at(10), 60), item(2, at(10), 60), item(3, at(10), 60), item(4, at(12), 60)},
       2,
       0,
       {{1, 0, at(10), at(11)}, {2, 1, at(10), at(11)}, {4, 0, at(12), at(13)}},
       1},
      {"no lanes", {item(1, at(10), 60), item(2, at(14), std::nullopt)}, 0, 0, {}, 2},
      {"negative lane limit", {item(1, at(10), 60)}, -3, 0, {}, 1},
      {"moments at the window's start and end",
       {item(1, at(9), std::nullopt), item(2, at(17), 0)},
       2,
       0,
       {{1, 0, at(9), at(9)}},
       0},
      {"clipped to the window",
       {item(1, at(7), 120), item(2, at(8), 120), item(3, at(16), 120)},
       2,
       0,
       {{2, 0, at(9), at(10)}, {3, 0, at(16), at(17)}},
       0},
      {"the extent keeps a short item's lane busy",
       {item(1, at(10), 5), item(2, at(10, 10), 10), item(3, at(10, 20), 10)},
       3,
       20 * 60.0,
       {{1, 0, at(10), at(10, 5)}, {2, 1, at(10, 10), at(10, 20)}, {3, 0, at(10, 20), at(10, 30)}},
       0},
      {"all-day and day-long items stay out",
       {item(1, at(10), 60, true), item(2, at(10), 1440), item(3, at(11), 30)},
       1,
       0,
       {{3, 0, at(11), at(11, 30)}},
       0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TimelineLayout layout = timelineLayout(
        snapshotWith(row.agenda), window, std::nullopt, row.laneLimit,
        [&](const AgendaItem&) { return row.extent; }, calendar_);
    EXPECT_EQ(bars(layout), row.expected);
    EXPECT_EQ(layout.hiddenCount, row.hidden);
  }
}

TEST(Timeline, LanesFollowElapsedTimeThroughARepeatedHour) {
  // The first 01:30 (EDT) for an hour ends at the second 01:30 (EST), where the next one starts.
  const OrvelWidgetSnapshot snapshot = snapshotWith(
      {agendaItem(1, "2026-11-01T05:30:00Z", 60), agendaItem(2, "2026-11-01T06:30:00Z", 30)});
  const TimelineLayout layout = timelineLayout(
      snapshot, {utcDate("2026-11-01T05:00:00Z"), 4 * kHour}, std::nullopt, 2,
      [](const AgendaItem&) { return 0.0; }, Calendar("America/New_York", "en_US"));
  // Stops the test before bars[1] is read from a list that is too short.
  ASSERT_EQ(layout.bars.size(), 2u);
  // By clock reading both items start at 01:30 and would overlap, pushing the second to lane 1.
  // Lane 0 shows that real moments are compared: the first ends at 06:30Z, just as the second
  // starts.
  EXPECT_EQ(layout.bars[1].lane, 0);
  EXPECT_EQ(layout.bars[1].id(), testUuid(2));
}

// The first timed entry with an id claims it, even if the page test then drops that entry. "1 on
// Q" is listed first, so "1 on P" is missing from page P although it is on that page and starts
// earlier. The all-day entry claims nothing, which leaves id 2 to "2 timed".
TEST(Timeline, TimedItemsCountAnIdAsSeenBeforeThePageTest) {
  const Uuid pageP = testUuid(900);
  // Titles tell apart the entries that share an id.
  auto on = [](AgendaItem item, std::vector<Uuid> pages, const char* title) {
    item.pageIDs = std::move(pages);
    item.title = title;
    return item;
  };
  const OrvelWidgetSnapshot snapshot = snapshotWith({
      on(agendaItem(1, "2026-03-05T10:00:00Z", 30), {testUuid(901)}, "1 on Q"),
      on(agendaItem(1, "2026-03-05T09:00:00Z", 30), {pageP}, "1 on P"),
      on(agendaItem(2, "2026-03-05T11:00:00Z", 30, true), {pageP}, "2 all-day"),
      on(agendaItem(2, "2026-03-05T12:00:00Z", 30), {pageP}, "2 timed"),
      on(agendaItem(3, "2026-03-05T08:00:00Z"), {pageP}, "3 moment"),
  });
  const Calendar calendar("Asia/Kolkata", "en_US");
  EXPECT_EQ(titles(timedItems(snapshot, pageP, calendar)),
            (std::vector<std::string>{"3 moment", "2 timed"}));
  // Without a page, the entry that claimed id 1 is the one shown, and the list runs by start:
  // 08:00Z, 10:00Z, 12:00Z.
  EXPECT_EQ(titles(timedItems(snapshot, std::nullopt, calendar)),
            (std::vector<std::string>{"3 moment", "1 on Q", "2 timed"}));
}

TEST(Timeline, NextItemAfterWindowIsTheFirstOpenTimedItemFromItsEnd) {
  // Ends at 08:30Z. A start at exactly that moment is outside the window and so counts as after
  // it.
  const DateInterval window{utcDate("2026-03-05T04:30:00Z"), 4 * kHour};
  AgendaItem doneLater = agendaItem(1, "2026-03-05T09:00:00Z", 30);
  doneLater.isDone = true;
  // Item 4 is listed ahead of item 5 but starts later, so the earliest start has to win and not
  // the first entry found.
  const OrvelWidgetSnapshot snapshot = snapshotWith({
      agendaItem(2, "2026-03-05T08:30:00Z", std::nullopt, true),  // all-day at the end
      agendaItem(3, "2026-03-05T08:30:00Z", 1440),                // a day long at the end
      doneLater, agendaItem(4, "2026-03-05T10:00:00Z", 30),
      agendaItem(5, "2026-03-05T08:30:00Z", 30),  // exactly at the end
      agendaItem(6, "2026-03-05T08:29:00Z", 30),  // inside
  });
  const Calendar calendar("Asia/Kolkata", "en_US");
  const auto next = nextItemAfterWindow(snapshot, window, std::nullopt, calendar);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->id, testUuid(5));
  // This window runs to 16:30Z, past every start in the snapshot, so there is nothing to return.
  EXPECT_EQ(nextItemAfterWindow(snapshot, {window.start, 12 * kHour}, std::nullopt, calendar),
            std::nullopt);
}

// The all-day flag outweighs a length of 60, and a length of 0 is the same as none. One minute is
// the shortest length that makes an item more than a moment.
TEST(Timeline, IsMomentForAllDayItemsAndItemsWithoutALength) {
  EXPECT_TRUE(isMoment(agendaItem(1, "2026-03-05T04:30:00Z", 60, true)));
  EXPECT_TRUE(isMoment(agendaItem(1, "2026-03-05T04:30:00Z")));
  EXPECT_TRUE(isMoment(agendaItem(1, "2026-03-05T04:30:00Z", 0)));
  EXPECT_FALSE(isMoment(agendaItem(1, "2026-03-05T04:30:00Z", 1)));
}

// An open timed item claims its series before the page and end tests, so an occurrence that has
// ended or lies on another page still keeps later ones out. Claims follow agenda order and not
// time: in the first row item 3 on 7 March is listed first, so it is shown in place of item 1 on 5
// March.
TEST(Timeline, UpcomingItemsKeepOnePerSeriesClaimedBeforeThePageAndEndTests) {
  const Date now = utcDate("2026-03-05T06:00:00Z");
  const Uuid series = testUuid(500);
  const Uuid pageP = testUuid(900);
  // The items keep separate ids and share only the series id, so dropping one of them is due to
  // the series.
  auto ofSeries = [&](AgendaItem item) {
    item.occurrence = snapshot::RecurringOccurrence{series, item.scheduledAt, std::nullopt};
    return item;
  };
  // Sets both fields that a linger depends on: the done flag and the moment from which the three
  // seconds are counted. An item that had already ended when it was ticked does not linger: ended
  // at 05:30Z and ticked at 05:59:59Z, it is not listed at 06:00Z.
  auto ticked = [](AgendaItem item, const char* at) {
    item.isDone = true;
    item.widgetCompletedAt = utcDate(at);
    return item;
  };
  auto on = [](AgendaItem item, Uuid page) {
    item.pageIDs = std::vector<Uuid>{page};
    return item;
  };
  struct Row {
    const char* name;
    std::vector<AgendaItem> agenda;
    std::optional<Uuid> page;
    // Applied after sorting by start: with 2, the items at 07:00Z and 08:00Z stay although the one
    // at 09:00Z is listed first. 0 and negative values give an empty list.
    std::int64_t limit;
    // Item numbers in the order they are to be shown, so the sorting is checked as well.
    Numbers expected;
  };
  const Row rows[] = {
      {"a series on three days shows once",
       {ofSeries(agendaItem(3, "2026-03-07T06:00:00Z", 30)),
        ofSeries(agendaItem(1, "2026-03-05T07:00:00Z", 30)),
        ofSeries(agendaItem(2, "2026-03-06T06:00:00Z", 30)), agendaItem(4, "2026-03-05T06:30:00Z")},
       std::nullopt,
       16,
       {4, 3}},
      {"a series whose first occurrence has ended is not shown",
       {ofSeries(agendaItem(1, "2026-03-05T05:00:00Z", 30)),
        ofSeries(agendaItem(2, "2026-03-06T06:00:00Z", 30))},
       std::nullopt,
       16,
       {}},
      {"a series claimed by an occurrence on another page",
       {on(ofSeries(agendaItem(1, "2026-03-05T07:00:00Z", 30)), testUuid(901)),
        on(ofSeries(agendaItem(2, "2026-03-06T06:00:00Z", 30)), pageP)},
       pageP,
       16,
       {}},
      {"done and day-long items claim nothing",
       {ofSeries(ticked(agendaItem(1, "2026-03-05T07:00:00Z", 30), "2026-03-04T06:00:00Z")),
        ofSeries(agendaItem(2, "2026-03-05T07:00:00Z", 1440)),
        ofSeries(agendaItem(3, "2026-03-06T06:00:00Z", 30))},
       std::nullopt,
       16,
       {3}},
      {"ticked a second ago, ended before the tick",
       {ticked(agendaItem(1, "2026-03-05T05:00:00Z", 30), "2026-03-05T05:59:59Z")},
       std::nullopt,
       16,
       {}},
      {"ticked a second ago, ends after the tick",
       {ticked(agendaItem(1, "2026-03-05T05:30:00Z", 60), "2026-03-05T05:59:59Z")},
       std::nullopt,
       16,
       {1}},
      {"a moment exactly at now has passed",
       {agendaItem(1, "2026-03-05T06:00:00Z")},
       std::nullopt,
       16,
       {}},
      {"limit",
       {agendaItem(1, "2026-03-05T09:00:00Z"), agendaItem(2, "2026-03-05T08:00:00Z"),
        agendaItem(3, "2026-03-05T07:00:00Z")},
       std::nullopt,
       2,
       {3, 2}},
      {"limit 0", {agendaItem(1, "2026-03-05T09:00:00Z")}, std::nullopt, 0, {}},
      {"negative limit", {agendaItem(1, "2026-03-05T09:00:00Z")}, std::nullopt, -1, {}},
  };
  const Calendar calendar("America/New_York", "en_US");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(numbers(upcomingItems(snapshotWith(row.agenda), now, row.page, row.limit, calendar)),
              row.expected);
  }
}

// The linger lasts three seconds and its end is exclusive: 2.999 s after the tick the item is
// still upcoming, at 3.0 s it is not. The item runs until 06:30Z, so its own end plays no part
// here.
TEST(Timeline, TickedItemLeavesTheUpcomingListWhenItsLingerEnds) {
  AgendaItem item = agendaItem(1, "2026-03-05T05:30:00Z", 60);
  item.isDone = true;
  item.widgetCompletedAt = utcDate("2026-03-05T05:40:00Z");
  const Calendar calendar("Asia/Kathmandu", "en_US");
  // Carries claimed ids from one isUpcoming call to the next, so the result depends on earlier
  // calls with the same set.
  std::unordered_set<Uuid> seen;
  EXPECT_TRUE(isUpcoming(item, *item.widgetCompletedAt + 2.999, seen, std::nullopt, calendar));
  // Without this, an id claimed by the first call could alone turn the second result false, and
  // the linger would go untested.
  seen.clear();
  EXPECT_FALSE(isUpcoming(item, *item.widgetCompletedAt + 3.0, seen, std::nullopt, calendar));
  // An item whose linger is over must claim nothing, or it would block later entries with the same
  // id or series.
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace orvel
