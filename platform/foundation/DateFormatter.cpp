#include "platform/foundation/DateFormatter.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "platform/foundation/IcuText.h"

namespace platform::foundation {
namespace {

constexpr std::string_view kPosixLocale = "en_US_POSIX";

icu::Locale gregorianLocale(std::string_view localeId) {
  icu::Locale locale(std::string(localeId).c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

// Pattern generators are costly to build, so each locale's choice for a skeleton is kept.
std::string bestPattern(std::string_view skeleton, std::string_view localeId) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::string>, std::string> cache;
  std::pair<std::string, std::string> key{std::string(localeId), std::string(skeleton)};
  const std::lock_guard lock(mutex);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(gregorianLocale(localeId), status));
  std::string pattern(skeleton);
  if (U_SUCCESS(status)) {
    const icu::UnicodeString best = generator->getBestPattern(fromUtf8(skeleton), status);
    if (U_SUCCESS(status)) pattern = toUtf8(best);
  }
  cache.emplace(std::move(key), pattern);
  return pattern;
}

std::string shortTimePattern(std::string_view localeId) {
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, gregorianLocale(localeId)));
  icu::UnicodeString pattern;
  if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
  return pattern.isEmpty() ? std::string("HH:mm") : toUtf8(pattern);
}

}  // namespace

struct DateFormatter::State {
  std::string pattern;
  std::unique_ptr<icu::SimpleDateFormat> format;
  // ICU formatters keep a working calendar and must not format on two threads at once.
  mutable std::mutex mutex;
};

DateFormatter DateFormatter::make(std::string_view pattern, const Calendar& calendar,
                                  std::string_view localeId) {
  auto state = std::make_shared<State>();
  state->pattern = std::string(pattern);
  const icu::Locale locale = gregorianLocale(localeId);
  UErrorCode status = U_ZERO_ERROR;
  state->format = std::make_unique<icu::SimpleDateFormat>(fromUtf8(pattern), locale, status);
  if (U_FAILURE(status)) {
    // A pattern ICU refuses writes nothing rather than failing the caller.
    status = U_ZERO_ERROR;
    state->format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(), locale, status);
  }
  auto* zone = icu::TimeZone::createTimeZone(fromUtf8(calendar.timeZoneId()));
  status = U_ZERO_ERROR;
  auto gregorian = std::make_unique<icu::GregorianCalendar>(zone, locale, status);
  if (U_SUCCESS(status)) state->format->adoptCalendar(gregorian.release());
  state->format->setLenient(false);
  return DateFormatter(std::shared_ptr<const State>(std::move(state)));
}

DateFormatter DateFormatter::withPattern(std::string_view pattern, const Calendar& calendar) {
  return make(pattern, calendar, calendar.localeId());
}

DateFormatter DateFormatter::withSkeleton(std::string_view skeleton, const Calendar& calendar) {
  return make(bestPattern(skeleton, calendar.localeId()), calendar, calendar.localeId());
}

DateFormatter DateFormatter::shortTime(const Calendar& calendar) {
  return make(shortTimePattern(calendar.localeId()), calendar, calendar.localeId());
}

DateFormatter DateFormatter::posixDay(const Calendar& calendar) {
  return make("yyyy-MM-dd", calendar, kPosixLocale);
}

std::string DateFormatter::string(Date date) const {
  const double millis = date.unixMilliseconds();
  if (!std::isfinite(millis)) return {};
  icu::UnicodeString text;
  {
    const std::lock_guard lock(state_->mutex);
    state_->format->format(millis, text);
  }
  return toUtf8(text);
}

const std::string& DateFormatter::pattern() const { return state_->pattern; }

}  // namespace platform::foundation
