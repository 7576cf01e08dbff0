#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"

namespace platform::foundation {

// Writes moments as text with the Gregorian calendar in a calendar's time zone. A formatter is an
// immutable value, cheap to make: the formatters of one pattern, locale and time zone share one
// ICU formatter behind a lock, built once for the process, so any thread may use them.
class DateFormatter {
 public:
  // A fixed pattern such as "M/d", "HH:mm" or "M/d HH:mm" in the calendar's locale.
  [[nodiscard]] static DateFormatter withPattern(std::string_view pattern,
                                                 const Calendar& calendar);
  // The locale's own pattern for a skeleton such as "EEEE", "EEE", "EEEEE", "MMMMd", "MMMd" or
  // "yMMM": the fields are fixed, their order, words and punctuation are the locale's.
  [[nodiscard]] static DateFormatter withSkeleton(std::string_view skeleton,
                                                  const Calendar& calendar);
  // Builds what the skeletons of the calendar's locale are resolved with (about a millisecond of
  // ICU's work, otherwise done for the first skeleton), for a caller with time to spare before
  // it formats.
  static void prepareSkeletons(const Calendar& calendar);
  // The locale's short time (in English "9:41 AM").
  [[nodiscard]] static DateFormatter shortTime(const Calendar& calendar);
  // "yyyy-MM-dd" by POSIX rules (locale en_US_POSIX) in the calendar's time zone, the same text
  // whatever the user's locale.
  [[nodiscard]] static DateFormatter posixDay(const Calendar& calendar);

  // The text of `date`; empty for a moment that is not finite.
  [[nodiscard]] std::string string(Date date) const;
  // The pattern in use (for a skeleton, the one the locale chose).
  [[nodiscard]] const std::string& pattern() const;

 private:
  struct State;
  explicit DateFormatter(std::shared_ptr<const State> state) : state_(std::move(state)) {}
  [[nodiscard]] static DateFormatter make(std::string_view pattern, const Calendar& calendar,
                                          std::string_view localeId);

  std::shared_ptr<const State> state_;
};

}  // namespace platform::foundation
