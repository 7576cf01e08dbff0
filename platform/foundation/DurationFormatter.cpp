/*
 * Turns a number of seconds into localized text. make() fetches a shared ICU format for the locale
 * and style, and string() splits the seconds into unit counts, drops the zeros and passes the rest
 * to that format under its lock. The allowed units live in each formatter, not in the shared
 * state, so formatters that differ only in units use the same format.
 */
#include "platform/foundation/DurationFormatter.h"

#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/IcuText.h"

namespace platform::foundation {

struct DurationFormatter::State {
  // Null when ICU could not build the format; string() then gives none.
  std::unique_ptr<icu::MeasureFormat> format;
  // ICU formats are not documented as safe for concurrent use; one call at a time.
  mutable std::mutex mutex;
};

namespace {

// Abbreviated names are ICU's narrow width ("1h 1m"), full names its wide width.
UMeasureFormatWidth widthOf(DurationStyle style) {
  switch (style) {
    case DurationStyle::abbreviated:
      return UMEASFMT_WIDTH_NARROW;
    case DurationStyle::full:
      return UMEASFMT_WIDTH_WIDE;
  }
  fatal("DurationFormatter: unknown style");
}

}  // namespace

// One format per locale and style is built and shared; the limit bounds what a caller going
// through many locales keeps.
std::shared_ptr<const DurationFormatter::State> DurationFormatter::cachedState(
    const std::string& localeId, DurationStyle style) {
  static CountLimitedCache<State> formats(8);
  // The width is part of the key, so the two styles of one locale get separate formats.
  const std::string width = std::to_string(widthOf(style));
  return formats.object(cacheKey({localeId, width}), [&] {
    auto state = std::make_shared<State>();
    UErrorCode status = U_ZERO_ERROR;
    state->format =
        std::make_unique<icu::MeasureFormat>(icu::Locale(localeId.c_str()), widthOf(style), status);
    if (U_FAILURE(status)) state->format.reset();
    return std::shared_ptr<const State>(std::move(state));
  });
}

namespace {

struct UnitCount {
  std::int64_t count;
  // The unit this creates belongs to the caller; icu::Measure adopts it.
  icu::MeasureUnit* (*create)(UErrorCode&);
};

}  // namespace

DurationFormatter DurationFormatter::make(const Calendar& calendar, DurationUnits units,
                                          DurationStyle style) {
  return DurationFormatter(cachedState(calendar.localeId(), style), units);
}

std::optional<std::string> DurationFormatter::string(double seconds) const {
  // The upper bound keeps the cast to a 64-bit integer below defined; NaN and infinities are
  // refused for the same reason.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 9.0e15) return std::nullopt;
  if (!units_.hour && !units_.minute && !units_.second) return std::nullopt;
  if (!state_->format) return std::nullopt;

  // Split the whole seconds among the allowed units, largest first.
  std::int64_t rest = static_cast<std::int64_t>(seconds);
  std::vector<UnitCount> counts;
  // Each call takes its whole units from what the larger ones left, so the calls must run from
  // largest to smallest. 3725 gives 1 hour with 125 left, 2 minutes with 5 left, then 5 seconds;
  // without hours it gives 62 minutes and 5 seconds.
  const auto take = [&](bool allowed, std::int64_t unitSeconds, auto create) {
    if (!allowed) return;
    counts.push_back({rest / unitSeconds, create});
    rest %= unitSeconds;
  };
  take(units_.hour, 3600, &icu::MeasureUnit::createHour);
  take(units_.minute, 60, &icu::MeasureUnit::createMinute);
  take(units_.second, 1, &icu::MeasureUnit::createSecond);

  UErrorCode status = U_ZERO_ERROR;
  std::vector<icu::Measure> measures;
  for (const UnitCount& unit : counts) {
    if (unit.count == 0) continue;
    measures.emplace_back(icu::Formattable(static_cast<int64_t>(unit.count)), unit.create(status),
                          status);
  }
  // At least one unit is allowed, so counts is not empty and its last entry is the smallest unit:
  // 59 seconds in hours and minutes reads as zero minutes.
  if (measures.empty()) {
    measures.emplace_back(icu::Formattable(static_cast<int64_t>(0)), counts.back().create(status),
                          status);
  }
  if (U_FAILURE(status)) return std::nullopt;

  icu::UnicodeString text;
  icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
  {
    const std::lock_guard lock(state_->mutex);
    state_->format->formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text,
                                   position, status);
  }
  if (U_FAILURE(status)) return std::nullopt;
  return toUtf8(text);
}

}  // namespace platform::foundation
