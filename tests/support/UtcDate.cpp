/*
 * Converts a literal UTC timestamp into a Date by pure arithmetic. The fixed punctuation is
 * checked first, which makes the later indexing valid; the fields are then parsed with one shared
 * success flag.
 */
#include "tests/support/UtcDate.h"

#include <charconv>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace orvel::test_support {
namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // Days since 1 March: March gives 0, April 31, January 306.
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and the last term moves day 0 to 1970-01-01. For
  // 2000-03-01 that is 5 * 146097 - 719468 = 11017.
  return era * 146097 + dayOfEra - 719468;
}

std::int64_t number(std::string_view text, std::size_t at, std::size_t length, bool& ok) {
  std::int64_t value = 0;
  const char* first = text.data() + at;
  const auto result = std::from_chars(first, first + length, value);
  // The flag can only go from true to false, and a field counts only if all its characters are
  // digits of the number: "1x" fails.
  ok = ok && result.ec == std::errc() && result.ptr == first + length;
  return value;
}

}  // namespace

platform::foundation::Date utcDate(std::string_view text) {
  bool ok = text.size() >= 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
            text[13] == ':' && text[16] == ':' && text.back() == 'Z';
  if (!ok) {
    ADD_FAILURE() << "not a UTC moment: " << text;
    return platform::foundation::Date();
  }
  const std::int64_t year = number(text, 0, 4, ok);
  const std::int64_t month = number(text, 5, 2, ok);
  const std::int64_t day = number(text, 8, 2, ok);
  const std::int64_t hour = number(text, 11, 2, ok);
  const std::int64_t minute = number(text, 14, 2, ok);
  double seconds = static_cast<double>(number(text, 17, 2, ok));
  if (text.size() > 20) {
    ok = ok && text[19] == '.';
    // The slice keeps the point and drops the Z: for "...:05.25Z" it is ".25", read as 0.25.
    seconds += std::stod("0" + std::string(text.substr(19, text.size() - 20)));
  }
  if (!ok) ADD_FAILURE() << "not a UTC moment: " << text;
  const double unix =
      static_cast<double>(daysFromCivil(year, month, day) * platform::foundation::kSecondsPerDay +
                          hour * 3600 + minute * 60) +
      seconds;
  return platform::foundation::Date::fromUnixTime(unix);
}

}  // namespace orvel::test_support
