/*
 * Checks how moments become calendar days, month grids and day strings, and how the lunar and
 * holiday switches get their defaults. Day results depend on the calendar's time zone, so the same
 * moment is tried in several zones. The switches go through a chain of sources: a stored value,
 * the snapshot, then the language preferences, which come from a literal list or a fake
 * environment. Invalid dates are covered as well and must give an empty result.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ledger/CalendarDays.h"
#include "tests/ledger/LedgerTestSupport.h"
#include "tests/support/FakeEnvironment.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using test_support::fakeEnvironment;
using test_support::utcDate;

TEST(CalendarDays, DayKeysFollowTheCalendarsTimeZone) {
  struct Row {
    const char* name;
    // A date rather than text, because the last row needs a NaN date, which no timestamp could
    // express.
    Date date;
    const char* zone;
    std::optional<std::string> expected;
  };
  // 20:00Z on 31 December is 15:00 in New York but 05:00 on 1 January in Tokyo, so year, month and
  // day all change with the zone. Padding the year to four digits keeps the keys at a fixed width,
  // so they sort as text in date order.
  const Row rows[] = {
      {"a plain day", utcDate("2026-03-05T12:00:00Z"), "Europe/Berlin", "2026-03-05"},
      {"late on 31 December, still the old year", utcDate("2026-12-31T20:00:00Z"),
       "America/New_York", "2026-12-31"},
      {"the same moment, already the new year", utcDate("2026-12-31T20:00:00Z"), "Asia/Tokyo",
       "2027-01-01"},
      {"a year below 1000 keeps four digits",
       *Calendar("UTC", "en_US").dateFromComponents(987, 6, 1, 12), "UTC", "0987-06-01"},
      {"no components: no day", Date(std::nan("")), "UTC", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(calendarDayKey(row.date, Calendar(row.zone, "en_US")), row.expected);
  }
}

// Lists left out stay empty, which lets a row test one source at a time: languages first, then the
// bundle, then the locale.
LanguagePreferences speaking(std::vector<std::string> languages,
                             std::vector<std::string> bundle = {}, std::string locale = {}) {
  return {.preferredLanguages = std::move(languages),
          .bundleLocalizations = std::move(bundle),
          .localeIdentifier = std::move(locale)};
}

// The first language alone decides, so Chinese in second place after English changes nothing.
// Holidays need more than Chinese: Taiwan, Hong Kong and Macao turn them off, and the region
// outweighs the script, as zh-Hans-HK shows. The bundle can stand in for an empty list in both
// answers, while the locale affects just the lunar one.
TEST(CalendarDays, LanguageDefaults) {
  struct Row {
    const char* name;
    LanguagePreferences languages;
    bool chinese;
    bool holidays;
  };
  const Row rows[] = {
      {"simplified, mainland", speaking({"zh-Hans-CN"}), true, true},
      {"plain zh", speaking({"zh"}), true, true},
      {"traditional script in Taiwan", speaking({"zh-Hant-TW"}), true, false},
      {"Taiwan", speaking({"zh-TW"}), true, false},
      {"Hong Kong", speaking({"zh-HK"}), true, false},
      {"Macao", speaking({"zh-MO"}), true, false},
      {"simplified script in Hong Kong", speaking({"zh-Hans-HK"}), true, false},
      {"upper case", speaking({"ZH-CN"}), true, true},
      {"English", speaking({"en-US", "zh-Hans-CN"}), false, false},
      {"the bundle's localization when the list is empty", speaking({}, {"zh-Hans"}), true, true},
      {"the locale only for the lunar line", speaking({}, {}, "zh_CN"), true, false},
      {"nothing at all", speaking({}), false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(prefersChineseLanguage(row.languages), row.chinese);
    // An empty snapshot and no stored value leave both switches undecided, so the answer has to
    // come from the language.
    const OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    EXPECT_EQ(resolvedShowsLunarCalendar(snapshot, std::nullopt, row.languages), row.chinese);
    EXPECT_EQ(resolvedShowsStatutoryHolidays(snapshot, std::nullopt, row.languages), row.holidays);
  }
}

TEST(CalendarDays, LanguageDefaultsFromTheEnvironment) {
  struct Row {
    const char* name;
    std::map<std::string, std::string> environment;
    bool chinese;
    bool holidays;
  };
  // LANG=zh_CN.UTF-8 alone turns holidays on. With LANGUAGE=zh_HK added they go off, which proves
  // that LANGUAGE is read first. The encoding suffix must not hide the region.
  const Row rows[] = {
      {"zh_TW.UTF-8", {{"LANG", "zh_TW.UTF-8"}}, true, false},
      {"zh_CN.UTF-8", {{"LANG", "zh_CN.UTF-8"}}, true, true},
      {"zh_HK.UTF-8 after a language list",
       {{"LANGUAGE", "zh_HK"}, {"LANG", "zh_CN.UTF-8"}},
       true,
       false},
      {"de_DE.UTF-8", {{"LANG", "de_DE.UTF-8"}}, false, false},
      {"C: the bundle's English", {{"LANG", "C"}}, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto languages = LanguagePreferences::current(fakeEnvironment(row.environment));
    EXPECT_EQ(prefersChineseLanguage(languages), row.chinese);
    EXPECT_EQ(resolvedShowsStatutoryHolidays(OrvelWidgetSnapshot::empty(), std::nullopt, languages),
              row.holidays);
  }
}

// The stored switch wins, then the snapshot, then the language.
TEST(CalendarDays, SwitchesPreferTheStoredBoolean) {
  struct Row {
    const char* name;
    // Three states are needed: a stored false is a decision and must beat the snapshot, while an
    // empty value passes the question on.
    std::optional<bool> stored;
    std::optional<bool> snapshotSays;
    bool chinese;
    bool expected;
  };
  const Row rows[] = {
      {"stored false over the snapshot's true", false, true, true, false},
      {"stored true over the snapshot's false", true, false, false, true},
      {"nothing stored: the snapshot", std::nullopt, true, false, true},
      {"nothing at all: the language", std::nullopt, std::nullopt, true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    snapshot.showsLunarCalendar = row.snapshotSays;
    snapshot.showsStatutoryHolidays = row.snapshotSays;
    // In the first three rows the language would give the opposite of the expected value, so a
    // wrong order of sources cannot pass unnoticed.
    const auto languages = speaking({row.chinese ? "zh-Hans-CN" : "en-US"});
    EXPECT_EQ(resolvedShowsLunarCalendar(snapshot, row.stored, languages), row.expected);
    EXPECT_EQ(resolvedShowsStatutoryHolidays(snapshot, row.stored, languages), row.expected);
  }
}

// Leading blanks are (weekday of the 1st - first weekday + 7) % 7, with Sunday as 1. 1 February
// 2026 is a Sunday: from Sunday that gives 0, from Monday (1 - 2 + 7) % 7 = 6. Trailing blanks
// fill the last week: 6 + 28 = 34 needs 1 more, 6 + 31 = 37 needs 5.
TEST(CalendarDays, MonthGrids) {
  struct Row {
    const char* name;
    const char* zone;
    std::int64_t firstWeekday;
    const char* date;
    std::size_t leading;
    std::size_t days;
    std::size_t trailing;
  };
  const Row rows[] = {
      {"February 2026 from Sunday", "UTC", 1, "2026-02-14T12:00:00Z", 0, 28, 0},
      {"February 2026 from Monday", "UTC", 2, "2026-02-14T12:00:00Z", 6, 28, 1},
      {"August 2026 (31 days from a Saturday) from Sunday", "UTC", 1, "2026-08-31T23:00:00Z", 6, 31,
       5},
      {"March 2026 across the clock change, from Monday", "America/New_York", 2,
       "2026-03-20T12:00:00Z", 6, 31, 5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Calendar calendar = Calendar(row.zone, "en_US").withFirstWeekday(row.firstWeekday);
    const auto cells = monthGridCells(utcDate(row.date), calendar);
    // Fatal on a mismatch, since the loop's bounds for leading, day and trailing cells assume this
    // size.
    ASSERT_EQ(cells.size(), row.leading + row.days + row.trailing);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(i);
      const bool isDay = i >= row.leading && i < row.leading + row.days;
      ASSERT_EQ(cells[i].has_value(), isDay);
      // Blank cells hold no date, so the checks below must not dereference them.
      if (!isDay) continue;
      // Each cell is the start of its day, numbered in order.
      EXPECT_EQ(calendar.startOfDay(*cells[i]), cells[i]);
      // In the March row index 14 is 9 March, the day after the 23-hour day. Stepping by 24 hours
      // from 1 March would land at 01:00 there and fail the check for the start of the day.
      EXPECT_EQ(calendar.component(platform::foundation::CalendarComponent::day, *cells[i]),
                static_cast<std::int64_t>(i - row.leading + 1));
    }
  }
  // An invalid date gives no cells at all, not a grid of blanks.
  EXPECT_TRUE(monthGridCells(Date(std::nan("")), Calendar("UTC", "en_US")).empty());
}

// These locales could bring other digits, the Buddhist year 2569 or a Japanese era year. The
// output must remain Gregorian with plain digits, and just the calendar's time zone may change it:
// the same moment is 06:30 on the 5th in Los Angeles and 04:30 on the 6th in Kiritimati.
TEST(CalendarDays, DayFormatterIgnoresTheUsersLocale) {
  // 23:30 on 5 March 2026 in Tokyo.
  const Date lateEvening = utcDate("2026-03-05T14:30:00Z");
  for (const char* locale : {"en_US", "ar_SA", "th_TH", "ja_JP@calendar=japanese"}) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(makeDayFormatter(Calendar("Asia/Tokyo", locale)).string(lateEvening), "2026-03-05");
  }
  EXPECT_EQ(makeDayFormatter(Calendar("America/Los_Angeles", "en_US")).string(lateEvening),
            "2026-03-05");
  EXPECT_EQ(makeDayFormatter(Calendar("Pacific/Kiritimati", "en_US")).string(lateEvening),
            "2026-03-06");
}

}  // namespace
}  // namespace orvel
