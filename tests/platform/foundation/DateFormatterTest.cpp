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
    const char* zone =
        std::string_view(row.locale) == "en_US" ? "America/New_York" : "Europe/Berlin";
    EXPECT_EQ(DateFormatter::withSkeleton(row.skeleton, Calendar(zone, row.locale)).string(moment),
              row.expected);
  }
}

TEST(DateFormatter, ShortTimeFollowsTheLocale) {
  const Date moment = utcDate("2026-03-05T15:00:00Z");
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
  EXPECT_EQ(formatter.string(Date(std::numeric_limits<double>::quiet_NaN())), "");
  EXPECT_EQ(formatter.string(Date(std::numeric_limits<double>::infinity())), "");
}

TEST(DateFormatter, OneFormatterServesSeveralThreads) {
  const DateFormatter formatter =
      DateFormatter::withPattern("M/d HH:mm", Calendar("America/Santiago", "es_CL"));
  const Date moment = utcDate("2026-09-06T04:00:00Z");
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
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(PreferredLanguages, ComeFromLanguageThenTheMessagesLocale) {
  using Variables = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    Variables variables;
    std::vector<std::string> expected;
  };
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
    EXPECT_EQ(preferredLanguages(fakeEnvironment(row.variables)), row.expected);
  }
}

}  // namespace
}  // namespace platform::foundation
