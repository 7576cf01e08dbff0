#include "platform/foundation/NumberFormatter.h"

#include <algorithm>
#include <utility>

#include <unicode/numberformatter.h>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/foundation/IcuText.h"

namespace platform::foundation {

namespace {

using icu::number::Notation;
using icu::number::Precision;
using icu::number::UnlocalizedNumberFormatter;

// One formatter per locale and kind is built and shared; a widget host asks for a handful of
// both, and the limit bounds what a caller going through many locales keeps.
// ICU's localized number formatters are immutable and safe to use from several threads.
using SharedFormat = std::shared_ptr<const icu::number::LocalizedNumberFormatter>;

SharedFormat cachedFormat(const std::string& localeId, const std::string& kind,
                          const UnlocalizedNumberFormatter& settings) {
  static CountLimitedCache<icu::number::LocalizedNumberFormatter> formats(16);
  return formats.object(cacheKey({localeId, kind}), [&] {
    return std::make_shared<const icu::number::LocalizedNumberFormatter>(
        settings.locale(icu::Locale(localeId.c_str())));
  });
}

}  // namespace

struct NumberFormatter::State {
  SharedFormat format;
};

NumberFormatter NumberFormatter::decimal(const Calendar& calendar, int minimumFractionDigits,
                                         int maximumFractionDigits) {
  const int minimum = std::clamp(minimumFractionDigits, 0, 15);
  const int maximum = std::clamp(maximumFractionDigits, minimum, 15);
  const UnlocalizedNumberFormatter settings =
      icu::number::NumberFormatter::with()
          .precision(Precision::minMaxFraction(minimum, maximum))
          .grouping(UNUM_GROUPING_OFF);
  const std::string kind = "decimal " + std::to_string(minimum) + " " + std::to_string(maximum);
  return NumberFormatter(
      std::make_shared<const State>(State{cachedFormat(calendar.localeId(), kind, settings)}));
}

NumberFormatter NumberFormatter::compact(const Calendar& calendar) {
  const UnlocalizedNumberFormatter settings =
      icu::number::NumberFormatter::with()
          .notation(Notation::compactShort())
          .precision(Precision::minMaxSignificantDigits(1, 3));
  return NumberFormatter(
      std::make_shared<const State>(State{cachedFormat(calendar.localeId(), "compact", settings)}));
}

std::string NumberFormatter::string(double value) const {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = state_->format->formatDouble(value, status).toString(status);
  if (U_FAILURE(status)) return {};
  return toUtf8(text);
}

}  // namespace platform::foundation
