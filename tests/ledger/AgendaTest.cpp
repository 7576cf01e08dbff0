/*
 * Checks how a day's agenda is picked, split into overdue and remaining items, sorted and
 * scheduled for refresh. Helpers build snapshots of numbered items from fixed UTC moments, the
 * agenda functions read them through a calendar in a named zone, and the results are compared in
 * order by number, title or time. The current moment is passed in as an argument, so the outcome
 * does not depend on the clock of the machine. Zones with clock changes or odd offsets are chosen
 * so that arithmetic with fixed 24-hour days would give a different answer.
 */
#include <gtest/gtest.h>

#include "ledger/Agenda.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::agendaItem;
using test_support::numbers;
using test_support::snapshotWith;
using test_support::testUuid;
using test_support::titles;
using test_support::utcDate;
using Numbers = std::vector<int>;

// The start alone decides the day: item 1 runs from 23:30 to 01:30 and is listed on 7 March, not
// on the 8th as well. Within a day the order is by start, and equal starts keep their snapshot
// order, hence 3, 2, 4.
TEST(Agenda, ItemsBelongToTheCalendarDayOfTheirStart) {
  const OrvelWidgetSnapshot snapshot = snapshotWith({
      agendaItem(1, "2026-03-08T04:30:00Z", 120),  // 23:30 EST on 7 March, for two hours
      agendaItem(2, "2026-03-08T14:00:00Z"),       // 10:00 EDT
      agendaItem(3, "2026-03-08T13:00:00Z", 30),   // 09:00 EDT
      agendaItem(4, "2026-03-08T14:00:00Z"),       // 10:00 EDT, listed later
      agendaItem(5, "2026-03-09T04:00:00Z"),       // midnight of 9 March
      agendaItem(6, "2026-11-01T05:30:00Z"),       // the first 01:30 of 1 November
      agendaItem(7, "2026-11-01T06:30:00Z"),       // the second 01:30
      agendaItem(8, "2026-11-02T04:59:00Z"),       // 23:59 EST
      agendaItem(9, "2026-11-02T05:00:00Z"),       // midnight of 2 November
  });
  struct Row {
    const char* name;
    // Some moment within the wanted day, not necessarily its start: the first row passes noon, the
    // second exactly midnight.
    const char* day;
    Numbers expected;
  };
  // In New York 8 March lasts 23 hours (05:00Z to 04:00Z) and 1 November 25 hours (04:00Z to
  // 05:00Z). Item 8 starts 24 hours 59 minutes into its day, so a day cut off after 24 hours would
  // lose it, and item 5 would slip into 8 March.
  const Row rows[] = {
      {"day before the skipped hour", "2026-03-07T17:00:00Z", {1}},
      {"day of the skipped hour", "2026-03-08T05:00:00Z", {3, 2, 4}},
      {"next day", "2026-03-09T04:00:00Z", {5}},
      {"day of the repeated hour", "2026-11-01T16:00:00Z", {6, 7, 8}},
      {"after it", "2026-11-02T05:00:00Z", {9}},
  };
  const Calendar calendar("America/New_York", "en_US");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(numbers(agendaItems(snapshot, utcDate(row.day), std::nullopt, calendar)),
              row.expected);
  }
}

// The page filter has to run before ids are made unique. In the other order "first on Q" would
// claim id 1, then fail the test for page P, and P would show nothing. Without a page the earliest
// copy wins, and the item with an empty page list, which P leaves out, appears too.
TEST(Agenda, ItemsDropRepeatedIdsAfterThePageTest) {
  const Uuid pageP = testUuid(900);
  auto titled = [](snapshot::AgendaItem item, const char* title, std::vector<Uuid> pages) {
    item.title = title;
    item.pageIDs = std::move(pages);
    return item;
  };
  const OrvelWidgetSnapshot snapshot = snapshotWith({
      titled(agendaItem(1, "2026-03-05T04:00:00Z"), "first on Q", {testUuid(901)}),
      titled(agendaItem(1, "2026-03-05T05:00:00Z"), "second on P", {pageP}),
      titled(agendaItem(1, "2026-03-05T06:00:00Z"), "third on P", {pageP}),
      titled(agendaItem(2, "2026-03-05T07:00:00Z"), "no page", {}),
  });
  const Calendar calendar("Asia/Kolkata", "en_US");
  const Date day = utcDate("2026-03-05T06:00:00Z");
  EXPECT_EQ(titles(agendaItems(snapshot, day, pageP, calendar)),
            std::vector<std::string>{"second on P"});
  EXPECT_EQ(titles(agendaItems(snapshot, day, std::nullopt, calendar)),
            (std::vector<std::string>{"first on Q", "no page"}));
}

// One Kolkata day, 5 March 2026 (UTC + 5:30); comments give local times.
class AgendaDaySummaryTest : public ::testing::Test {
 protected:
  // An empty tick time stands for an item completed outside the widget: it counts as done but has
  // no moment from which to linger.
  static snapshot::AgendaItem done(snapshot::AgendaItem item, std::optional<Date> ticked) {
    item.isDone = true;
    item.widgetCompletedAt = ticked;
    return item;
  }

  // Items 1 to 7 start on 5 March and make up the total of 7; items 5, 6 and 7 are the 3 completed
  // ones. Item 8 starts at the very first moment of 6 March, which shows that the end of the day
  // is exclusive.
  const OrvelWidgetSnapshot snapshot_ = snapshotWith({
      agendaItem(1, "2026-03-05T06:30:00Z", std::nullopt, true),      // all-day, 12:00
      agendaItem(2, "2026-03-05T02:30:00Z", 30),                      // 08:00-08:30
      agendaItem(3, "2026-03-05T03:30:00Z", 60),                      // 09:00-10:00
      agendaItem(4, "2026-03-05T08:30:00Z"),                          // 14:00, no length
      done(agendaItem(5, "2026-03-05T07:30:00Z", 30), std::nullopt),  // done in the host app
      // 09:30-10:00, ticked in the widget at 10:05:00.
      done(agendaItem(6, "2026-03-05T04:00:00Z", 30), utcDate("2026-03-05T04:35:00Z")),
      done(agendaItem(7, "2026-03-05T06:30:00Z", std::nullopt, true),
           utcDate("2026-03-04T06:30:00Z")),  // done all-day
      agendaItem(8, "2026-03-05T18:30:00Z"),  // tomorrow, midnight
  });
  const Calendar calendar_{"Asia/Kolkata", "en_US"};
};

TEST_F(AgendaDaySummaryTest, ListsOverdueAndRemainingItemsWithDayCounts) {
  struct Row {
    const char* name;
    const char* now;
    bool showCompleted;
    Numbers overdue;
    Numbers remaining;
    // Kept apart from the size of the overdue list, because a ticked item that lingers there is
    // shown but no longer counted.
    std::int64_t overdueCount;
  };
  // A timed item is overdue once its start plus length is at or before now; without a length the
  // start itself is the limit, and all-day items stay in the remaining list. Item 6 ended at 10:00
  // and was ticked at 10:05:00, so it lingers for three seconds: listed at 10:05:02.999, gone at
  // 10:05:03. A tick still ahead of now does not count as lingering, so at 10:00 item 6 is absent.
  const Row rows[] = {
      {"07:00: all-day first", "2026-03-05T01:30:00Z", false, {}, {1, 2, 3, 4}, 0},
      {"09:59: due end not reached", "2026-03-05T04:29:00Z", false, {2}, {1, 3, 4}, 1},
      {"10:00: due end equal to now", "2026-03-05T04:30:00Z", false, {2, 3}, {1, 4}, 2},
      {"10:05:02.999: ticked after it ran out lingers overdue",
       "2026-03-05T04:35:02.999Z",
       false,
       {2, 3, 6},
       {1, 4},
       2},
      {"10:05:03: linger over", "2026-03-05T04:35:03Z", false, {2, 3}, {1, 4}, 2},
      {"14:00: a moment is due at its start", "2026-03-05T08:30:00Z", false, {2, 3, 4}, {1}, 3},
      {"show completed: done items follow by start",
       "2026-03-05T04:35:02Z",
       true,
       {2, 3},
       {1, 4, 6, 7, 5},
       2},
  };
  // With completed items shown there is no lingering: at 10:05:02 item 6 moves behind the open
  // items instead. The done group is ordered by start alone, 09:30, 12:00, 13:00, so all-day item
  // 7 gets no precedence there.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const AgendaState state =
        agendaDaySummary(snapshot_, utcDate(row.now), std::nullopt, calendar_, row.showCompleted);
    EXPECT_EQ(numbers(state.overdue), row.overdue);
    EXPECT_EQ(numbers(state.remaining), row.remaining);
    EXPECT_EQ(state.overdueCount, row.overdueCount);
    // Both totals cover the whole day and hold for each row, whether or not the done items are
    // listed.
    EXPECT_EQ(state.completedCount, 3);
    EXPECT_EQ(state.totalCount, 7);
  }
}

// Completed items are requested here, yet those of 5 March must not leak into 7 March.
TEST_F(AgendaDaySummaryTest, EmptyDayGivesEmptyListsAndZeroCounts) {
  EXPECT_EQ(
      agendaDaySummary(snapshot_, utcDate("2026-03-07T06:00:00Z"), std::nullopt, calendar_, true),
      AgendaState{});
}

// All-day comes before any comparison of times, so noon precedes eight. Start then outranks
// position (eight at 4 before nine at 1), and position breaks ties. The reversed pairs must give
// false, as a comparison used for sorting has to be strict.
TEST(Agenda, OrderPutsAllDayFirstThenStartThenPosition) {
  const auto allDayNoon = agendaItem(1, "2026-03-05T17:00:00Z", std::nullopt, true);
  const auto eight = agendaItem(2, "2026-03-05T13:00:00Z");
  const auto nine = agendaItem(3, "2026-03-05T14:00:00Z");
  EXPECT_TRUE(agendaOrder(agendaOrderKey(allDayNoon, 5), agendaOrderKey(eight, 0)));
  EXPECT_FALSE(agendaOrder(agendaOrderKey(eight, 0), agendaOrderKey(allDayNoon, 5)));
  EXPECT_TRUE(agendaOrder(agendaOrderKey(eight, 4), agendaOrderKey(nine, 1)));
  EXPECT_TRUE(agendaOrder(agendaOrderKey(nine, 1), agendaOrderKey(nine, 2)));
  EXPECT_FALSE(agendaOrder(agendaOrderKey(nine, 2), agendaOrderKey(nine, 1)));
}

// The list opens with now and closes with the next day's start. Between them come starts, ends and
// the ends of lingering, sorted and without duplicates, if they lie after now and before that
// closing midnight.
TEST(Agenda, ReloadDatesRunFromNowToTheNextDaysStart) {
  auto lingering = [](snapshot::AgendaItem item, const char* ticked) {
    item.isDone = true;
    item.widgetCompletedAt = utcDate(ticked);
    return item;
  };
  // Items straight from the helper pass the filter for page 900 used below; moving one to page 901
  // takes its 06:00Z start out of the result.
  auto elsewhere = [](snapshot::AgendaItem item) {
    item.pageIDs = std::vector<Uuid>{testUuid(901)};
    return item;
  };
  const std::vector<snapshot::AgendaItem> kolkata = {
      agendaItem(1, "2026-03-05T04:30:00Z", 60),  // 10:00-11:00
      agendaItem(2, "2026-03-05T03:00:00Z", 90),  // 08:30-10:00, started
      lingering(agendaItem(3, "2026-03-05T02:00:00Z"), "2026-03-05T04:29:59Z"),
      agendaItem(4, "2026-03-05T18:30:00Z"),              // next midnight
      agendaItem(5, "2026-03-05T04:30:00Z", 1440, true),  // all-day
      elsewhere(agendaItem(6, "2026-03-05T06:00:00Z")),   // not on the page
      agendaItem(7, "2026-03-05T17:30:00Z", 120),         // 23:00 for two hours
  };
  struct Row {
    const char* name;
    const char* zone;
    std::vector<snapshot::AgendaItem> agenda;
    const char* now;
    std::vector<const char*> expected;
  };
  // At 10:00 item 1 starts and item 2 ends, and both merge into now. Item 3, ticked at 04:29:59Z,
  // gives 04:30:02Z. Item 7 contributes its start at 17:30Z, but its end at 19:30Z falls past
  // midnight, and item 4 coincides with the closing date. One minute earlier, 04:30Z is still
  // ahead and gets an entry of its own.
  const Row rows[] = {
      {"Kolkata at 10:00",
       "Asia/Kolkata",
       kolkata,
       "2026-03-05T04:30:00Z",
       {"2026-03-05T04:30:00Z", "2026-03-05T04:30:02Z", "2026-03-05T05:30:00Z",
        "2026-03-05T17:30:00Z", "2026-03-05T18:30:00Z"}},
      {"Kolkata at 09:59",
       "Asia/Kolkata",
       kolkata,
       "2026-03-05T04:29:00Z",
       {"2026-03-05T04:29:00Z", "2026-03-05T04:30:00Z", "2026-03-05T04:30:02Z",
        "2026-03-05T05:30:00Z", "2026-03-05T17:30:00Z", "2026-03-05T18:30:00Z"}},
      {"New York, empty day of the skipped hour",
       "America/New_York",
       {},
       "2026-03-08T16:00:00Z",
       {"2026-03-08T16:00:00Z", "2026-03-09T04:00:00Z"}},
      {"New York, 25-hour day",
       "America/New_York",
       {agendaItem(1, "2026-11-01T06:30:00Z", 60)},
       "2026-11-01T04:30:00Z",
       {"2026-11-01T04:30:00Z", "2026-11-01T06:30:00Z", "2026-11-01T07:30:00Z",
        "2026-11-02T05:00:00Z"}},
      // The day starts at 01:00 CDT; the next one at its own midnight, not at 01:00.
      {"Havana, day of the skipped midnight",
       "America/Havana",
       {},
       "2026-03-08T16:00:00Z",
       {"2026-03-08T16:00:00Z", "2026-03-09T04:00:00Z"}},
      {"Kathmandu, an item at now adds nothing",
       "Asia/Kathmandu",
       {agendaItem(1, "2026-03-05T04:15:00Z")},
       "2026-03-05T04:15:00Z",
       {"2026-03-05T04:15:00Z", "2026-03-05T18:15:00Z"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<Date> expected;
    for (const char* moment : row.expected) expected.push_back(utcDate(moment));
    EXPECT_EQ(agendaReloadDates(snapshotWith(row.agenda), utcDate(row.now), testUuid(900),
                                Calendar(row.zone, "en_US")),
              expected);
  }
}

}  // namespace
}  // namespace orvel
