#include "platform/foundation/Iso8601.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace platform::foundation {
namespace {

// Days from 1970-01-01 to 2001-01-01.
constexpr std::int64_t kReferenceDayFromUnix = 11323;
// The widest year that can be written, with a sign and six digits.
constexpr std::int64_t kLastYear = 999999;
// More milliseconds than a million years hold.
constexpr double kMillisBeyondLastYear = 1e17;
// Fraction digits read exactly; those after them are far below what a double holds.
constexpr std::size_t kFractionDigits = 15;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year, month, day;
};

Civil civilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2), m, d};
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int64_t daysInMonth(std::int64_t y, std::int64_t m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` digits at `pos`, moving past them.
std::optional<std::int64_t> digits(std::string_view text, std::size_t& pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return value;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// The zone's offset from UTC in seconds: "Z", "+HH:MM", "+HHMM" or "+HH", ending the text.
std::optional<std::int64_t> zoneOffset(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  if (text[pos] == 'Z' || text[pos] == 'z') {
    return pos + 1 == text.size() ? std::optional<std::int64_t>(0) : std::nullopt;
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const std::int64_t sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  const auto hours = digits(text, pos, 2);
  if (!hours || *hours > 23) return std::nullopt;
  std::int64_t minutes = 0;
  if (pos < text.size()) {
    expect(text, pos, ':');
    const auto m = digits(text, pos, 2);
    if (!m || *m > 59) return std::nullopt;
    minutes = *m;
  }
  if (pos != text.size()) return std::nullopt;
  return sign * (*hours * 3600 + minutes * 60);
}

}  // namespace

std::string iso8601UtcText(Date date) {
  const double seconds = date.timeIntervalSinceReferenceDate();
  if (!std::isfinite(seconds)) return {};
  // A decimal fraction such as .001 has no exact binary form, and the double made of whole
  // seconds plus that fraction may lie a hair below it. A moment within a few steps of a double
  // of its size (whole seconds included: adding them rounds too) of a whole millisecond is that
  // millisecond; any other is rounded down.
  const double scaled = seconds * 1000.0;
  const double nearest = std::round(scaled);
  const double size = std::fabs(scaled) + 1000.0;
  const double step = std::nextafter(size, HUGE_VAL) - size;
  const double millis = std::fabs(scaled - nearest) <= 4 * step ? nearest : std::floor(scaled);
  // Far beyond the years that can be written, and safe to count in 64 bits.
  if (!(std::fabs(millis) < kMillisBeyondLastYear)) return {};
  const auto total = static_cast<std::int64_t>(millis);
  std::int64_t days = total / (kSecondsPerDay * 1000);
  std::int64_t rest = total % (kSecondsPerDay * 1000);
  if (rest < 0) {
    rest += kSecondsPerDay * 1000;
    days -= 1;
  }
  const Civil civil = civilFromDays(days + kReferenceDayFromUnix);
  if (civil.year < -kLastYear || civil.year > kLastYear) return {};
  const std::int64_t ms = rest % 1000;
  const std::int64_t secondOfDay = rest / 1000;
  // Years outside 0000 to 9999 are written expanded, with a sign and six digits.
  char year[32];
  if (civil.year >= 0 && civil.year <= 9999) {
    std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(civil.year));
  } else {
    std::snprintf(year, sizeof year, "%c%06lld", civil.year < 0 ? '-' : '+',
                  static_cast<long long>(civil.year < 0 ? -civil.year : civil.year));
  }
  char buffer[96];  // room for every field at its widest, so nothing is ever cut
  std::snprintf(buffer, sizeof buffer, "%s-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", year,
                static_cast<long long>(civil.month), static_cast<long long>(civil.day),
                static_cast<long long>(secondOfDay / 3600),
                static_cast<long long>(secondOfDay / 60 % 60),
                static_cast<long long>(secondOfDay % 60), static_cast<long long>(ms));
  return buffer;
}

std::optional<Date> parseIso8601(std::string_view text) {
  std::size_t pos = 0;
  const auto year = digits(text, pos, 4);
  if (!year || !expect(text, pos, '-')) return std::nullopt;
  const auto month = digits(text, pos, 2);
  if (!month || *month < 1 || *month > 12 || !expect(text, pos, '-')) return std::nullopt;
  const auto day = digits(text, pos, 2);
  if (!day || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
  if (!expect(text, pos, 'T') && !expect(text, pos, 't')) return std::nullopt;
  const auto hour = digits(text, pos, 2);
  if (!hour || *hour > 23 || !expect(text, pos, ':')) return std::nullopt;
  const auto minute = digits(text, pos, 2);
  if (!minute || *minute > 59) return std::nullopt;
  std::int64_t second = 0;
  double fraction = 0;
  if (pos < text.size() && text[pos] == ':') {
    ++pos;
    const auto s = digits(text, pos, 2);
    if (!s || *s > 59) return std::nullopt;
    second = *s;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
      ++pos;
      // The digits as one whole number over a power of ten, so the fraction is the double
      // nearest to what is written rather than a sum of rounded tenths and hundredths.
      std::int64_t numerator = 0;
      std::int64_t denominator = 1;
      const std::size_t start = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (pos - start < kFractionDigits) {
          numerator = numerator * 10 + (text[pos] - '0');
          denominator *= 10;
        }
        ++pos;
      }
      if (pos == start) return std::nullopt;
      fraction = static_cast<double>(numerator) / static_cast<double>(denominator);
    }
  }
  const auto offset = zoneOffset(text, pos);
  if (!offset) return std::nullopt;
  const std::int64_t days = daysFromCivil(*year, *month, *day) - kReferenceDayFromUnix;
  const std::int64_t wholeSeconds =
      days * kSecondsPerDay + *hour * 3600 + *minute * 60 + second - *offset;
  return Date(static_cast<double>(wholeSeconds) + fraction);
}

}  // namespace platform::foundation
