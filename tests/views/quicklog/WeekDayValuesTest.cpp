/*
 * Checks what a week view shows for each day: the seven day starts from `weekDays`, the heat
 * level, the short cell text, the longer day summary and the plain value. A `Week` puts one
 * template and its records into a snapshot and hands out the `WeekContext` that the value
 * functions take along with the template and a day. Most of the tests are tables whose rows build
 * their own `Week`, so no row can affect another. Days are taken in Berlin unless a test passes
 * its own calendar, and the entry and the clock both start at Thursday noon UTC. The last two
 * tests check the number formatting on its own.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WeekTestSupport.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickLogNumberText.h"
#include "views/quicklog/WeekDayValues.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::ManualClock;
using test_support::utcDate;
using Record = OrvelWidgetSnapshot::QuickRecord;
using Template = OrvelWidgetSnapshot::QuickTemplate;

// The en_US week starts on Sunday, so the Monday start expected here cannot simply come from the
// locale.
const Calendar kBerlin("Europe/Berlin", "en_US");
// Thursday 5 March 2026, 13:00 in Berlin; its week runs from Monday 2 to Sunday 8 March.
const Date kThursday = utcDate("2026-03-05T12:00:00Z");

// Noon in Berlin on the given day of March 2026.
Date marchNoon(int day) { return kBerlin.dateFromComponents(2026, 3, day, 12).value(); }

// One template's week: the entry at Thursday noon over the template and the given records.
struct Week {
  Template quickTemplate;
  // `entry.date` places the week and today, while `clock` measures a running timer. They start at
  // the same moment but can be moved separately, which the running timer test relies on.
  OrvelWidgetEntry entry;
  ManualClock clock{kThursday};

  Week(Template t, std::vector<Record> records,
       std::optional<OrvelWidgetSnapshot::RunningTimer> timer = std::nullopt)
      : quickTemplate(std::move(t)) {
    // The snapshot is filled first and then frozen behind a pointer to const. A test that needs
    // other content has to copy it, change the copy and set a new pointer.
    OrvelWidgetSnapshot snapshot;
    snapshot.templates = {quickTemplate};
    snapshot.records = std::move(records);
    snapshot.runningTimer = std::move(timer);
    entry.date = kThursday;
    entry.snapshot = std::make_shared<const OrvelWidgetSnapshot>(std::move(snapshot));
  }

  // Built afresh on each call, so changes made to the entry or the clock between calls are seen.
  // The calendar can be replaced to test another zone or locale.
  [[nodiscard]] WeekContext context(const Calendar& calendar = kBerlin) const {
    return WeekContext{.entry = entry, .calendar = calendar, .clock = clock};
  }
  // Asks at noon, not at the start of the day, so the value functions have to work out the day's
  // borders from a moment inside it.
  [[nodiscard]] std::optional<double> level(int marchDay) const {
    return heatLevel(quickTemplate, marchNoon(marchDay), context());
  }
};

TEST(WeekDaysTest, TheWeekRunsFromMondayToSundayWhateverTheLocalesFirstWeekday) {
  struct Row {
    const char* name;
    const char* zone;
    const char* locale;
    const char* moment;
    const char* monday;
    const char* sunday;
  } rows[] = {
      {"a Thursday, Sunday-first locale", "Europe/Berlin", "en_US", "2026-03-05T12:00:00Z",
       "2026-03-01T23:00:00Z", "2026-03-07T23:00:00Z"},
      {"a Thursday, Monday-first locale", "Europe/Berlin", "de_DE", "2026-03-05T12:00:00Z",
       "2026-03-01T23:00:00Z", "2026-03-07T23:00:00Z"},
      {"a Sunday goes back six days", "Europe/Berlin", "en_US", "2026-03-08T22:59:00Z",
       "2026-03-01T23:00:00Z", "2026-03-07T23:00:00Z"},
      {"a Monday stays", "Europe/Berlin", "en_US", "2026-03-01T23:00:00Z", "2026-03-01T23:00:00Z",
       "2026-03-07T23:00:00Z"},
      {"clocks go forward on Friday: Saturday and Sunday start an hour earlier in UTC",
       "Asia/Jerusalem", "he_IL", "2026-03-25T10:00:00Z", "2026-03-22T22:00:00Z",
       "2026-03-28T21:00:00Z"},
      {"Sunday's midnight is skipped: the day starts at 01:00", "America/Santiago", "es_CL",
       "2026-09-06T12:00:00Z", "2026-08-31T04:00:00Z", "2026-09-06T04:00:00Z"},
  };
  for (const Row& row : rows) {
    // The Sunday row is 23:59 local time, the last minute of the week, and the Monday row is
    // exactly midnight, its first moment. In Jerusalem the six days from Monday to Sunday last 143
    // hours instead of 144, so stepping by 24 hours would miss the later midnights.
    SCOPED_TRACE(row.name);
    const Calendar calendar(row.zone, row.locale);
    const WeekDays days = weekDays(utcDate(row.moment), calendar);
    // Stops before the optionals are read if either end of the week could not be placed.
    ASSERT_TRUE(days.front() && days.back());
    EXPECT_EQ(*days.front(), utcDate(row.monday));
    EXPECT_EQ(*days.back(), utcDate(row.sunday));
    for (std::size_t i = 0; i < days.size(); ++i) {
      ASSERT_TRUE(days[i]);
      // Holds for the skipped midnight in Santiago too, where the day's first moment is 01:00.
      EXPECT_EQ(calendar.startOfDay(*days[i]), days[i]);
      // The calendar counts weekdays from Sunday as 1. Monday, index 0, gives 2; Saturday, index
      // 5, gives 7; Sunday, index 6, wraps round to (6 + 1) % 7 + 1 = 1.
      EXPECT_EQ(calendar.component(platform::foundation::CalendarComponent::weekday, *days[i]),
                static_cast<std::int64_t>((i + 1) % 7 + 1));
    }
  }
}

TEST(WeekDaysTest, AMomentTheCalendarCannotPlaceKeepsSevenBlankColumns) {
  // A date this far out has no calendar day. The result still has its seven places, all empty, so
  // the columns stay in line.
  const WeekDays days = weekDays(Date(1e300), kBerlin);
  for (const auto& day : days) EXPECT_EQ(day, std::nullopt);
}

TEST(WeekDayValuesTest, ARecordLateOnTheDayAfterAClockChangeCountsOnItsOwnDay) {
  const Calendar jerusalem("Asia/Jerusalem", "en_US");
  Template counter = test_support::weekTemplate('1', "oneTap");
  // 23:30 on Saturday 28 March in Jerusalem, the day after clocks went forward.
  Week week(counter, {test_support::countRecord('1', utcDate("2026-03-28T20:30:00Z"))});
  // Moves the entry to Sunday 29 March, into the week of the record, since `Week` starts it on 5
  // March.
  week.entry.date = utcDate("2026-03-29T10:00:00Z");
  const WeekDays days = weekDays(week.entry.date, jerusalem);
  std::vector<std::optional<std::string>> texts;
  for (const auto& day : days)
    texts.push_back(cellValueText(counter, *day, week.context(jerusalem)));
  // Index 5 is Saturday. The record's 20:30 UTC is 23:30 there after the change to summer time,
  // half an hour before Sunday.
  const std::vector<std::optional<std::string>> expected{
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "1", std::nullopt};
  EXPECT_EQ(texts, expected);
}

TEST(WeekDayValuesTest, LevelsPerInputMode) {
  const Template timer = test_support::weekTemplate('1', "timer");
  const Template latest = test_support::numberTemplate('2', std::nullopt);
  const Template increment = test_support::numberTemplate('3', "increment");
  const Template oneTap = test_support::weekTemplate('4', "oneTap");
  const Template note = test_support::weekTemplate('5', "note");
  const Template rating = test_support::weekTemplate('6', "rating");
  const auto timed = [](int day, std::int64_t seconds) {
    return test_support::timerRecord('1', marchNoon(day), seconds);
  };
  // Takes the template's digit, so it serves the one-tap and the note template alike.
  const auto counted = [](char t, int day) { return test_support::countRecord(t, marchNoon(day)); };
  // Turns a count record into a rating. Leaving out the goodness tests the way in which the rating
  // itself, out of five, supplies the value.
  const auto rated = [](int day, std::optional<double> goodness, std::optional<std::int64_t> r) {
    Record record = test_support::countRecord('6', marchNoon(day));
    record.inputMode = "rating";
    record.ratingGoodness = goodness;
    record.rating = r;
    return record;
  };
  // Its record is not among these: a timer without `recordID` would claim every record without
  // an `id`.
  OrvelWidgetSnapshot::RunningTimer running{.templateID = timer.id,
                                            .recordID = test_support::uuidOfDigit('a'),
                                            .startedAt = kThursday - 10};
  // Levels compare a day with the rest of its week, and 0.4, 0.64 and 1.0 are the lowest, middle
  // and top ones seen here. A value with nothing to compare to differs by mode: a lone timer or
  // latest number is in the middle, a lone increment total at the top, and one single tap at the
  // bottom. In the row with a future record, Saturday's 6000 seconds must be left out: within 600
  // to 1200 Thursday is the top, while within 600 to 6000 it would be close to the bottom.
  struct Row {
    const char* name;
    Week week;
    int day;
    std::optional<double> expected;
  } rows[] = {
      {"a single timer value", Week(timer, {timed(3, 600)}), 3, 0.64},
      {"a single latest number", Week(latest, {test_support::numberRecord('2', marchNoon(4), 7)}),
       4, 0.64},
      {"a single increment total above 0",
       Week(increment, {test_support::numberRecord('3', marchNoon(4), 7, "increment")}), 4, 1.0},
      {"one one-tap record alone", Week(oneTap, {counted('4', 2)}), 2, 0.4},
      {"two notes alone", Week(note, {counted('5', 2), counted('5', 2)}), 2, 0.64},
      {"one-taps 1, 2, 3: the middle",
       Week(oneTap, {counted('4', 2), counted('4', 3), counted('4', 3), counted('4', 4),
                     counted('4', 4), counted('4', 4)}),
       3, 0.64},
      {"one-taps 1, 2, 3: the top",
       Week(oneTap, {counted('4', 2), counted('4', 3), counted('4', 3), counted('4', 4),
                     counted('4', 4), counted('4', 4)}),
       4, 1.0},
      {"a best rating after a lower one",
       Week(rating, {rated(2, 0.5, 2), rated(4, std::nullopt, 5)}), 4, 1.0},
      {"a best rating alone", Week(rating, {rated(4, std::nullopt, 5)}), 4, 0.64},
      {"a middle rating alone reaches only the lowest level", Week(rating, {rated(4, 0.5, 3)}), 4,
       0.4},
      {"a running timer today without seconds", Week(timer, {}, running), 5, 1.0},
      {"a running timer changes nothing on other days", Week(timer, {timed(3, 600)}, running), 3,
       0.64},
      {"a day without a value", Week(timer, {timed(3, 600)}), 4, std::nullopt},
      {"a future record does not widen the range",
       Week(timer, {timed(2, 600), timed(5, 1200), timed(7, 6000)}), 5, 1.0},
      {"the lowest day of the week so far", Week(timer, {timed(2, 600), timed(5, 1200)}), 2, 0.4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<double> level = row.week.level(row.day);
    // Compares presence first, so that a missing level fails here and is not read below.
    ASSERT_EQ(level.has_value(), row.expected.has_value());
    if (level) {
      EXPECT_NEAR(*level, *row.expected, 1e-12);
    }
  }
}

TEST(WeekDayValuesTest, TimerTextsAtTheirThresholds) {
  const Template timer = test_support::weekTemplate('1', "timer");
  struct Row {
    std::int64_t seconds;
    std::optional<std::string> cell;
    std::optional<std::string> summary;
  } rows[] = {
      {0, std::nullopt, std::nullopt},
      {30, "1m", "30 seconds"},
      {59, "1m", "59 seconds"},
      {60, "1m", "1 minute"},
      {3599, "59m", "59 minutes, 59 seconds"},
      {3600, "1h", "1 hour"},
      {3725, "1h", "1 hour, 2 minutes, 5 seconds"},
      {5400, "1.5h", "1 hour, 30 minutes"},
      {35999, "10h", "9 hours, 59 minutes, 59 seconds"},
      {36000, "10h", "10 hours"},
      {99000, "27h", "27 hours, 30 minutes"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    const Week week(timer, {test_support::timerRecord('1', marchNoon(3), row.seconds)});
    EXPECT_EQ(cellValueText(timer, marchNoon(3), week.context()), row.cell);
    EXPECT_EQ(daySummary(timer, marchNoon(3), week.context()), row.summary);
  }
  const Week german(timer, {test_support::timerRecord('1', marchNoon(3), 5400)});
  // The decimal mark follows the locale of the context's calendar.
  EXPECT_EQ(cellValueText(timer, marchNoon(3), german.context(Calendar("Europe/Berlin", "de_DE"))),
            "1,5h");
}

TEST(WeekDayValuesTest, ARunningTimerCountsUpToTheClock) {
  const Template timer = test_support::weekTemplate('1', "timer");
  // The record itself holds 0 seconds, so the time shown below comes from the timer alone.
  Week week(timer, {test_support::timerRecord('1', marchNoon(5), 0)},
            OrvelWidgetSnapshot::RunningTimer{.templateID = timer.id,
                                              .recordID = test_support::uuidOfDigit('a'),
                                              .startedAt = kThursday - 90});
  // The timer fills the record named by its `recordID`.
  auto snapshot = *week.entry.snapshot;
  // Must equal the timer's `recordID`, or the timer would not belong to this record.
  snapshot.records.front().id = test_support::uuidOfDigit('a');
  snapshot.records.front().timeIntervals.emplace();
  week.entry.snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot);
  EXPECT_EQ(cellValueText(timer, marchNoon(5), week.context()), "1m");
  // Only the clock moves, not the entry: 90 seconds before noon plus 3600 after it make 3690,
  // which is 1 hour, 1 minute and 30 seconds.
  week.clock.setNow(kThursday + 3600);
  EXPECT_EQ(daySummary(timer, marchNoon(5), week.context()), "1 hour, 1 minute, 30 seconds");
}

TEST(WeekDayValuesTest, NumberRatingAndCountTexts) {
  const Template latest = test_support::numberTemplate('2', std::nullopt, "  kg\n");
  const Template increment = test_support::numberTemplate('3', "increment", "ml");
  const Template rating = test_support::weekTemplate('6', "rating");
  const Template oneTap = test_support::weekTemplate('4', "oneTap");
  const auto rated = [](std::optional<std::string> name, std::optional<std::int64_t> r) {
    Record record = test_support::countRecord('6', marchNoon(3));
    record.inputMode = "rating";
    record.ratingName = std::move(name);
    record.rating = r;
    return record;
  };
  // Created with an ordinary number that is then replaced by infinity. Such a record must leave
  // both texts and the value empty, as if the day had no number.
  Record infinite = test_support::numberRecord('2', marchNoon(3), 0, std::nullopt, "  kg\n");
  infinite.numberValue = std::numeric_limits<double>::infinity();
  struct Row {
    const char* name;
    Week week;
    std::optional<std::string> cell;
    std::optional<std::string> summary;
    std::optional<double> value;
  } rows[] = {
      {"latest number",
       Week(latest, {test_support::numberRecord('2', marchNoon(3), 2.5, std::nullopt, "  kg\n")}),
       "2.5", "2.5 kg", 2.5},
      {"the latest of two numbers",
       Week(latest,
            {test_support::numberRecord('2', marchNoon(3) + 60, 80.26, std::nullopt, "  kg\n"),
             test_support::numberRecord('2', marchNoon(3), 81, std::nullopt, "  kg\n")}),
       "80.3", "80.26 kg", 80.26},
      {"increment total in compact notation",
       Week(increment, {test_support::numberRecord('3', marchNoon(3), 1000, "increment", "ml"),
                        test_support::numberRecord('3', marchNoon(3), 234, "increment", "ml")}),
       "1.23K", "1234 ml", 1234},
      {"a number that is not finite is no number", Week(latest, {infinite}), std::nullopt,
       std::nullopt, std::nullopt},
      {"a rating's name", Week(rating, {rated("Great", 4)}), "Great", "Great", 0.8},
      {"a rating without a name", Week(rating, {rated(std::nullopt, 4)}), "4/5", "4/5", 0.8},
      {"a rating's name alone has no value", Week(rating, {rated("Meh", std::nullopt)}), "Meh",
       "Meh", std::nullopt},
      {"a one-tap count",
       Week(oneTap, {test_support::countRecord('4', marchNoon(3)),
                     test_support::countRecord('4', marchNoon(3) + 5),
                     test_support::countRecord('4', marchNoon(3) + 9)}),
       "3", "3", 3},
      {"no records", Week(oneTap, {}), std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WeekContext context = row.week.context();
    EXPECT_EQ(cellValueText(row.week.quickTemplate, marchNoon(3), context), row.cell);
    EXPECT_EQ(daySummary(row.week.quickTemplate, marchNoon(3), context), row.summary);
    // The value is compared exactly, unrounded: 80.26 here against "80.3" in the cell.
    EXPECT_EQ(dayValue(row.week.quickTemplate, marchNoon(3), context), row.value);
  }
}

TEST(WeekDayValuesTest, CompactNumbers) {
  struct Row {
    double value;
    const char* expected;
  } rows[] = {{1234, "1.23K"}, {2.5, "2.5"}, {999, "999"}, {1'250'000, "1.25M"}, {-1500, "-1.5K"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(compactNumberText(row.value, kBerlin), row.expected);
  }
}

TEST(QuickLogNumberTextTest, DigitsWithoutGroupingAndTheTrimmedUnit) {
  struct Row {
    const char* name;
    std::optional<std::string> unit;
    double value;
    const char* locale;
    const char* expected;
  } rows[] = {
      {"whole value above a thousand", std::nullopt, 12345, "en_US", "12345"},
      {"ten fraction digits keep eight", std::nullopt, 1.0123456789, "en_US", "1.01234568"},
      {"unit trimmed", "  kg\n", 2.5, "en_US", "2.5 kg"},
      {"unit of spaces adds nothing", "   ", 2.5, "en_US", "2.5"},
      {"empty unit adds nothing", "", 3, "en_US", "3"},
      {"unit with spaces around a word", " \u00a0fl oz\t", 8, "en_US", "8 fl oz"},
      {"German decimal separator", "kg", 2.5, "de_DE", "2,5 kg"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(quickLogNumberText(row.unit, row.value, Calendar("Europe/Berlin", row.locale)),
              row.expected);
  }
}

}  // namespace
}  // namespace orvel
