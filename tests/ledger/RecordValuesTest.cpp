/*
 * Checks the values a template shows for one day: timer seconds, number totals and the latest
 * number, rating or note. The free functions below build records of template 1 from UTC moments, a
 * snapshot collects them, and the queries pick those that match the template and the calendar day
 * in New York. Running time also depends on a clock, which is a ManualClock set to the row's
 * moment so that results do not depend on when the tests run. Expected records are given by
 * number, taken back from the id.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ledger/RecordValues.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::ManualClock;
using test_support::testUuid;
using test_support::utcDate;
using QuickRecord = OrvelWidgetSnapshot::QuickRecord;
using QuickTemplate = OrvelWidgetSnapshot::QuickTemplate;
using RunningTimer = OrvelWidgetSnapshot::RunningTimer;
using Numbers = std::vector<int>;

// New York, 5 March 2026 (UTC - 5): midnight is 05:00 UTC.
const Calendar& newYork() {
  // The calendar is built on the first call and then shared, so the returned reference stays valid
  // for the whole run.
  static const Calendar calendar("America/New_York", "en_US");
  return calendar;
}

QuickTemplate timerTemplate() {
  QuickTemplate t;
  t.id = testUuid(1);
  t.kind = "timer";
  t.inputMode = "timer";
  return t;
}

// A record of template 1 numbered `n` (its id), at a UTC moment.
QuickRecord record(int n, const char* at) {
  QuickRecord r;
  // Record ids start at 100 to keep them apart from the template ids, and numbersOf takes the 100
  // off again. It reads one byte, so `n` must not exceed 155.
  r.id = testUuid(100 + n);
  r.templateID = testUuid(1);
  r.kind = "timer";
  r.occurredAt = utcDate(at);
  return r;
}

QuickRecord withIntervals(QuickRecord r, std::vector<std::pair<const char*, double>> intervals) {
  // The list is made present before it is filled. With no intervals given, the record then has an
  // empty list, which is not the same as having none.
  r.timeIntervals.emplace();
  for (const auto& [start, seconds] : intervals) {
    r.timeIntervals->push_back(DateInterval{.start = utcDate(start), .duration = seconds});
  }
  return r;
}

Numbers numbersOf(const std::vector<QuickRecord>& records) {
  Numbers out;
  // A record without an id shows as -1.
  for (const auto& r : records) out.push_back(r.id ? r.id->bytes()[15] - 100 : -1);
  return out;
}

// A record with intervals counts the part of them that lies inside the calendar day, wherever its
// own moment falls. Without an interval list its stored duration counts in full on the day of the
// record. A running timer adds its current stretch to the record it belongs to.
TEST(RecordValues, TimerSecondsOnDay) {
  auto withDuration = [](QuickRecord r, std::int64_t seconds) {
    r.durationSeconds = seconds;
    return r;
  };
  auto withoutID = [](QuickRecord r) {
    r.id.reset();
    return r;
  };
  // The stretch runs from `startedAt` plus the paused seconds to now, or to `startedAt` plus the
  // countdown if that is earlier. From 16:50Z to 17:00Z with 120 paused seconds it is 600 - 120 =
  // 480 seconds, and a countdown of 300 cuts it to 300 - 120 = 180. With 900 paused seconds
  // nothing is left, and the result is 0 and not negative.
  auto timer = [](std::optional<int> recordNumber, const char* startedAt, std::int64_t paused,
                  std::optional<std::int64_t> countdown = std::nullopt) {
    RunningTimer t;
    if (recordNumber) t.recordID = testUuid(100 + *recordNumber);
    t.startedAt = utcDate(startedAt);
    t.pausedElapsedSeconds = paused;
    t.countdownSeconds = countdown;
    return t;
  };
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // `today` and `noon` are the same moment in two roles: the first names the day asked about, the
  // second is the time on the clock.
  const char* today = "2026-03-05T17:00:00Z";
  const char* yesterday = "2026-03-04T17:00:00Z";
  const char* noon = "2026-03-05T17:00:00Z";
  struct Row {
    const char* name;
    std::vector<QuickRecord> records;
    std::optional<RunningTimer> timer;
    const char* day;
    const char* now;
    std::int64_t expected;
  };
  // Four hours from 22:00 on 4 March cross midnight at 05:00Z, so each of the two days gets two
  // hours, 7200 seconds, although the record itself is dated on the first.
  const auto acrossMidnight =
      withIntervals(record(1, "2026-03-05T03:00:00Z"), {{"2026-03-05T03:00:00Z", 4 * 3600.0}});
  // Fractions are cut once per record, after its intervals are added: 0.6 + 0.6 in one record
  // gives 1, while 0.6 in each of two records gives 0. A timer without a record id adds its 600
  // seconds to both records without an id, hence 1200. Where a record has intervals, the stretch
  // is added to them: 120 + 480 = 600. Two durations of the largest value stop at that value,
  // since signed overflow would be undefined.
  const Row rows[] = {
      {"22:00 yesterday to 02:00 today, today", {acrossMidnight}, std::nullopt, today, noon, 7200},
      {"the same, yesterday", {acrossMidnight}, std::nullopt, yesterday, noon, 7200},
      {"a duration on another day",
       {withDuration(record(1, "2026-03-04T17:00:00Z"), 600)},
       std::nullopt,
       today,
       noon,
       0},
      {"a duration on the day",
       {withDuration(record(1, "2026-03-05T06:00:00Z"), 600)},
       std::nullopt,
       today,
       noon,
       600},
      {"an empty interval list wins over the duration",
       {withDuration(withIntervals(record(1, "2026-03-05T06:00:00Z"), {}), 600)},
       std::nullopt,
       today,
       noon,
       0},
      {"two short intervals in one record add before the cut",
       {withIntervals(record(1, "2026-03-05T06:00:00Z"),
                      {{"2026-03-05T06:00:00Z", 0.6}, {"2026-03-05T07:00:00Z", 0.6}})},
       std::nullopt,
       today,
       noon,
       1},
      {"the same intervals in two records are cut each",
       {withIntervals(record(1, "2026-03-05T06:00:00Z"), {{"2026-03-05T06:00:00Z", 0.6}}),
        withIntervals(record(2, "2026-03-05T07:00:00Z"), {{"2026-03-05T07:00:00Z", 0.6}})},
       std::nullopt,
       today,
       noon,
       0},
      {"running for ten minutes after 120 paused seconds",
       {record(1, "2026-03-05T16:50:00Z")},
       timer(1, "2026-03-05T16:50:00Z", 120),
       today,
       noon,
       480},
      {"the countdown ends the running stretch",
       {record(1, "2026-03-05T16:50:00Z")},
       timer(1, "2026-03-05T16:50:00Z", 120, 300),
       today,
       noon,
       180},
      {"paused longer than it ran",
       {record(1, "2026-03-05T16:50:00Z")},
       timer(1, "2026-03-05T16:50:00Z", 900),
       today,
       noon,
       0},
      {"the running stretch follows the record's intervals",
       {withIntervals(record(1, "2026-03-05T16:00:00Z"), {{"2026-03-05T16:00:00Z", 120.0}})},
       timer(1, "2026-03-05T16:50:00Z", 120),
       today,
       noon,
       600},
      {"running across midnight, the new day",
       {record(1, "2026-03-05T04:50:00Z")},
       timer(1, "2026-03-05T04:50:00Z", 0),
       today,
       "2026-03-05T05:10:00Z",
       600},
      {"running across midnight, the old day",
       {record(1, "2026-03-05T04:50:00Z")},
       timer(1, "2026-03-05T04:50:00Z", 0),
       yesterday,
       "2026-03-05T05:10:00Z",
       600},
      {"a timer without a record fills every record without an id",
       {withoutID(record(1, "2026-03-05T16:00:00Z")), record(2, "2026-03-05T16:00:00Z"),
        withoutID(record(3, "2026-03-05T16:00:00Z"))},
       timer(std::nullopt, "2026-03-05T16:50:00Z", 0),
       today,
       noon,
       1200},
      {"a timer of a record of another template",
       {record(1, "2026-03-05T16:50:00Z")},
       timer(9, "2026-03-05T16:50:00Z", 0),
       today,
       noon,
       0},
      {"durations saturate",
       {withDuration(record(1, "2026-03-05T06:00:00Z"), kMax),
        withDuration(record(2, "2026-03-05T06:00:00Z"), kMax)},
       std::nullopt,
       today,
       noon,
       kMax},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
    s.records = row.records;
    s.runningTimer = row.timer;
    const ManualClock clock(utcDate(row.now));
    EXPECT_EQ(timerSecondsOnDay(s, timerTemplate(), utcDate(row.day), newYork(), clock),
              row.expected);
  }
}

// A record with a template id belongs to that template alone. One without it belongs to the
// built-in template of its kind, so record 2 goes to `builtIn` and not to `custom`, although both
// have the kind "water".
TEST(RecordValues, RecordsBelongToTheirTemplateAndCalendarDay) {
  QuickTemplate builtIn;
  builtIn.id = testUuid(1);
  builtIn.kind = "water";
  builtIn.isBuiltIn = true;
  QuickTemplate custom = builtIn;
  custom.id = testUuid(2);
  custom.isBuiltIn = false;
  auto kindOnly = [](QuickRecord r, const char* kind) {
    r.templateID.reset();
    r.kind = kind;
    return r;
  };
  auto of = [](QuickRecord r, int templateNumber) {
    r.templateID = testUuid(templateNumber);
    r.kind = "water";
    return r;
  };
  OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
  // The start hour is set to show that it is ignored here. Record 1 at 01:00 would belong to the
  // ledger day of 4 March, but it is counted on 5 March.
  s.ledgerDayStartHour = 4;
  s.records = {
      of(record(1, "2026-03-05T06:00:00Z"), 1),  // 01:00 on 5 March
      kindOnly(record(2, "2026-03-05T17:00:00Z"), "water"),
      of(record(3, "2026-03-05T17:00:00Z"), 2),  // the other template of that kind
      kindOnly(record(4, "2026-03-05T17:00:00Z"), "tea"),
      of(record(5, "2026-03-05T04:59:00Z"), 1),  // 23:59 on 4 March
  };
  EXPECT_EQ(numbersOf(recordsOfTemplate(s, builtIn)), (Numbers{1, 2, 5}));
  EXPECT_EQ(numbersOf(recordsOfTemplate(s, custom)), (Numbers{3}));
  EXPECT_EQ(
      numbersOf(recordsOfTemplateOnDay(s, builtIn, utcDate("2026-03-05T20:00:00Z"), newYork())),
      (Numbers{1, 2}));
}

// Records of template 1 on 5 March; the template counts "current" values without a unit.
class RecordValuesOfADayTest : public ::testing::Test {
 protected:
  static QuickRecord number(int n, const char* at, double value) {
    QuickRecord r = record(n, at);
    r.inputMode = "number";
    r.numberValue = value;
    return r;
  }
  static QuickRecord mode(QuickRecord r, std::optional<std::string> inputMode) {
    r.inputMode = std::move(inputMode);
    return r;
  }

  // The records stay in snapshot_ after the call, so a test can ask for totals over the same
  // records next.
  std::vector<QuickRecord> numbersOn(std::vector<QuickRecord> records) const {
    snapshot_.records = std::move(records);
    return numberRecordsOnDay(snapshot_, quickTemplate_, day_, newYork());
  }

  // It is mutable because numbersOn is const and still replaces the records.
  mutable OrvelWidgetSnapshot snapshot_ = OrvelWidgetSnapshot::empty();
  QuickTemplate quickTemplate_ = timerTemplate();
  Date day_ = utcDate("2026-03-05T17:00:00Z");
};

TEST_F(RecordValuesOfADayTest, NumberRecordsMatchModeMeaningAndUnit) {
  auto meaning = [](QuickRecord r, const char* m) {
    r.numberMeaning = m;
    return r;
  };
  auto unit = [](QuickRecord r, const char* u) {
    r.numberUnit = u;
    return r;
  };
  // The values are powers of two, so a sum shows exactly which records went into it: 210 is 2 + 16
  // + 64 + 128, from records 1, 6, 8 and 9. An absent meaning reads as "current", an empty unit
  // equals an absent one, and a record without a mode still counts if it has a number. Infinity
  // and NaN are left out, as either would spoil the total.
  const std::vector<QuickRecord> records = {
      number(1, "2026-03-05T15:00:00Z", 2.0),
      mode(number(2, "2026-03-05T15:00:00Z", 4.0), "rating"),
      number(3, "2026-03-05T15:00:00Z", std::numeric_limits<double>::infinity()),
      number(4, "2026-03-05T15:00:00Z", std::nan("")),
      meaning(number(5, "2026-03-05T15:00:00Z", 8.0), "increment"),
      meaning(number(6, "2026-03-05T15:00:00Z", 16.0), "current"),
      unit(number(7, "2026-03-05T15:00:00Z", 32.0), "kg"),
      unit(number(8, "2026-03-05T15:00:00Z", 64.0), ""),
      mode(number(9, "2026-03-05T15:00:00Z", 128.0), std::nullopt),
      number(10, "2026-03-04T15:00:00Z", 256.0),  // the day before
  };
  EXPECT_EQ(numbersOf(numbersOn(records)), (Numbers{1, 6, 8, 9}));
  EXPECT_EQ(numberTotal(snapshot_, quickTemplate_, day_, newYork()), 210.0);

  // With the template set to "increment", the records with an absent meaning no longer match, and
  // only record 5 remains. The empty unit on the template matches its absent unit.
  quickTemplate_.numberMeaning = "increment";
  quickTemplate_.numberUnit = "";
  EXPECT_EQ(numbersOf(numbersOn(records)), (Numbers{5}));
}

TEST_F(RecordValuesOfADayTest, LatestRecordsTakeTheFirstOfEqualMoments) {
  // Records 1 and 2 share the latest moment, and the one listed first wins, giving 3.0 and not
  // 5.0. A later record added at the end then replaces it.
  snapshot_.records = {number(1, "2026-03-05T15:00:00Z", 3.0),
                       number(2, "2026-03-05T15:00:00Z", 5.0),
                       number(3, "2026-03-05T14:00:00Z", 7.0)};
  EXPECT_EQ(latestNumberValue(snapshot_, quickTemplate_, day_, newYork()), 3.0);
  snapshot_.records.push_back(number(4, "2026-03-05T16:00:00Z", 9.0));
  EXPECT_EQ(latestNumberValue(snapshot_, quickTemplate_, day_, newYork()), 9.0);

  // With no number record on the day, the total is 0.0 but the latest value is absent, so a caller
  // can tell "nothing recorded" from a recorded zero.
  snapshot_.records = {mode(record(1, "2026-03-05T15:00:00Z"), "note")};
  EXPECT_EQ(numberTotal(snapshot_, quickTemplate_, day_, newYork()), 0.0);
  EXPECT_EQ(latestNumberValue(snapshot_, quickTemplate_, day_, newYork()), std::nullopt);
}

TEST_F(RecordValuesOfADayTest, LatestRatingAndNote) {
  auto rated = [](QuickRecord r, std::optional<std::int64_t> rating,
                  std::optional<std::string> name) {
    r.rating = rating;
    r.ratingName = std::move(name);
    return r;
  };
  // `rating` and `note` are the numbers of the records expected from the two queries, and none
  // means that the query must find nothing. One record can answer both: without a mode, a rating
  // name alone makes it a rating, and it is a note as well. A record in rating mode with neither a
  // rating nor a name is not found by either query.
  struct Row {
    const char* name;
    std::vector<QuickRecord> records;
    std::optional<int> rating;
    std::optional<int> note;
  };
  const Row rows[] = {
      {"a record without a mode but with a rating name is a rating and a note",
       {rated(record(1, "2026-03-05T15:00:00Z"), std::nullopt, "Good")},
       1,
       1},
      {"a rating-mode record without a rating is none",
       {rated(mode(record(1, "2026-03-05T15:00:00Z"), "rating"), std::nullopt, std::nullopt)},
       std::nullopt,
       std::nullopt},
      {"the later rating wins, a note is only a note",
       {rated(mode(record(1, "2026-03-05T15:00:00Z"), "rating"), 3, std::nullopt),
        rated(mode(record(2, "2026-03-05T16:00:00Z"), "rating"), 4, std::nullopt),
        mode(record(3, "2026-03-05T16:30:00Z"), "note")},
       2,
       3},
      {"records of another day",
       {mode(record(1, "2026-03-06T15:00:00Z"), "note")},
       std::nullopt,
       std::nullopt},
  };
  auto numberOf = [](const std::optional<QuickRecord>& r) -> std::optional<int> {
    if (!r) return std::nullopt;
    // The id is read without a check, which holds because these rows build their records with
    // record(), and that sets an id.
    return r->id->bytes()[15] - 100;
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    snapshot_.records = row.records;
    EXPECT_EQ(numberOf(latestRatingRecord(snapshot_, quickTemplate_, day_, newYork())), row.rating);
    EXPECT_EQ(numberOf(latestNoteRecord(snapshot_, quickTemplate_, day_, newYork())), row.note);
  }
}

}  // namespace
}  // namespace orvel
