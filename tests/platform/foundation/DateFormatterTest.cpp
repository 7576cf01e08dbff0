/*
 * Checks the texts of date formatters built from fixed patterns, locale skeletons, the short time
 * style and the POSIX day, and the language list read from environment variables. Tables pair a
 * UTC moment with a zone and locale, which reach the formatter through its calendar. A second
 * group works through one shared table via formatterOf, asking for the same formats again in
 * different orders and from several threads, so that wrong sharing shows up as a wrong text.
 * Thread bodies count mismatches in their own slot, and the counts are read after all joins.
 */
#include <limits>
#include <map>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/PreferredLanguages.h"
#include "tests/support/FakeEnvironment.h"
#include "tests/support/UtcDate.h"

namespace platform::foundation {
namespace {

using orvel::test_support::fakeEnvironment;
using orvel::test_support::utcDate;

TEST(DateFormatter, FixedPatternsWriteTheWallClockOfTheCalendarsZone) {
  struct Case {
    const char* name;
    const char* zone;
    const char* locale;
    const char* pattern;
    const char* moment;
    const char* expected;
  };
  // Several rows sit on zone changes. Berlin leaves summer time that night, so 00:30Z at +02:00
  // and 01:30Z at +01:00 both read 02:30. Santiago and Havana jump from 00:00 to 01:00, so the
  // first moment of the day reads 01:00. In Sao Paulo 02:30Z at -03:00 is 23:30 of the day before.
  const Case cases[] = {
      {"evening before in New York", "America/New_York", "en_US", "M/d", "2026-03-05T04:30:00Z",
       "3/4"},
      {"midnight in New York", "America/New_York", "en_US", "M/d", "2026-03-31T04:00:00Z", "3/31"},
      {"Berlin first 02:30", "Europe/Berlin", "de_DE", "HH:mm", "2026-10-25T00:30:00Z", "02:30"},
      {"Berlin second 02:30", "Europe/Berlin", "de_DE", "HH:mm", "2026-10-25T01:30:00Z", "02:30"},
      {"Kathmandu", "Asia/Kathmandu", "en_US", "HH:mm", "2026-03-05T04:40:00Z", "10:25"},
      {"Kolkata", "Asia/Kolkata", "en_IN", "M/d HH:mm", "2026-03-05T18:45:00Z", "3/6 00:15"},
      {"Santiago after a skipped midnight", "America/Santiago", "es_CL", "M/d HH:mm",
       "2026-09-06T04:00:00Z", "9/6 01:00"},
      {"Havana after a skipped midnight", "America/Havana", "es_CU", "M/d HH:mm",
       "2026-03-08T05:00:00Z", "3/8 01:00"},
      {"Sao Paulo", "America/Sao_Paulo", "pt_BR", "M/d HH:mm", "2018-02-18T02:30:00Z",
       "2/17 23:30"},
      // A locale whose own calendar is not Gregorian still counts Gregorian years.
      {"Thai locale", "Asia/Kolkata", "th_TH", "yyyy-M-d", "2026-03-05T12:00:00Z", "2026-3-5"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const DateFormatter formatter =
        DateFormatter::withPattern(row.pattern, Calendar(row.zone, row.locale));
    EXPECT_EQ(formatter.string(utcDate(row.moment)), row.expected);
    EXPECT_EQ(formatter.pattern(), row.pattern);
  }
}

TEST(DateFormatter, SkeletonsTakeTheLocalesOrderAndWords) {
  struct Case {
    const char* locale;
    const char* skeleton;
    const char* expected;
  };
  // Thursday 5 March 2026, 10:00 in New York and 16:00 in Berlin.
  const Case cases[] = {
      {"en_US", "EEEE", "Thursday"},
      {"en_US", "EEE", "Thu"},
      {"en_US", "EEEEE", "T"},
      {"en_US", "MMMMd", "March 5"},
      {"en_US", "MMMd", "Mar 5"},
      {"en_US", "yMMM", "Mar 2026"},
      {"de_DE", "EEEE", "Donnerstag"},
      {"de_DE", "MMMMd", "5. M\u00e4rz"},
      {"de_DE", "yMMM", "M\u00e4rz 2026"},
      {"zh_CN", "MMMd", "3\u67085\u65e5"},
  };
  const Date moment = utcDate("2026-03-05T15:00:00Z");
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.locale) + " " + row.skeleton);
    // string_view makes this a comparison of text; == on two char pointers would compare
    // addresses. zh_CN shares the Berlin zone with de_DE, where the day is still 5 March.
    const char* zone =
        std::string_view(row.locale) == "en_US" ? "America/New_York" : "Europe/Berlin";
    EXPECT_EQ(DateFormatter::withSkeleton(row.skeleton, Calendar(zone, row.locale)).string(moment),
              row.expected);
  }
}

TEST(DateFormatter, ShortTimeFollowsTheLocale) {
  const Date moment = utcDate("2026-03-05T15:00:00Z");
  // The gap before AM is U+202F, a narrow no-break space, so an ordinary space here would not
  // match.
  EXPECT_EQ(DateFormatter::shortTime(Calendar("America/New_York", "en_US")).string(moment),
            "10:00\u202fAM");
  EXPECT_EQ(DateFormatter::shortTime(Calendar("Europe/Berlin", "de_DE")).string(moment), "16:00");
  EXPECT_EQ(DateFormatter::shortTime(Calendar("Asia/Kathmandu", "en_GB")).string(moment), "20:45");
}

TEST(DateFormatter, PosixDayIsTheSameTextInEveryLocale) {
  struct Case {
    const char* name;
    const char* zone;
    const char* locale;
    const char* moment;
    const char* expected;
  };
  // Moments close to midnight make the zone decide the day: 04:59Z in New York is 23:59 on 31
  // December, while 23:30Z in Berlin is 00:30 on 1 January. Some locales bring other calendars or
  // digits, none of which may show in the text.
  const Case cases[] = {
      // 23:30 IST on 5 March.
      {"Thai locale late evening", "Asia/Kolkata", "th_TH", "2026-03-05T18:00:00Z", "2026-03-05"},
      // 00:05 +05:45 on 6 March; Arabic digits are not used.
      {"Arabic locale after midnight", "Asia/Kathmandu", "ar_EG", "2026-03-05T18:20:00Z",
       "2026-03-06"},
      {"Japanese calendar", "America/New_York", "ja_JP@calendar=japanese", "2026-01-01T04:59:00Z",
       "2025-12-31"},
      {"Persian locale in the new year", "Europe/Berlin", "fa_IR", "2026-12-31T23:30:00Z",
       "2027-01-01"},
      {"day without midnight", "America/Havana", "en_US", "2026-03-08T05:00:00Z", "2026-03-08"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const DateFormatter formatter = DateFormatter::posixDay(Calendar(row.zone, row.locale));
    EXPECT_EQ(formatter.string(utcDate(row.moment)), row.expected);
    EXPECT_EQ(formatter.pattern(), "yyyy-MM-dd");
  }
}

TEST(DateFormatter, MomentsThatAreNotFiniteWriteNothing) {
  const DateFormatter formatter = DateFormatter::posixDay(Calendar("UTC", "en_US"));
  // A moment with no calendar day gives an empty string rather than a made-up date.
  EXPECT_EQ(formatter.string(Date(std::numeric_limits<double>::quiet_NaN())), "");
  EXPECT_EQ(formatter.string(Date(std::numeric_limits<double>::infinity())), "");
}

TEST(DateFormatter, OneFormatterServesSeveralThreads) {
  const DateFormatter formatter =
      DateFormatter::withPattern("M/d HH:mm", Calendar("America/Santiago", "es_CL"));
  const Date moment = utcDate("2026-09-06T04:00:00Z");
  // One int per thread: different elements of this vector may be written at once without a lock,
  // which would not hold for vector<bool>.
  std::vector<int> failures(4, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < failures.size(); ++t) {
    threads.emplace_back([&, t, copy = formatter] {
      for (int i = 0; i < 200; ++i) {
        const DateFormatter& used = (i % 2 == 0) ? formatter : copy;
        if (used.string(moment) != "9/6 01:00") ++failures[t];
      }
    });
  }
  // Joining comes before the counts are read, and before formatter, which the threads hold by
  // reference, goes away.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

// Formatters of one pattern, locale and zone share their ICU format; these cases differ in one
// of them at a time, more of them than the process keeps, so that a format shared by the wrong
// formatters, or one dropped while in use, writes a wrong text.
struct SharedFormatCase {
  const char* zone;
  const char* locale;
  enum class Kind { pattern, skeleton, shortTime, posixDay } kind;
  // Holds a skeleton for Kind::skeleton, and is empty for shortTime and posixDay, which take no
  // pattern.
  const char* pattern;
  const char* expected;
};

// 2026-03-05T15:00:00Z: Thursday, 10:00 in New York, 16:00 in Berlin, 20:45 in Kathmandu,
// 23:00 in Shanghai, 00:00 on Friday in Tokyo.
const SharedFormatCase kSharedFormatCases[] = {
    {"America/New_York", "en_US", SharedFormatCase::Kind::pattern, "HH:mm", "10:00"},
    {"Europe/Berlin", "en_US", SharedFormatCase::Kind::pattern, "HH:mm", "16:00"},
    {"Asia/Kathmandu", "en_US", SharedFormatCase::Kind::pattern, "HH:mm", "20:45"},
    {"Asia/Shanghai", "en_US", SharedFormatCase::Kind::pattern, "HH:mm", "23:00"},
    {"Asia/Tokyo", "en_US", SharedFormatCase::Kind::pattern, "HH:mm", "00:00"},
    {"Asia/Tokyo", "en_US", SharedFormatCase::Kind::pattern, "M/d HH:mm", "3/6 00:00"},
    {"Asia/Shanghai", "en_US", SharedFormatCase::Kind::pattern, "M/d HH:mm", "3/5 23:00"},
    {"Asia/Shanghai", "en_US", SharedFormatCase::Kind::pattern, "M/d", "3/5"},
    {"Asia/Tokyo", "en_US", SharedFormatCase::Kind::pattern, "M/d", "3/6"},
    {"Europe/Berlin", "en_US", SharedFormatCase::Kind::pattern, "EEEE", "Thursday"},
    {"Europe/Berlin", "de_DE", SharedFormatCase::Kind::pattern, "EEEE", "Donnerstag"},
    {"Europe/Berlin", "fr_FR", SharedFormatCase::Kind::pattern, "EEEE", "jeudi"},
    {"Asia/Tokyo", "de_DE", SharedFormatCase::Kind::pattern, "EEEE", "Freitag"},
    {"Europe/Berlin", "en_US", SharedFormatCase::Kind::skeleton, "MMMMd", "March 5"},
    {"Europe/Berlin", "de_DE", SharedFormatCase::Kind::skeleton, "MMMMd", "5. M\u00e4rz"},
    {"Asia/Tokyo", "de_DE", SharedFormatCase::Kind::skeleton, "MMMMd", "6. M\u00e4rz"},
    {"Europe/Berlin", "fr_FR", SharedFormatCase::Kind::skeleton, "MMMMd", "5 mars"},
    {"Europe/Berlin", "de_DE", SharedFormatCase::Kind::skeleton, "yMMM", "M\u00e4rz 2026"},
    {"Europe/Berlin", "en_US", SharedFormatCase::Kind::shortTime, "", "4:00\u202fPM"},
    {"America/New_York", "en_US", SharedFormatCase::Kind::shortTime, "", "10:00\u202fAM"},
    {"Europe/Berlin", "de_DE", SharedFormatCase::Kind::shortTime, "", "16:00"},
    {"Asia/Tokyo", "en_US", SharedFormatCase::Kind::posixDay, "", "2026-03-06"},
    {"Asia/Tokyo", "th_TH", SharedFormatCase::Kind::posixDay, "", "2026-03-06"},
    {"America/New_York", "ar_EG", SharedFormatCase::Kind::posixDay, "", "2026-03-05"},
};

// Builds a new Calendar and formatter on each call, so a repeated row goes through the factory
// again instead of reusing an object. The tests below rely on this to ask again for formats made
// earlier.
DateFormatter formatterOf(const SharedFormatCase& row) {
  const Calendar calendar(row.zone, row.locale);
  switch (row.kind) {
    case SharedFormatCase::Kind::pattern:
      return DateFormatter::withPattern(row.pattern, calendar);
    case SharedFormatCase::Kind::skeleton:
      return DateFormatter::withSkeleton(row.pattern, calendar);
    case SharedFormatCase::Kind::shortTime:
      return DateFormatter::shortTime(calendar);
    case SharedFormatCase::Kind::posixDay:
      return DateFormatter::posixDay(calendar);
  }
  // Each enumerator returns above; this gives a return on the remaining path, since an enum
  // variable can hold other values.
  return DateFormatter::posixDay(calendar);
}

std::string describe(const SharedFormatCase& row) {
  return std::string(row.zone) + " " + row.locale + " " + row.pattern;
}

TEST(DateFormatter, FormattersDifferingInZoneLocaleOrPatternKeepTheirOwnTexts) {
  const Date moment = utcDate("2026-03-05T15:00:00Z");
  // Made before all the others and used after them.
  const DateFormatter first = formatterOf(kSharedFormatCases[0]);
  // Forwards, then backwards, then forwards again: each case is asked for again after the
  // others, in both orders.
  for (const int step : {1, -1, 1}) {
    // Signed, so that count - 1 - i stays in int arithmetic. Going backwards, i = 0 picks row 23
    // of the 24, the row the forward pass ended on, and i = 23 picks row 0.
    const int count = static_cast<int>(std::size(kSharedFormatCases));
    for (int i = 0; i < count; ++i) {
      const SharedFormatCase& row = kSharedFormatCases[step > 0 ? i : count - 1 - i];
      SCOPED_TRACE(describe(row));
      EXPECT_EQ(formatterOf(row).string(moment), row.expected);
    }
  }
  // By now the whole table has been walked three times, so the format behind first may have been
  // dropped from the shared ones while first still needs it.
  EXPECT_EQ(first.string(moment), kSharedFormatCases[0].expected);
  EXPECT_EQ(first.pattern(), "HH:mm");
}

TEST(DateFormatter, ThreadsMakingAndUsingFormattersAtOnceGetTheirOwnTexts) {
  const Date moment = utcDate("2026-03-05T15:00:00Z");
  constexpr std::size_t kThreads = 6;
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::size_t count = std::size(kSharedFormatCases);
      // Four passes over the 24 rows per thread. The starting rows are 0, 5, 10, 15, 20 and, since
      // 25 % 24 is 1, row 1, so the threads tend to make and drop different formats at the same
      // time.
      for (std::size_t i = 0; i < 4 * count; ++i) {
        // Each thread walks the cases from its own starting point.
        const SharedFormatCase& row = kSharedFormatCases[(i + t * 5) % count];
        if (formatterOf(row).string(moment) != row.expected) ++failures[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
}

// LANGUAGE gives a colon-separated list that comes first. After it comes one locale, taken from
// LC_ALL, then LC_MESSAGES, then LANG. LC_ALL=C settles that choice and adds nothing, so
// LANG=en_US.UTF-8 does not count.
TEST(PreferredLanguages, ComeFromLanguageThenTheMessagesLocale) {
  using Variables = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Variables variables;
    std::vector<std::string> expected;
  };
  // An entry loses its encoding and modifier and has underscores turned to hyphens: sr_RS@latin
  // becomes sr-RS. Path-like junk, empty entries, C and POSIX add nothing. In "en:en_US:en"
  // followed by en_US.UTF-8 the first place of each language counts, giving en, en-US.
  const Case cases[] = {
      {"nothing set", {}, {}},
      {"LANG alone", {{"LANG", "zh_TW.UTF-8"}}, {"zh-TW"}},
      {"LANGUAGE list first",
       {{"LANGUAGE", "de_AT:de:en"}, {"LANG", "fr_FR.UTF-8"}},
       {"de-AT", "de", "en", "fr-FR"}},
      {"scripts", {{"LANGUAGE", "zh_Hant_TW:zh_TW"}}, {"zh-Hant-TW", "zh-TW"}},
      {"repeats kept once",
       {{"LANGUAGE", "en:en_US:en"}, {"LANG", "en_US.UTF-8"}},
       {"en", "en-US"}},
      {"LC_ALL wins even when it is C", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, {}},
      {"LC_MESSAGES before LANG",
       {{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
       {"pt-BR"}},
      {"empty LANGUAGE and POSIX", {{"LANGUAGE", ""}, {"LANG", "POSIX"}}, {}},
      {"junk left out", {{"LANGUAGE", "../../etc:sr_RS@latin::C"}}, {"sr-RS"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // The variables are handed in as an argument, so no row has to alter the environment of the
    // test process.
    EXPECT_EQ(preferredLanguages(fakeEnvironment(row.variables)), row.expected);
  }
}

}  // namespace
}  // namespace platform::foundation
