/*
 * Formats numbers, and dates as their seconds, through std::to_chars, which ignores the locale.
 */
#include "platform/appintents/IntentParameter.h"

#include <charconv>

namespace platform::appintents {

std::string decimalParameterText(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return {};
  // to_chars writes no terminating null, so end bounds the text.
  return std::string(buffer, end);
}

std::string dateParameterText(foundation::Date date) {
  return decimalParameterText(date.timeIntervalSinceReferenceDate());
}

}  // namespace platform::appintents
