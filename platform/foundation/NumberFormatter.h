#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Calendar.h"

namespace platform::foundation {

// Writes numbers as text in a calendar's locale (its decimal separator, digits and words). A
// formatter is an immutable value; copies share one ICU formatter, and any thread may use it.
// Building an ICU number formatter is costly, so each kind is built once per locale and kept.
class NumberFormatter {
 public:
  // Plain decimal text without grouping separators: at least `minimumFractionDigits` and at most
  // `maximumFractionDigits` fraction digits (each clamped to 0 to 15), trailing zeros beyond the
  // minimum dropped, the last digit rounded half to even. In English 1234.5 reads "1234.5"; in
  // German "1234,5".
  [[nodiscard]] static NumberFormatter decimal(const Calendar& calendar, int minimumFractionDigits,
                                               int maximumFractionDigits);
  // The locale's short compact notation with 1 to 3 significant digits: in English 1234 reads
  // "1.23K", 2.5 reads "2.5", 1500000 reads "1.5M".
  [[nodiscard]] static NumberFormatter compact(const Calendar& calendar);

  // The text of `value`. Values that are not finite read as ICU writes them ("NaN", "∞").
  [[nodiscard]] std::string string(double value) const;

 private:
  struct State;
  explicit NumberFormatter(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  std::shared_ptr<const State> state_;
};

}  // namespace platform::foundation
