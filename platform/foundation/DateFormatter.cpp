#include "platform/foundation/DateFormatter.h"

#include <cmath>
#include <mutex>
#include <utility>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/foundation/IcuText.h"

namespace platform::foundation {
namespace {

constexpr std::string_view kPosixLocale = "en_US_POSIX";

// A process writes its dates with a handful of patterns in one locale and time zone, so each ICU
// object is built once and shared. The limits only bound what a caller going through many zones
// or locales keeps: each date format and pattern generator holds tens of kilobytes.
constexpr std::size_t kFormatLimit = 16;
constexpr std::size_t kGeneratorLimit = 2;
constexpr std::size_t kLocalePatternLimit = 64;

icu::Locale gregorianLocale(std::string_view localeId) {
  icu::Locale locale(std::string(localeId).c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

// Building a pattern generator costs about a millisecond; one serves every skeleton of its locale.
struct PatternGenerator {
  std::unique_ptr<icu::DateTimePatternGenerator> generator;
  // Finding a pattern works on the generator's own state: one call at a time.
  mutable std::mutex mutex;
};

std::shared_ptr<const PatternGenerator> patternGenerator(std::string_view localeId) {
  static CountLimitedCache<PatternGenerator> generators(kGeneratorLimit);
  return generators.object(localeId, [localeId] {
    auto made = std::make_shared<PatternGenerator>();
    UErrorCode status = U_ZERO_ERROR;
    made->generator.reset(
        icu::DateTimePatternGenerator::createInstance(gregorianLocale(localeId), status));
    if (U_FAILURE(status)) made->generator.reset();
    return std::shared_ptr<const PatternGenerator>(std::move(made));
  });
}

// The patterns a locale chooses (for a skeleton, its short time) never change: they are kept.
CountLimitedCache<std::string>& localePatterns() {
  static CountLimitedCache<std::string> patterns(kLocalePatternLimit);
  return patterns;
}

// The locale's pattern for a skeleton; the skeleton itself when ICU finds none.
std::string bestPattern(std::string_view skeleton, std::string_view localeId) {
  return *localePatterns().object(cacheKey({"skeleton", localeId, skeleton}), [&] {
    std::string pattern(skeleton);
    const std::shared_ptr<const PatternGenerator> shared = patternGenerator(localeId);
    if (shared->generator) {
      const std::lock_guard lock(shared->mutex);
      UErrorCode status = U_ZERO_ERROR;
      const icu::UnicodeString best = shared->generator->getBestPattern(fromUtf8(skeleton), status);
      if (U_SUCCESS(status)) pattern = toUtf8(best);
    }
    return std::make_shared<const std::string>(std::move(pattern));
  });
}

std::string shortTimePattern(std::string_view localeId) {
  return *localePatterns().object(cacheKey({"short time", localeId}), [localeId] {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, gregorianLocale(localeId)));
    icu::UnicodeString pattern;
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
      simple->toPattern(pattern);
    }
    return std::make_shared<const std::string>(pattern.isEmpty() ? std::string("HH:mm")
                                                                 : toUtf8(pattern));
  });
}

}  // namespace

struct DateFormatter::State {
  std::string pattern;
  std::unique_ptr<icu::SimpleDateFormat> format;
  // ICU formatters keep a working calendar and must not format on two threads at once.
  mutable std::mutex mutex;
};

// The text depends on nothing but the pattern, the locale and the time zone: one format for each
// of these is shared by every formatter that asks for it.
DateFormatter DateFormatter::make(std::string_view pattern, const Calendar& calendar,
                                  std::string_view localeId) {
  static CountLimitedCache<State> formats(kFormatLimit);
  const std::string& zoneId = calendar.timeZoneId();
  return DateFormatter(formats.object(cacheKey({pattern, localeId, zoneId}), [&] {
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
    auto* zone = icu::TimeZone::createTimeZone(fromUtf8(zoneId));
    status = U_ZERO_ERROR;
    auto gregorian = std::make_unique<icu::GregorianCalendar>(zone, locale, status);
    if (U_SUCCESS(status)) state->format->adoptCalendar(gregorian.release());
    state->format->setLenient(false);
    return std::shared_ptr<const State>(std::move(state));
  }));
}

DateFormatter DateFormatter::withPattern(std::string_view pattern, const Calendar& calendar) {
  return make(pattern, calendar, calendar.localeId());
}

DateFormatter DateFormatter::withSkeleton(std::string_view skeleton, const Calendar& calendar) {
  return make(bestPattern(skeleton, calendar.localeId()), calendar, calendar.localeId());
}

void DateFormatter::prepareSkeletons(const Calendar& calendar) {
  (void)patternGenerator(calendar.localeId());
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
