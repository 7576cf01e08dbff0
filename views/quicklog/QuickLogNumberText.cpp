/*
 * Formats the number, then appends the trimmed unit. The trimming walks UTF-8 code points inward
 * from both ends with ICU and returns a view into the caller's text, so that text must outlive the
 * view.
 */
#include "views/quicklog/QuickLogNumberText.h"

#include <cstdint>
#include <string_view>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/foundation/NumberFormatter.h"

namespace orvel {
namespace {

// `text` without the Unicode white space and line breaks at either end.
std::string_view trimmed(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t start = 0;
  while (start < length) {
    std::int32_t next = start;
    UChar32 c = 0;
    U8_NEXT(bytes, next, length, c);
    // ICU reports ill-formed bytes as a negative code point; trimming stops there and keeps them.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  std::int32_t end = length;
  // Bounded by `start`: for an all-blank text `start` already equals `length`, so the loop is
  // skipped and the view is empty.
  while (end > start) {
    std::int32_t previous = end;
    UChar32 c = 0;
    U8_PREV(bytes, 0, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace

std::string quickLogNumberText(const std::optional<std::string>& unit, double value,
                               const platform::foundation::Calendar& calendar) {
  std::string text = platform::foundation::NumberFormatter::decimal(calendar, 0, 8).string(value);
  if (unit) {
    // The blank test comes after trimming, so a unit of spaces adds no trailing space to the
    // number.
    if (const std::string_view word = trimmed(*unit); !word.empty()) {
      text += ' ';
      text += word;
    }
  }
  return text;
}

}  // namespace orvel
