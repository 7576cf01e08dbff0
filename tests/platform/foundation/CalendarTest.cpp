/*
 * Checks calendar arithmetic in time zones whose clocks skip or repeat time, mostly through tables
 * of UTC moments. A typical row builds a Calendar from a zone and a locale, turns its strings into
 * dates with utcDate and compares the result exactly, with SCOPED_TRACE naming the row in a
 * failure. Moments that may be absent go through expectMoment, and interval rows go through
 * runIntervals. Days and longer units follow the local wall clock, while added hours count elapsed
 * time. The tests share no mutable state and can run in any order.
 */
#include <cmath>
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/Calendar.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/UtcDate.h"

namespace platform::foundation {
namespace {

using orvel::test_support::fakeEnvironment;
using orvel::test_support::utcDate;

// Nominal lengths in seconds. Rows for days with a clock change add or subtract from them, so
// neither stands for the length of every local day.
constexpr double kHour = 3600;
constexpr double kDay = platform::foundation::kSecondsPerDay;

// Moments in the tables are UTC; each comment gives the wall clock of the row's zone.
struct MomentCase {
  const char* name;
  // The expected values rest on the time zone data for this name. If a country changes its clock
  // rules, a row for a later date can need new numbers although the arithmetic is unchanged.
  const char* zone;
  const char* moment;
  const char* expected;
};

// ASSERT_TRUE leaves only this helper when there is no value, which keeps the dereferences below
// from running on an empty optional; the calling loop then goes on to its next row. The comparison
// has no tolerance, so a result a fraction of a second off fails too.
void expectMoment(const std::optional<Date>& actual, const char* expected) {
  ASSERT_TRUE(actual.has_value());
  EXPECT_EQ(*actual, utcDate(expected))
      << "got " << actual->timeIntervalSince(utcDate(expected)) << " s off";
}

TEST(Calendar, StartOfDayStartsAtMidnightOrWhereAMissingMidnightEnds) {
  // The start has to use the offset in force at midnight, not the one at the given moment. In New
  // York 2026-03-08T12:00Z is 08:00 at -4, but midnight was at -5, hence 05:00Z. Taking -4 would
  // give 04:00Z, which is 23:00 on the 7th.
  const MomentCase cases[] = {
      {"New York ordinary", "America/New_York", "2026-03-05T15:00:00Z", "2026-03-05T05:00:00Z"},
      {"New York skipped 02:00", "America/New_York", "2026-03-08T12:00:00Z",
       "2026-03-08T05:00:00Z"},
      // 02:30 EST, after 01:00-02:00 was repeated; the day began at 00:00 EDT.
      {"New York repeated 01:00", "America/New_York", "2026-11-01T07:30:00Z",
       "2026-11-01T04:00:00Z"},
      {"Berlin skipped 02:00", "Europe/Berlin", "2026-03-29T10:00:00Z", "2026-03-28T23:00:00Z"},
      // 02:30 CET, the second 02:30.
      {"Berlin repeated 02:00", "Europe/Berlin", "2026-10-25T01:30:00Z", "2026-10-24T22:00:00Z"},
      // 01:30 IST on 6 March.
      {"Kolkata after midnight", "Asia/Kolkata", "2026-03-05T20:00:00Z", "2026-03-05T18:30:00Z"},
      // 23:45 +05:45.
      {"Kathmandu late evening", "Asia/Kathmandu", "2026-03-05T18:00:00Z", "2026-03-04T18:15:00Z"},
      // Clocks went from 00:00 +05:30 to 00:15 +05:45 on 1 January 1986.
      {"Kathmandu skipped quarter hour at midnight", "Asia/Kathmandu", "1986-01-01T06:00:00Z",
       "1985-12-31T18:30:00Z"},
      // Midnight skipped: the day starts at 01:00 CDT.
      {"Havana skipped midnight", "America/Havana", "2026-03-08T12:00:00Z", "2026-03-08T05:00:00Z"},
      // 00:30 CST, the second time 00:30 came round; the day began at the first 00:00 (CDT).
      {"Havana repeated midnight", "America/Havana", "2026-11-01T05:30:00Z",
       "2026-11-01T04:00:00Z"},
      {"Santiago skipped midnight", "America/Santiago", "2026-09-06T12:00:00Z",
       "2026-09-06T04:00:00Z"},
      // 23:30 -04 on 4 April, the second 23:30 of that evening.
      {"Santiago repeated 23:00", "America/Santiago", "2026-04-05T03:30:00Z",
       "2026-04-04T03:00:00Z"},
      {"Santiago day after the repeat", "America/Santiago", "2026-04-05T12:00:00Z",
       "2026-04-05T04:00:00Z"},
      {"Sao Paulo skipped midnight", "America/Sao_Paulo", "2018-11-04T12:00:00Z",
       "2018-11-04T03:00:00Z"},
      // 23:30 -03 on 17 February, the second 23:30.
      {"Sao Paulo repeated 23:00", "America/Sao_Paulo", "2018-02-18T02:30:00Z",
       "2018-02-17T02:00:00Z"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    expectMoment(Calendar(row.zone, "en_US").startOfDay(utcDate(row.moment)), row.expected);
  }
}

TEST(Calendar, StartOfNextDayLandsOnTheNextDaysFirstMoment) {
  // Adding 86400 seconds to the day's start is not enough. In Santiago 4 April begins at 03:00Z
  // and lasts 25 hours; 24 hours later the clock reads 23:00 for the second time, still on the
  // 4th, and the 5th begins at 04:00Z.
  const MomentCase cases[] = {
      {"New York ordinary", "America/New_York", "2026-03-05T15:00:00Z", "2026-03-06T05:00:00Z"},
      {"New York into a 25-hour day", "America/New_York", "2026-11-01T12:00:00Z",
       "2026-11-02T05:00:00Z"},
      // 13:00 CST on 7 March; the 8th starts at 01:00 CDT.
      {"Havana to a skipped midnight", "America/Havana", "2026-03-07T18:00:00Z",
       "2026-03-08T05:00:00Z"},
      {"Santiago to a skipped midnight", "America/Santiago", "2026-09-05T15:00:00Z",
       "2026-09-06T04:00:00Z"},
      {"Santiago across a repeated hour", "America/Santiago", "2026-04-04T12:00:00Z",
       "2026-04-05T04:00:00Z"},
      {"Sao Paulo to a skipped midnight", "America/Sao_Paulo", "2018-11-03T15:00:00Z",
       "2018-11-04T03:00:00Z"},
      {"Kathmandu to a skipped midnight", "Asia/Kathmandu", "1985-12-31T12:00:00Z",
       "1985-12-31T18:30:00Z"},
      {"Berlin across the year", "Europe/Berlin", "2026-12-31T12:00:00Z", "2026-12-31T23:00:00Z"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    const Date moment = utcDate(row.moment);
    expectMoment(calendar.startOfNextDay(moment), row.expected);
    // The same as the start of the day of "start of day plus one day".
    const std::optional<Date> start = calendar.startOfDay(moment);
    // Both intermediate results are dereferenced afterwards, so a missing one must end the test
    // here rather than be read.
    ASSERT_TRUE(start);
    const std::optional<Date> plusOne = calendar.addingDays(*start, 1);
    ASSERT_TRUE(plusOne);
    // The last startOfDay is needed because a day may not begin at 00:00. Starting from 8 March in
    // Havana, the day begins at 01:00, and one day later is 01:00 on the 9th, an hour past that
    // day's start.
    expectMoment(calendar.startOfDay(*plusOne), row.expected);
  }
}

TEST(Calendar, AddingDaysKeepsTheWallClock) {
  struct Case {
    const char* name;
    const char* zone;
    const char* moment;
    // Signed: negative counts go back through the calendar.
    std::int64_t days;
    const char* expected;
  };
  // A wall time inside a gap moves on by the length of the gap: 02:30 read at the old offset of -5
  // is 07:30Z, which the new offset shows as 03:30. A repeated time resolves to its first
  // occurrence, except that zero days must return the moment itself. Resolving the second 01:30
  // (06:30Z) again by its wall clock would jump back to 05:30Z. The 0.25 s fraction is exact in
  // binary, so it can be compared without a tolerance.
  const Case cases[] = {
      // 09:00 EST to 09:00 EDT, across the month and the clock change.
      {"New York thirty days", "America/New_York", "2026-03-05T14:00:00Z", 30,
       "2026-04-04T13:00:00Z"},
      // 02:30 EST on 7 March; 02:30 does not exist on the 8th and becomes 03:30 EDT.
      {"New York into the gap", "America/New_York", "2026-03-07T07:30:00Z", 1,
       "2026-03-08T07:30:00Z"},
      // 01:30 EDT; 01:30 on 1 November comes twice and the first (EDT) is taken.
      {"New York into the repeat", "America/New_York", "2026-10-31T05:30:00Z", 1,
       "2026-11-01T05:30:00Z"},
      // From the second 01:30 (EST) the wall clock 01:30 carries on either way.
      {"New York from the repeat forward", "America/New_York", "2026-11-01T06:30:00Z", 1,
       "2026-11-02T06:30:00Z"},
      {"New York from the repeat back", "America/New_York", "2026-11-01T06:30:00Z", -1,
       "2026-10-31T05:30:00Z"},
      {"New York zero days from the repeat", "America/New_York", "2026-11-01T06:30:00Z", 0,
       "2026-11-01T06:30:00Z"},
      // 02:30 CET to 03:30 CEST.
      {"Berlin into the gap", "Europe/Berlin", "2026-03-28T01:30:00Z", 1, "2026-03-29T01:30:00Z"},
      {"Berlin across the year", "Europe/Berlin", "2026-12-31T12:00:00Z", 1,
       "2027-01-01T12:00:00Z"},
      {"Berlin keeps the fraction", "Europe/Berlin", "2026-03-05T10:00:00.25Z", 1,
       "2026-03-06T10:00:00.25Z"},
      {"Kolkata leap day", "Asia/Kolkata", "2024-02-28T06:30:00Z", 1, "2024-02-29T06:30:00Z"},
      {"Kathmandu across February", "Asia/Kathmandu", "2026-01-31T04:15:00Z", 29,
       "2026-03-01T04:15:00Z"},
      // 00:30 CST on 7 March; 00:30 is skipped on the 8th and becomes 01:30 CDT.
      {"Havana into the skipped midnight", "America/Havana", "2026-03-07T05:30:00Z", 1,
       "2026-03-08T05:30:00Z"},
      // 00:30 CDT on 31 October to the first 00:30 of 1 November (CDT).
      {"Havana into the repeated midnight", "America/Havana", "2026-10-31T04:30:00Z", 1,
       "2026-11-01T04:30:00Z"},
      {"Santiago into the skipped midnight", "America/Santiago", "2026-09-05T04:30:00Z", 1,
       "2026-09-06T04:30:00Z"},
      // 23:30 -03 on 3 April to the first 23:30 of 4 April (-03).
      {"Santiago into the repeated hour", "America/Santiago", "2026-04-04T02:30:00Z", 1,
       "2026-04-05T02:30:00Z"},
      {"Sao Paulo into the skipped midnight", "America/Sao_Paulo", "2018-11-03T03:30:00Z", 1,
       "2018-11-04T03:30:00Z"},
      {"Sao Paulo back over the repeat", "America/Sao_Paulo", "2018-02-19T12:00:00Z", -7,
       "2018-02-12T11:00:00Z"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    expectMoment(Calendar(row.zone, "en_US").addingDays(utcDate(row.moment), row.days),
                 row.expected);
  }
}

// The month moves first and the day is then cut to the length of the target month: 31 January 2024
// plus one month is 29 February. The time of day, including its fraction, is kept. A time that the
// target day skips moves on past the gap, as with added days.
TEST(Calendar, AddingMonthsKeepsTheWallClockAndClampsTheDay) {
  struct Case {
    const char* name;
    const char* zone;
    const char* moment;
    std::int64_t months;
    const char* expected;
  };
  // The Shanghai month starts catch arithmetic done on the UTC date. 2026-11-30T16:00Z is 1
  // December there, so a month back is 1 November, or 31 October 16:00Z; stepping the UTC date
  // would give 30 October. In the last row years count through 0, so December of year 0 comes
  // right before January of year 1.
  const Case cases[] = {
      // 1 December 00:00 in Shanghai, a month either way.
      {"month start back", "Asia/Shanghai", "2026-11-30T16:00:00Z", -1, "2026-10-31T16:00:00Z"},
      {"month start forward", "Asia/Shanghai", "2026-11-30T16:00:00Z", 1, "2026-12-31T16:00:00Z"},
      {"across the year back", "Asia/Shanghai", "2026-01-15T02:00:00Z", -1, "2025-12-15T02:00:00Z"},
      {"thirteen months", "Asia/Shanghai", "2026-01-15T02:00:00Z", 13, "2027-02-15T02:00:00Z"},
      {"31 March to 28 February", "UTC", "2026-03-31T10:00:00Z", -1, "2026-02-28T10:00:00Z"},
      {"31 January to the leap day", "UTC", "2024-01-31T10:00:00Z", 1, "2024-02-29T10:00:00Z"},
      {"31 May to 30 June", "UTC", "2026-05-31T23:59:59.5Z", 1, "2026-06-30T23:59:59.5Z"},
      // 12:00 EST in February to 12:00 EDT in March: the wall clock stays.
      {"New York over the change", "America/New_York", "2026-02-20T17:00:00Z", 1,
       "2026-03-20T16:00:00Z"},
      // 02:30 EST on 8 February; 02:30 does not exist on 8 March and becomes 03:30 EDT.
      {"New York into the gap", "America/New_York", "2026-02-08T07:30:00Z", 1,
       "2026-03-08T07:30:00Z"},
      {"zero months", "America/New_York", "2026-02-08T07:30:00Z", 0, "2026-02-08T07:30:00Z"},
      {"year 1 back to year 0", "UTC", "0001-01-10T00:00:00Z", -1, "0000-12-10T00:00:00Z"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    expectMoment(Calendar(row.zone, "en_US").addingMonths(utcDate(row.moment), row.months),
                 row.expected);
  }
}

TEST(Calendar, OutOfRangeArithmeticGivesNone) {
  const Calendar calendar("Europe/Berlin", "de_DE");
  const Date moment = utcDate("2026-03-05T12:00:00Z");
  // The two extremes of the type check that adding or scaling a count cannot overflow. kMin also
  // has no positive counterpart, so code that negates a count to go backwards must not meet it
  // unchecked.
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // The smaller counts fit easily in 64 bits but still have to be refused: 1,000,000,000 days is
  // about 2.7 million years and -50,000,000 days about 137,000 years back. The supported range of
  // dates is therefore much narrower than the integer type.
  for (std::int64_t days : {kMax, kMin, std::int64_t{1'000'000'000}, std::int64_t{-50'000'000}}) {
    SCOPED_TRACE(days);
    EXPECT_FALSE(calendar.addingDays(moment, days));
  }
  for (std::int64_t hours : {kMax, kMin, std::int64_t{1'000'000'000'000}}) {
    SCOPED_TRACE(hours);
    EXPECT_FALSE(calendar.addingHours(moment, hours));
  }
  // 1,300,000 months is about 108,000 years, refused in both directions.
  for (std::int64_t months : {kMax, kMin, std::int64_t{1'300'000}, std::int64_t{-1'300'000}}) {
    SCOPED_TRACE(months);
    EXPECT_FALSE(calendar.addingMonths(moment, months));
  }
  const Date notFinite(std::numeric_limits<double>::quiet_NaN());
  const Date infinite(std::numeric_limits<double>::infinity());
  // Three different ways to be unusable. NaN compares false with everything, so a test such as
  // "below the minimum or above the maximum" lets it through. Infinity and 1e300 do compare, but
  // converting either to a 64-bit integer is undefined, so the range has to be checked before any
  // conversion.
  for (Date bad : {notFinite, infinite, Date(1e300)}) {
    EXPECT_FALSE(calendar.startOfDay(bad));
    EXPECT_FALSE(calendar.startOfNextDay(bad));
    EXPECT_FALSE(calendar.addingDays(bad, 1));
    EXPECT_FALSE(calendar.addingMonths(bad, 1));
    EXPECT_FALSE(calendar.addingHours(bad, 1));
    // The hour itself is valid, so the refusal can only come from the date.
    EXPECT_FALSE(calendar.settingHour(4, bad));
    EXPECT_FALSE(calendar.dateInterval(CalendarUnit::hour, bad));
    EXPECT_FALSE(calendar.dateInterval(CalendarUnit::month, bad));
    EXPECT_FALSE(calendar.daysInMonth(bad));
    // There is no empty optional here: a date that cannot be read gives default components, and a
    // caller has to compare with DateComponents{} to notice.
    EXPECT_EQ(calendar.dateComponents(bad), DateComponents{});
    // A bad date has no local day, so it is not on the same day even as itself. Comparing two
    // empty start-of-day results directly would give true, since empty optionals are equal.
    EXPECT_FALSE(calendar.isSameDay(bad, bad));
  }
}

TEST(Calendar, AddingHoursCountsElapsedTime) {
  const Calendar calendar("America/New_York", "en_US");
  // 01:30 EST; an hour later the clock reads 03:30 EDT.
  expectMoment(calendar.addingHours(utcDate("2026-03-08T06:30:00Z"), 1), "2026-03-08T07:30:00Z");
  expectMoment(calendar.addingHours(utcDate("2026-03-08T06:30:00Z"), -1), "2026-03-08T05:30:00Z");
  // From the first 01:30 (EDT) one elapsed hour leads to the second 01:30 (EST): the clock reads
  // the same but the moment differs.
  expectMoment(calendar.addingHours(utcDate("2026-11-01T05:30:00Z"), 1), "2026-11-01T06:30:00Z");
  // 48 hours across the repeated hour end at 00:30 EST on 3 November, an hour earlier on the clock
  // than the 01:30 at the start. Adding two days instead would keep 01:30 and give 06:30Z.
  expectMoment(calendar.addingHours(utcDate("2026-11-01T05:30:00Z"), 48), "2026-11-03T05:30:00Z");
}

// The date argument only selects the local day; its own time is dropped, minutes included. In
// Kathmandu 06:00Z is 11:45, and setting hour 4 gives 04:00 that day, 22:15Z on the UTC day
// before. The result can thus lie before the argument.
TEST(Calendar, SettingAnHourTakesTheNextExistingTimeAndTheFirstOfARepeat) {
  struct Case {
    const char* name;
    const char* zone;
    const char* day;
    std::int64_t hour;
    const char* expected;
  };
  // The hour is a clock reading, not a count from the start of the day. On 6 September Santiago's
  // day begins at 01:00 (04:00Z), so 04:00 is 07:00Z, three hours later; counting four hours from
  // the start would give 08:00Z, which is 05:00.
  const Case cases[] = {
      // 22:00 EST on 4 March: the hour is set on the 4th.
      {"New York local day", "America/New_York", "2026-03-05T03:00:00Z", 4, "2026-03-04T09:00:00Z"},
      {"New York skipped 02:00 gives 03:00", "America/New_York", "2026-03-08T15:00:00Z", 2,
       "2026-03-08T07:00:00Z"},
      {"New York repeated 01:00 gives the first", "America/New_York", "2026-11-01T15:00:00Z", 1,
       "2026-11-01T05:00:00Z"},
      {"Berlin skipped 02:00 gives 03:00", "Europe/Berlin", "2026-03-29T10:00:00Z", 2,
       "2026-03-29T01:00:00Z"},
      {"Berlin repeated 02:00 gives the first", "Europe/Berlin", "2026-10-25T10:00:00Z", 2,
       "2026-10-25T00:00:00Z"},
      {"Kolkata", "Asia/Kolkata", "2026-03-05T06:00:00Z", 8, "2026-03-05T02:30:00Z"},
      {"Kathmandu", "Asia/Kathmandu", "2026-03-05T06:00:00Z", 4, "2026-03-04T22:15:00Z"},
      {"Havana skipped midnight gives 01:00", "America/Havana", "2026-03-08T12:00:00Z", 0,
       "2026-03-08T05:00:00Z"},
      {"Havana repeated midnight gives the first", "America/Havana", "2026-11-01T12:00:00Z", 0,
       "2026-11-01T04:00:00Z"},
      {"Santiago repeated 23:00 gives the first", "America/Santiago", "2026-04-04T12:00:00Z", 23,
       "2026-04-05T02:00:00Z"},
      {"Santiago after the skipped midnight", "America/Santiago", "2026-09-06T12:00:00Z", 4,
       "2026-09-06T07:00:00Z"},
      {"Sao Paulo repeated 23:00 gives the first", "America/Sao_Paulo", "2018-02-17T12:00:00Z", 23,
       "2018-02-18T01:00:00Z"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    expectMoment(Calendar(row.zone, "en_US").settingHour(row.hour, utcDate(row.day)), row.expected);
  }
  const Calendar calendar("Europe/Berlin", "de_DE");
  // Hours outside 0 to 23 are refused, not carried over: 24 does not mean the next midnight, nor
  // -1 the evening before.
  EXPECT_FALSE(calendar.settingHour(24, utcDate("2026-03-05T12:00:00Z")));
  EXPECT_FALSE(calendar.settingHour(-1, utcDate("2026-03-05T12:00:00Z")));
}

// One row for runIntervals: the calendar settings, a moment inside the interval, and the interval
// expected around it.
struct IntervalCase {
  const char* name;
  const char* zone;
  const char* locale;
  std::int64_t firstWeekday;  // 0: the locale's
  const char* moment;
  const char* start;
  // Elapsed seconds between the two ends, so a clock change inside the interval makes it shorter
  // or longer than its nominal length.
  double duration;
};

// Runs every row of one table against a single calendar unit. Each calling test supplies its own
// table, so the checks on an interval's shape are written once.
void runIntervals(CalendarUnit unit, const std::vector<IntervalCase>& cases) {
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A row's 0 lies outside the weekday numbers 1 to 7 and leaves the locale's first weekday in
    // place, so the call needs no condition.
    const Calendar calendar = Calendar(row.zone, row.locale).withFirstWeekday(row.firstWeekday);
    const Date moment = utcDate(row.moment);
    const std::optional<DateInterval> interval = calendar.dateInterval(unit, moment);
    // Returns from this function, so the later rows of the same table are skipped when an interval
    // is missing. The calling test itself continues after the call.
    ASSERT_TRUE(interval);
    EXPECT_EQ(interval->start, utcDate(row.start));
    EXPECT_EQ(interval->duration, row.duration);
    // Intervals are half open: the start belongs to the interval and the end already belongs to
    // the next one. Neighbouring hours, days or weeks therefore meet without sharing a moment.
    EXPECT_LE(interval->start, moment);
    EXPECT_LT(moment, interval->end());
  }
}

TEST(Calendar, HourIntervalFollowsTheLocalHour) {
  // Cutting the UTC time to a full hour fails for offsets with odd minutes: 04:10Z in Kolkata is
  // 09:40, whose hour begins at 09:00, or 03:30Z, not at 04:00Z. The repeated 01:00 in New York
  // counts as two separate hours of 3600 s, not one of 7200 s. The 2700 s in the last row are the
  // 45 minutes from 00:15 to 01:00.
  runIntervals(CalendarUnit::hour,
               {
                   {"Berlin", "Europe/Berlin", "de_DE", 0, "2026-07-01T12:34:56Z",
                    "2026-07-01T12:00:00Z", kHour},
                   // 09:40 IST.
                   {"Kolkata half hour offset", "Asia/Kolkata", "en_IN", 0, "2026-03-05T04:10:00Z",
                    "2026-03-05T03:30:00Z", kHour},
                   // 10:25 +05:45.
                   {"Kathmandu quarter hour offset", "Asia/Kathmandu", "en_US", 0,
                    "2026-03-05T04:40:00Z", "2026-03-05T04:15:00Z", kHour},
                   {"New York first 01:00", "America/New_York", "en_US", 0, "2026-11-01T05:30:00Z",
                    "2026-11-01T05:00:00Z", kHour},
                   {"New York second 01:00", "America/New_York", "en_US", 0, "2026-11-01T06:30:00Z",
                    "2026-11-01T06:00:00Z", kHour},
                   {"New York after the gap", "America/New_York", "en_US", 0,
                    "2026-03-08T07:15:00Z", "2026-03-08T07:00:00Z", kHour},
                   // At midnight 1986 the clocks went from 00:00 +05:30 to 00:15 +05:45: the last
                   // hour of 1985 is whole, the first of 1986 three quarters.
                   {"Kathmandu before a quarter hour change", "Asia/Kathmandu", "en_US", 0,
                    "1985-12-31T18:20:00Z", "1985-12-31T17:30:00Z", kHour},
                   {"Kathmandu after a quarter hour change", "Asia/Kathmandu", "en_US", 0,
                    "1985-12-31T18:35:00Z", "1985-12-31T18:30:00Z", 2700},
               });
}

TEST(Calendar, DayIntervalRunsFromStartToNextStart) {
  // The length is the distance between two starts of day. A day that skips an hour lasts 82800 s
  // and one that repeats an hour 90000 s, whether the change falls at midnight or later.
  // Kathmandu's first day of 1986 lost only a quarter of an hour, hence 86400 - 900 = 85500 s.
  runIntervals(CalendarUnit::day,
               {
                   {"Kolkata", "Asia/Kolkata", "en_IN", 0, "2026-03-05T12:00:00Z",
                    "2026-03-04T18:30:00Z", kDay},
                   {"New York 23 hours", "America/New_York", "en_US", 0, "2026-03-08T12:00:00Z",
                    "2026-03-08T05:00:00Z", kDay - kHour},
                   {"Berlin 25 hours", "Europe/Berlin", "de_DE", 0, "2026-10-25T01:30:00Z",
                    "2026-10-24T22:00:00Z", kDay + kHour},
                   {"Havana from 01:00", "America/Havana", "es_CU", 0, "2026-03-08T12:00:00Z",
                    "2026-03-08T05:00:00Z", kDay - kHour},
                   {"Havana second 00:30", "America/Havana", "es_CU", 0, "2026-11-01T05:30:00Z",
                    "2026-11-01T04:00:00Z", kDay + kHour},
                   {"Santiago repeated 23:00", "America/Santiago", "es_CL", 0,
                    "2026-04-05T03:30:00Z", "2026-04-04T03:00:00Z", kDay + kHour},
                   {"Sao Paulo from 01:00", "America/Sao_Paulo", "pt_BR", 0, "2018-11-04T12:00:00Z",
                    "2018-11-04T03:00:00Z", kDay - kHour},
                   {"Kathmandu 1986", "Asia/Kathmandu", "en_US", 0, "1986-01-01T06:00:00Z",
                    "1985-12-31T18:30:00Z", kDay - 900},
               });
}

TEST(Calendar, WeekIntervalStartsOnTheFirstWeekday) {
  constexpr double kWeek = 7 * kDay;
  // With weekdays numbered from Sunday = 1, the start lies (weekday - first + 7) % 7 days back.
  // Sunday 8 March with Monday weeks gives (1 - 2 + 7) % 7 = 6, so 2 March. Wednesday 9 September
  // with Saturday weeks gives (4 - 7 + 7) % 7 = 4, so 5 September. The Santiago row also shows
  // that an explicit first weekday replaces the one from the locale.
  runIntervals(CalendarUnit::weekOfYear,
               {
                   // Wednesday 11 March; the week of Sunday 8 March loses an hour.
                   {"New York Sunday weeks", "America/New_York", "en_US", 0, "2026-03-11T15:00:00Z",
                    "2026-03-08T05:00:00Z", kWeek - kHour},
                   // Sunday 8 March belongs to the week of Monday 2 March.
                   {"New York Monday weeks", "America/New_York", "en_US", 2, "2026-03-08T15:00:00Z",
                    "2026-03-02T05:00:00Z", kWeek - kHour},
                   // Sunday 25 October closes the week of Monday 19 October, an hour longer.
                   {"Berlin Monday weeks", "Europe/Berlin", "de_DE", 0, "2026-10-25T12:00:00Z",
                    "2026-10-18T22:00:00Z", kWeek + kHour},
                   {"Havana week starting at 01:00", "America/Havana", "en_US", 0,
                    "2026-03-10T12:00:00Z", "2026-03-08T05:00:00Z", kWeek - kHour},
                   // Saturday weeks: Wednesday 9 September is in the week of Saturday 5 September.
                   {"Santiago Saturday weeks", "America/Santiago", "es_CL", 7,
                    "2026-09-09T12:00:00Z", "2026-09-05T04:00:00Z", kWeek - kHour},
                   {"Kathmandu", "Asia/Kathmandu", "en_US", 0, "2026-03-05T04:40:00Z",
                    "2026-02-28T18:15:00Z", kWeek},
                   {"Sao Paulo", "America/Sao_Paulo", "pt_BR", 0, "2018-11-07T12:00:00Z",
                    "2018-11-04T03:00:00Z", kWeek - kHour},
               });
}

TEST(Calendar, MonthIntervalAndDaysInMonth) {
  // The month is the local one: 23:30Z on 31 December is already January in Berlin, so the
  // interval starts at 23:00Z that day and covers January's 31 days. One clock change in a month
  // shifts its length by an hour, as for Santiago's September with 30 * 86400 - 3600 = 2588400 s.
  runIntervals(CalendarUnit::month,
               {
                   {"Havana March", "America/Havana", "es_CU", 0, "2026-03-20T12:00:00Z",
                    "2026-03-01T05:00:00Z", 31 * kDay - kHour},
                   {"Santiago September", "America/Santiago", "es_CL", 0, "2026-09-06T12:00:00Z",
                    "2026-09-01T04:00:00Z", 30 * kDay - kHour},
                   {"Sao Paulo November", "America/Sao_Paulo", "pt_BR", 0, "2018-11-15T12:00:00Z",
                    "2018-11-01T03:00:00Z", 30 * kDay - kHour},
                   {"Kolkata leap February", "Asia/Kolkata", "en_IN", 0, "2024-02-10T12:00:00Z",
                    "2024-01-31T18:30:00Z", 29 * kDay},
                   // 00:30 on 1 January 2027 in Berlin.
                   {"Berlin new year", "Europe/Berlin", "de_DE", 0, "2026-12-31T23:30:00Z",
                    "2026-12-31T23:00:00Z", 31 * kDay},
                   {"New York November", "America/New_York", "en_US", 0, "2026-11-30T12:00:00Z",
                    "2026-11-01T04:00:00Z", 30 * kDay + kHour},
               });

  struct Case {
    const char* name;
    const char* zone;
    const char* moment;
    std::int64_t days;
  };
  // The number of days cannot be taken from the month's duration: Santiago's September lasts about
  // 29.96 times 86400 s, which would be cut to 29. The April and May rows use the same UTC moment
  // and differ only by zone.
  const Case cases[] = {
      {"leap February", "Asia/Kolkata", "2024-02-10T12:00:00Z", 29},
      {"February", "Asia/Kathmandu", "2026-02-10T12:00:00Z", 28},
      // 19:00 EDT on 30 April.
      {"April in New York", "America/New_York", "2026-04-30T23:00:00Z", 30},
      // 01:00 CEST on 1 May.
      {"May in Berlin", "Europe/Berlin", "2026-04-30T23:00:00Z", 31},
      {"September with a skipped midnight", "America/Santiago", "2026-09-06T12:00:00Z", 30},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Calendar(row.zone, "en_US").daysInMonth(utcDate(row.moment)), row.days);
  }
}

TEST(Calendar, ComponentsAreReadOnTheWallClock) {
  struct Case {
    const char* name;
    const char* zone;
    const char* moment;
    DateComponents expected;
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday, whatever the locale's first weekday. The
  // first two rows share one moment: in Berlin it is Friday (6), 1 January 2027, and in New York
  // still Thursday (5), 31 December 2026. Both the date and the weekday must come from the local
  // day.
  const Case cases[] = {
      {"Berlin already in the new year",
       "Europe/Berlin",
       "2026-12-31T23:30:00Z",
       {.year = 2027, .month = 1, .day = 1, .weekday = 6, .hour = 0, .minute = 30}},
      {"New York still in the old year",
       "America/New_York",
       "2026-12-31T23:30:00Z",
       {.year = 2026, .month = 12, .day = 31, .weekday = 5, .hour = 18, .minute = 30}},
      {"Kathmandu",
       "Asia/Kathmandu",
       "2026-03-05T04:40:00Z",
       {.year = 2026, .month = 3, .day = 5, .weekday = 5, .hour = 10, .minute = 25}},
      {"Kolkata",
       "Asia/Kolkata",
       "2026-03-05T20:00:00Z",
       {.year = 2026, .month = 3, .day = 6, .weekday = 6, .hour = 1, .minute = 30}},
      {"New York second 01:30",
       "America/New_York",
       "2026-11-01T06:30:00Z",
       {.year = 2026, .month = 11, .day = 1, .weekday = 1, .hour = 1, .minute = 30}},
      {"Havana first moment of a day without midnight",
       "America/Havana",
       "2026-03-08T05:00:00Z",
       {.year = 2026, .month = 3, .day = 8, .weekday = 1, .hour = 1, .minute = 0}},
      {"Santiago second 23:30",
       "America/Santiago",
       "2026-04-05T03:30:00Z",
       {.year = 2026, .month = 4, .day = 4, .weekday = 7, .hour = 23, .minute = 30}},
      {"Sao Paulo",
       "America/Sao_Paulo",
       "2018-11-04T03:00:00Z",
       {.year = 2018, .month = 11, .day = 4, .weekday = 1, .hour = 1, .minute = 0}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, "en_US");
    const Date moment = utcDate(row.moment);
    EXPECT_EQ(calendar.dateComponents(moment), row.expected);
    // Reading a single component must agree with reading them all at once. Weekday and minute are
    // the samples because a zone can change both: 04:40Z in Kathmandu has minute 25, not 40.
    EXPECT_EQ(calendar.component(CalendarComponent::weekday, moment), row.expected.weekday);
    EXPECT_EQ(calendar.component(CalendarComponent::minute, moment), row.expected.minute);
  }
}

TEST(Calendar, DateFromComponentsResolvesWallTimes) {
  struct Case {
    const char* name;
    const char* zone;
    std::int64_t year, month, day, hour, minute;
    const char* expected;  // nullptr: none
  };
  // Skipped and repeated times resolve as they do when days are added: 02:30 in the Berlin gap
  // becomes 03:30 CEST (01:30Z), and the repeated 02:30 is the earlier one (00:30Z). Fields that
  // name no real date or time are refused, neither carried over nor clamped, so 29 February 2026
  // becomes neither 1 March nor 28 February. The huge year must be refused without overflowing.
  const Case cases[] = {
      {"Kathmandu", "Asia/Kathmandu", 2026, 3, 5, 10, 25, "2026-03-05T04:40:00Z"},
      {"Havana skipped midnight", "America/Havana", 2026, 3, 8, 0, 0, "2026-03-08T05:00:00Z"},
      {"Berlin skipped 02:30", "Europe/Berlin", 2026, 3, 29, 2, 30, "2026-03-29T01:30:00Z"},
      {"Berlin repeated 02:30", "Europe/Berlin", 2026, 10, 25, 2, 30, "2026-10-25T00:30:00Z"},
      {"leap day", "Asia/Kolkata", 2024, 2, 29, 0, 0, "2024-02-28T18:30:00Z"},
      {"no 29 February", "Asia/Kolkata", 2026, 2, 29, 0, 0, nullptr},
      {"month 13", "Asia/Kolkata", 2026, 13, 1, 0, 0, nullptr},
      {"month 0", "Asia/Kolkata", 2026, 0, 1, 0, 0, nullptr},
      {"hour 24", "Asia/Kolkata", 2026, 3, 1, 24, 0, nullptr},
      {"minute 60", "Asia/Kolkata", 2026, 3, 1, 0, 60, nullptr},
      {"huge year", "Asia/Kolkata", std::numeric_limits<std::int64_t>::max(), 1, 1, 0, 0, nullptr},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::optional<Date> date =
        Calendar(row.zone, "en_US")
            .dateFromComponents(row.year, row.month, row.day, row.hour, row.minute);
    // Refused rows need their own branch because expectMoment insists on a value and parses its
    // second argument.
    if (row.expected == nullptr) {
      EXPECT_FALSE(date);
    } else {
      expectMoment(date, row.expected);
    }
  }
}

TEST(Calendar, SameDayComparesLocalDays) {
  struct Case {
    const char* name;
    const char* zone;
    const char* a;
    const char* b;
    bool same;
  };
  // Neither the elapsed time nor the UTC date decides the answer. In the first row one second
  // separates two New York days although both moments fall on 5 March in UTC. In the second,
  // moments almost 24 hours apart share a local day while their UTC dates differ.
  const Case cases[] = {
      {"New York either side of midnight", "America/New_York", "2026-03-05T04:59:59Z",
       "2026-03-05T05:00:00Z", false},
      {"New York same evening", "America/New_York", "2026-03-05T05:00:00Z", "2026-03-06T04:59:59Z",
       true},
      {"Havana day without midnight", "America/Havana", "2026-03-08T05:00:00Z",
       "2026-03-09T03:59:00Z", true},
      {"Santiago both 23:30s", "America/Santiago", "2026-04-05T02:30:00Z", "2026-04-05T03:30:00Z",
       true},
      {"Santiago after the second 23:59", "America/Santiago", "2026-04-05T03:30:00Z",
       "2026-04-05T04:00:00Z", false},
      {"Kathmandu quarter hour", "Asia/Kathmandu", "2026-03-05T18:14:00Z", "2026-03-05T18:15:00Z",
       false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Calendar(row.zone, "en_US").isSameDay(utcDate(row.a), utcDate(row.b)), row.same);
  }
}

TEST(Calendar, FirstWeekdayComesFromTheRegion) {
  struct Case {
    const char* locale;
    std::int64_t firstWeekday;
  };
  // Not every row has a region to go by: "de" alone still gives Monday (2), while the empty name
  // and "12" give Sunday (1). A hyphen works like an underscore.
  const Case cases[] = {{"en_US", 1}, {"de_DE", 2}, {"en_GB", 2}, {"pt_BR", 1}, {"fa_IR", 7},
                        {"de", 2},    {"en-US", 1}, {"", 1},      {"12", 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.locale);
    // The zone stays in Berlin for every row, so en_US giving Sunday shows that the zone has no
    // say in the first weekday.
    const Calendar calendar("Europe/Berlin", row.locale);
    EXPECT_EQ(calendar.firstWeekday(), row.firstWeekday);
    // Numbers outside 1 to 7 are ignored and the locale's value stays. The interval tables depend
    // on this when they pass 0.
    for (std::int64_t outside : {std::int64_t{0}, std::int64_t{8}, std::int64_t{-3}}) {
      EXPECT_EQ(calendar.withFirstWeekday(outside).firstWeekday(), row.firstWeekday);
    }
    EXPECT_EQ(calendar.withFirstWeekday(4).firstWeekday(), 4);
    // withFirstWeekday returns a changed copy and leaves its calendar alone; the copy must keep
    // the locale.
    EXPECT_EQ(calendar.withFirstWeekday(4).localeId(), calendar.localeId());
  }
}

TEST(Calendar, CurrentReadsZoneAndLocaleFromTheGivenEnvironment) {
  using Variables = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Variables variables;
    const char* zone;
    const char* locale;
  };
  // LC_ALL comes before LC_TIME, which comes before LANG, and an empty variable passes to the
  // next. The encoding and the "@" part are dropped, so "pt_BR.UTF-8@euro" becomes pt_BR. C,
  // POSIX, a malformed name or no setting at all end as en_US_POSIX. For TZ a leading colon or the
  // zoneinfo folder is stripped, and an empty or unknown zone becomes UTC.
  const Case cases[] = {
      {"plain", {{"TZ", "Europe/Berlin"}, {"LANG", "de_DE.UTF-8"}}, "Europe/Berlin", "de_DE"},
      {"LC_ALL wins",
       {{"TZ", ":America/Havana"},
        {"LC_ALL", "fr_FR.UTF-8"},
        {"LC_TIME", "pt_BR"},
        {"LANG", "de_DE"}},
       "America/Havana",
       "fr_FR"},
      {"empty LC_ALL passes to LC_TIME",
       {{"TZ", "Asia/Kathmandu"}, {"LC_ALL", ""}, {"LC_TIME", "pt_BR.UTF-8@euro"}},
       "Asia/Kathmandu",
       "pt_BR"},
      {"zone database path",
       {{"TZ", "/usr/share/zoneinfo/Asia/Kolkata"}, {"LANG", "C.UTF-8"}},
       "Asia/Kolkata",
       "en_US_POSIX"},
      {"empty TZ is UTC", {{"TZ", ""}, {"LANG", "POSIX"}}, "UTC", "en_US_POSIX"},
      {"unknown zone is UTC", {{"TZ", "Mars/Olympus_Mons"}}, "UTC", "en_US_POSIX"},
      {"no locale name", {{"TZ", "UTC"}, {"LANG", "../../etc/passwd"}}, "UTC", "en_US_POSIX"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The variables come in through a lookup function, so the process environment is neither read
    // for these values nor changed. Each row sets TZ, which keeps the result independent of the
    // machine's own zone.
    const Calendar calendar = Calendar::current(fakeEnvironment(row.variables));
    EXPECT_EQ(calendar.timeZoneId(), row.zone);
    EXPECT_EQ(calendar.localeId(), row.locale);
  }
}

TEST(Calendar, WeekdaySymbolsStartOnSunday) {
  const Calendar english("America/New_York", "en_US");
  EXPECT_EQ(english.shortStandaloneWeekdaySymbols(),
            (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  // The list begins with Sunday even when weeks start on Monday, so the name for a weekday number
  // n is always at index n - 1. Code that shows weeks has to rotate the list by firstWeekday
  // itself.
  EXPECT_EQ(english.withFirstWeekday(2).veryShortWeekdaySymbols(),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
  EXPECT_EQ(Calendar("Europe/Berlin", "de_DE").shortStandaloneWeekdaySymbols(),
            (std::vector<std::string>{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}));
}

TEST(Calendar, CopiesAreSafeToUseFromSeveralThreads) {
  const Calendar calendar("America/Santiago", "es_CL");
  const Date moment = utcDate("2026-09-05T15:00:00Z");
  const Date expected = utcDate("2026-09-06T04:00:00Z");
  std::vector<std::thread> threads;
  // One counter per thread. Separate elements of a vector<int> can be written at the same time
  // without a data race, as long as the vector is not resized while the threads run. That would
  // not hold for vector<bool>, whose elements share storage.
  std::vector<int> failures(4, 0);
  for (std::size_t t = 0; t < failures.size(); ++t) {
    // The counter index is captured by value because the loop goes on changing t while the threads
    // run. Each thread also gets its own copy of the calendar, made on the main thread, and sees
    // the original by reference.
    threads.emplace_back([&, t, copy = calendar] {
      for (int i = 0; i < 200; ++i) {
        // Even rounds use the calendar shared by all four threads and odd rounds the thread's own
        // copy, so both ways of use overlap in time.
        const Calendar& used = (i % 2 == 0) ? calendar : copy;
        // A missing result also differs from the expected date and is counted. Mismatches are only
        // counted here, and the single check on them runs on the main thread.
        if (used.startOfNextDay(moment) != expected) ++failures[t];
      }
    });
  }
  // All threads must be joined before failures is read and before the locals they hold by
  // reference go away. Destroying a thread that is still joinable would end the program.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace platform::foundation
