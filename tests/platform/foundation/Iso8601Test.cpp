/*
 * Checks the reading of ISO 8601 moments and their writing as UTC text with milliseconds. Tables
 * tie texts to seconds counted from 2001-01-01 UTC, negative before it, and accepted texts go
 * through parseIso8601 and iso8601UtcText and back. The reader refuses by giving no value, the
 * writer by giving an empty string. Reading keeps finer fractions than writing shows, so
 * comparisons after a round trip are made on the text.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/Iso8601.h"

namespace platform::foundation {
namespace {

// 2026-12-21 01:30 UTC, seconds since 2001-01-01.
constexpr double kExampleMoment = 819509400.0;

TEST(Iso8601, ReadsMomentsInEveryZoneAndWritesThemInUtc) {
  struct Row {
    const char* name;
    const char* text;
    double seconds;
    // Differs from text where the zone is not Z or the fraction does not have three digits.
    const char* utc;
  };
  // The offset is subtracted: 22:00 at -03:30 is 01:30 of the next day, and midnight at +08:00 on
  // the reference day is -8 * 3600 = -28800. Before the reference moment the fraction still counts
  // forwards, so -0.75 is second 59 plus 0.250, as if the seconds were first rounded down to -1.
  const Row rows[] = {
      {"east of UTC", "2026-12-21T09:30:00+08:00", kExampleMoment, "2026-12-21T01:30:00.000Z"},
      {"UTC", "2026-12-21T01:30:00Z", kExampleMoment, "2026-12-21T01:30:00.000Z"},
      {"half-hour zone west of UTC crossing midnight", "2026-12-20T22:00:00-03:30", kExampleMoment,
       "2026-12-21T01:30:00.000Z"},
      {"offset without colon", "2026-12-21T09:30:00+0800", kExampleMoment,
       "2026-12-21T01:30:00.000Z"},
      {"offset in hours", "2026-12-21T09:30:00+08", kExampleMoment, "2026-12-21T01:30:00.000Z"},
      {"no seconds", "2026-12-21T09:30+08:00", kExampleMoment, "2026-12-21T01:30:00.000Z"},
      {"milliseconds", "2026-12-21T01:30:00.123Z", kExampleMoment + 0.123,
       "2026-12-21T01:30:00.123Z"},
      {"one digit of fraction", "2026-12-21T09:30:00.5+08:00", kExampleMoment + 0.5,
       "2026-12-21T01:30:00.500Z"},
      {"microseconds are cut to the millisecond", "2026-12-21T01:30:00.123999Z",
       kExampleMoment + 0.123999, "2026-12-21T01:30:00.123Z"},
      {"the reference moment", "2001-01-01T00:00:00Z", 0, "2001-01-01T00:00:00.000Z"},
      {"a millisecond after the reference moment", "2001-01-01T00:00:01.001Z", 1.001,
       "2001-01-01T00:00:01.001Z"},
      {"the reference moment seen from east of UTC", "2001-01-01T00:00:00+08:00", -28800,
       "2000-12-31T16:00:00.000Z"},
      {"fraction of a negative moment", "2000-12-31T23:59:59.250Z", -0.75,
       "2000-12-31T23:59:59.250Z"},
      {"fraction of a second before the reference moment", "2000-12-31T23:59:58.180Z", -1.82,
       "2000-12-31T23:59:58.180Z"},
      {"last second of 1999", "1999-12-31T23:59:59Z", -31622401, "1999-12-31T23:59:59.000Z"},
      {"the Unix epoch", "1970-01-01T00:00:00Z", -978307200, "1970-01-01T00:00:00.000Z"},
      {"leap day", "2024-02-29T12:00:00Z", 730900800, "2024-02-29T12:00:00.000Z"},
      {"leap day of a century divisible by 400", "2000-02-29T00:00:00Z", -26524800,
       "2000-02-29T00:00:00.000Z"},
      {"the first year", "0000-01-01T00:00:00Z", -63145526400, "0000-01-01T00:00:00.000Z"},
      {"the last millisecond of the last year", "9999-12-31T23:59:59.999Z", 252423993599.999,
       "9999-12-31T23:59:59.999Z"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto date = parseIso8601(row.text);
    ASSERT_TRUE(date.has_value()) << row.text;
    // Tolerates 4 units in the last place, since kExampleMoment + 0.123 and the parsed value may
    // round differently.
    EXPECT_DOUBLE_EQ(date->timeIntervalSinceReferenceDate(), row.seconds);
    EXPECT_EQ(iso8601UtcText(*date), row.utc);
    // What is written reads back as the same moment, to the millisecond.
    const auto again = parseIso8601(row.utc);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(iso8601UtcText(*again), row.utc);
  }
}

TEST(Iso8601, EveryMillisecondOfASecondSurvivesARoundTrip) {
  // The decimal fraction has no exact binary form; whatever double it becomes must still print
  // as the millisecond it was read from, on either side of the reference moment and far from it.
  const char* const seconds[] = {"2001-01-01T00:00:00", "2001-01-01T00:00:01",
                                 "2000-12-31T23:59:59", "2001-01-01T00:00:05",
                                 "2026-12-21T01:30:00", "1901-03-04T05:06:07"};
  for (const char* second : seconds) {
    SCOPED_TRACE(second);
    int wrong = 0;
    for (int ms = 0; ms < 1000; ++ms) {
      // The text takes 24 characters and a terminator.
      char text[40];
      std::snprintf(text, sizeof text, "%s.%03dZ", second, ms);
      const auto date = parseIso8601(text);
      ASSERT_TRUE(date.has_value()) << text;
      // The text must match exactly. A double just under a millisecond mark, cut down plainly,
      // would print the millisecond before, so the writer has to absorb that tiny error and yet
      // cut 0.9999 to .999, as the rounding test demands.
      if (iso8601UtcText(*date) != text) {
        ADD_FAILURE() << text << " was written as " << iso8601UtcText(*date);
        // Three failures end the run for this second, so a broken writer does not flood the log
        // with a thousand messages.
        if (++wrong == 3) break;
      }
    }
  }
}

TEST(Iso8601, RefusesWhatIsNotAMomentWithAZone) {
  struct Row {
    const char* name;
    const char* text;
  };
  // Ranges are strict: hour 24 is refused, and so is second 60, with which leap seconds are
  // written. The day is checked against month and year, so 1900-02-29 fails because 1900 is
  // divisible by 100 but not by 400. A fraction requires seconds before it and a digit after the
  // point.
  const Row rows[] = {
      {"no zone", "2026-12-21T09:30:00"},
      {"no zone after a fraction", "2026-12-21T09:30:00.250"},
      {"a date alone", "2026-12-21"},
      {"empty", ""},
      {"garbage", "yesterday at noon"},
      {"a space for the T", "2026-12-21 09:30:00Z"},
      {"text after the zone", "2026-12-21T09:30:00Z "},
      {"text before the date", " 2026-12-21T09:30:00Z"},
      {"text after the offset", "2026-12-21T09:30:00+08:00x"},
      {"one-digit month", "2026-1-21T09:30:00Z"},
      {"month 13", "2026-13-01T00:00:00Z"},
      {"month 0", "2026-00-10T00:00:00Z"},
      {"day 0", "2026-12-00T00:00:00Z"},
      {"day 32", "2026-12-32T00:00:00Z"},
      {"February 29 of a common year", "2026-02-29T00:00:00Z"},
      {"February 29 of a century not divisible by 400", "1900-02-29T00:00:00Z"},
      {"April 31", "2026-04-31T00:00:00Z"},
      {"hour 24", "2026-12-21T24:00:00Z"},
      {"minute 60", "2026-12-21T09:60:00Z"},
      {"second 60", "2026-12-21T09:30:60Z"},
      {"an hour alone", "2026-12-21T09Z"},
      {"a point without a fraction", "2026-12-21T09:30:00.Z"},
      {"a fraction without seconds", "2026-12-21T09:30.5Z"},
      {"offset hour 24", "2026-12-21T09:30:00+24:00"},
      {"offset minute 60", "2026-12-21T09:30:00+08:60"},
      {"offset with one-digit hour", "2026-12-21T09:30:00+8:00"},
      {"offset cut after the colon", "2026-12-21T09:30:00+08:"},
      {"offset with three digits", "2026-12-21T09:30:00+083"},
      {"a sign alone", "2026-12-21T09:30:00-"},
      {"a negative year", "-2026-12-21T09:30:00Z"},
      {"a five-digit year", "12026-12-21T09:30:00Z"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(parseIso8601(row.text).has_value()) << row.text;
  }
}

TEST(Iso8601, WritesMillisecondsRoundedDownAndNothingForMomentsItCannotName) {
  struct Row {
    const char* name;
    double seconds;
    const char* utc;
  };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Rounding goes towards the past, not towards zero: -0.0005 becomes .999 of the second before,
  // and -1.25 is second 58 plus 0.750. Years 0 to 9999 take four digits; others take a sign and
  // six digits, so 252423993600 starts with +010000. Past 999999 in either direction the text is
  // empty. 1e20 and 1e300 exceed a 64-bit integer, so their rows demand a range check ahead of any
  // such conversion.
  const Row rows[] = {
      {"half a millisecond", 0.0005, "2001-01-01T00:00:00.000Z"},
      {"just under a second", 0.9999, "2001-01-01T00:00:00.999Z"},
      {"half a millisecond before the reference moment", -0.0005, "2000-12-31T23:59:59.999Z"},
      {"a whole negative second", -1, "2000-12-31T23:59:59.000Z"},
      {"a second and a quarter before", -1.25, "2000-12-31T23:59:58.750Z"},
      {"a fraction far from the reference moment", kExampleMoment + 0.25,
       "2026-12-21T01:30:00.250Z"},
      {"not a number", std::nan(""), ""},
      {"infinity", kInfinity, ""},
      {"minus infinity", -kInfinity, ""},
      {"huge", 1e300, ""},
      {"the last moment of the year 9999", 252423993599.999, "9999-12-31T23:59:59.999Z"},
      {"the year 10000", 252423993600.0, "+010000-01-01T00:00:00.000Z"},
      {"the first moment of the year 0", -63145526400.0, "0000-01-01T00:00:00.000Z"},
      {"a second before the year 0", -63145526401.0, "-000001-12-31T23:59:59.000Z"},
      {"the last second of the year 999999", 31493806473599.0, "+999999-12-31T23:59:59.000Z"},
      {"the year 1000000", 31493806473600.0, ""},
      {"the first second of the year -999999", -31620065904000.0, "-999999-01-01T00:00:00.000Z"},
      {"a second before the year -999999", -31620065904001.0, ""},
      {"1e20 seconds", 1e20, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(iso8601UtcText(Date(row.seconds)), row.utc);
  }
}

}  // namespace
}  // namespace platform::foundation
