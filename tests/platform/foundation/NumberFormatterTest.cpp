/*
 * Compares the texts of decimal and compact formatters with fixed expectations in several locales,
 * then uses one formatter from eight threads at once. Locales reach the formatters through a
 * Calendar, which calendarIn builds.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/NumberFormatter.h"

namespace platform::foundation {
namespace {

// The time zone is the same for all cases, so only the locale can change a result.
Calendar calendarIn(const char* locale) { return Calendar("Europe/Berlin", locale); }

TEST(NumberFormatter, DecimalsKeepTheLocalesSeparatorAndNeverGroup) {
  struct Case {
    const char* name;
    const char* locale;
    // The bounds are on fraction digits: with 2 and 2, the value 3 becomes "3.00", while with 0
    // and 1, 9.96 rounds to 10.0 and loses its zero. 1.25 is exact in binary, so it is a true tie
    // and goes to the even digit, "1.2".
    int minimum;
    int maximum;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"whole number above a thousand", "en_US", 0, 8, 1234567, "1234567"},
      {"fraction in English", "en_US", 0, 8, 2.5, "2.5"},
      {"fraction in German", "de_DE", 0, 8, 2.5, "2,5"},
      {"German thousands stay ungrouped", "de_DE", 0, 8, 12345.25, "12345,25"},
      {"ten fraction digits cut to eight", "en_US", 0, 8, 0.1234567891, "0.12345679"},
      {"trailing zeros dropped", "en_US", 0, 8, 3.10, "3.1"},
      {"negative", "en_US", 0, 8, -0.75, "-0.75"},
      {"zero", "en_US", 0, 8, 0, "0"},
      {"one fraction digit", "en_US", 0, 1, 1.5, "1.5"},
      {"one fraction digit, whole", "en_US", 0, 1, 1.0, "1"},
      {"one fraction digit rounds half to even", "en_US", 0, 1, 1.25, "1.2"},
      {"one fraction digit rounds up to the next whole", "en_US", 0, 1, 9.96, "10"},
      {"minimum digits are kept", "en_US", 2, 2, 3, "3.00"},
      {"French separator", "fr_FR", 0, 8, 0.5, "0,5"},
      {"POSIX locale", "en_US_POSIX", 0, 8, 1234.5, "1234.5"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(NumberFormatter::decimal(calendarIn(row.locale), row.minimum, row.maximum)
                  .string(row.value),
              row.expected);
  }
}

// These rows show at most three significant digits, before or after shortening: 12345 gives
// "12.3K" and 0.0123 stays whole. The German text has a no-break space before "Mio.", so an
// ordinary space would not compare equal.
TEST(NumberFormatter, CompactTextsUseTheLocalesShortNames) {
  struct Case {
    const char* locale;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"en_US", 1234, "1.23K"},
      {"en_US", 2.5, "2.5"},
      {"en_US", 999, "999"},
      {"en_US", 0, "0"},
      {"en_US", 1500000, "1.5M"},
      {"en_US", 0.0123, "0.0123"},
      {"en_US", 12345, "12.3K"},
      {"en_US", -4200, "-4.2K"},
      {"en_US", 2.346, "2.35"},
      {"de_DE", 2.5, "2,5"},
      {"de_DE", 1500000, "1,5\u00a0Mio."},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::string(row.locale) + " " + std::to_string(row.value));
    EXPECT_EQ(NumberFormatter::compact(calendarIn(row.locale)).string(row.value), row.expected);
  }
}

TEST(NumberFormatter, OneFormatterServesSeveralThreads) {
  const NumberFormatter formatter = NumberFormatter::decimal(calendarIn("de_DE"), 0, 8);
  std::vector<std::thread> threads;
  // Sized before the threads start, so the elements never move and each thread writes only its
  // own.
  std::vector<std::string> texts(8);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // The index is captured by copy because the loop changes it while the threads run.
    threads.emplace_back([&, i] {
      for (int n = 0; n < 200; ++n) texts[i] = formatter.string(static_cast<double>(i) + 0.5);
    });
  }
  // All threads must be joined before their texts are read and before the vector destroys them.
  for (auto& thread : threads) thread.join();
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], std::to_string(i) + ",5");
}

}  // namespace
}  // namespace platform::foundation
