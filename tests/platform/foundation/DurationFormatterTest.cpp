/*
 * Checks how lengths in seconds become text for a chosen set of units, style and locale, and which
 * inputs yield no text. The formatter is built by make and then asked through string, whose result
 * is an optional, so a refusal stays distinct from a written zero.
 */
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/DurationFormatter.h"

namespace platform::foundation {
namespace {

// The zone is fixed because the cases vary just the locale.
Calendar calendarIn(const char* locale) { return Calendar("Europe/Berlin", locale); }

TEST(DurationFormatter, AbbreviatedAndFullTextsDropZeroUnits) {
  const DurationUnits all{.hour = true, .minute = true, .second = true};
  const DurationUnits hoursAndMinutes{.hour = true, .minute = true};
  struct Case {
    const char* name;
    const char* locale;
    DurationUnits units;
    DurationStyle style;
    double seconds;
    const char* expected;
  };
  // Larger units are filled first and the rest passed down: 3725 is 1 hour, 2 minutes and 5
  // seconds. With minutes alone, 7260 / 60 stays 121. What lies below the smallest unit is cut,
  // not rounded: 3719 is 1h 1m 59s and gives 1h 1m. Zero units vanish, so 3605 gives 1h 5s, unless
  // all are zero, when the smallest remains.
  const Case cases[] = {
      {"seconds alone", "en_US", {.second = true}, DurationStyle::abbreviated, 59, "59s"},
      {"one minute", "en_US", {.minute = true}, DurationStyle::abbreviated, 60, "1m"},
      {"minutes keep counting past the hour",
       "en_US",
       {.minute = true},
       DurationStyle::abbreviated,
       7260,
       "121m"},
      {"hour and minute", "en_US", hoursAndMinutes, DurationStyle::abbreviated, 3660, "1h 1m"},
      {"zero minutes dropped", "en_US", hoursAndMinutes, DurationStyle::abbreviated, 3600, "1h"},
      {"seconds below the smallest unit dropped", "en_US", hoursAndMinutes,
       DurationStyle::abbreviated, 3719, "1h 1m"},
      {"zero minutes in the middle dropped", "en_US", all, DurationStyle::abbreviated, 3605,
       "1h 5s"},
      {"full names", "en_US", all, DurationStyle::full, 3725, "1 hour, 2 minutes, 5 seconds"},
      {"full singular", "en_US", all, DurationStyle::full, 61, "1 minute, 1 second"},
      {"full ten hours", "en_US", all, DurationStyle::full, 36000, "10 hours"},
      {"fraction of a second dropped", "en_US", all, DurationStyle::full, 1.9, "1 second"},
      {"German full", "de_DE", all, DurationStyle::full, 3725,
       "1 Stunde, 2 Minuten und 5 Sekunden"},
      {"all zero reads as zero of the smallest unit", "en_US", all, DurationStyle::abbreviated, 0,
       "0s"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        DurationFormatter::make(calendarIn(row.locale), row.units, row.style).string(row.seconds),
        std::optional<std::string>(row.expected));
  }
}

TEST(DurationFormatter, DurationsItCannotWriteGiveNone) {
  const DurationFormatter formatter = DurationFormatter::make(
      calendarIn("en_US"), {.hour = true, .minute = true}, DurationStyle::abbreviated);
  EXPECT_EQ(formatter.string(-1), std::nullopt);
  EXPECT_EQ(formatter.string(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(formatter.string(std::numeric_limits<double>::infinity()), std::nullopt);
  // 60 would be writable; the empty set of units is what leaves nothing to write.
  EXPECT_EQ(DurationFormatter::make(calendarIn("en_US"), {}, DurationStyle::full).string(60),
            std::nullopt);
}

}  // namespace
}  // namespace platform::foundation
