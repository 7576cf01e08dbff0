#include "platform/foundation/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <unicode/utf8.h>

namespace platform::foundation {

namespace {

// Calls `each(start, end, valid)` for every character of `text`; an ill-formed sequence counts
// as one character. Stops early when `each` returns false. ICU's macros count in int32_t: bytes
// past 2 GiB are taken for one ill-formed character.
template <class Each>
void forEachCharacter(std::string_view text, Each&& each) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(
      std::min<std::size_t>(text.size(), std::numeric_limits<std::int32_t>::max()));
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (!each(static_cast<std::size_t>(start), static_cast<std::size_t>(i), c >= 0)) return;
  }
  if (text.size() > static_cast<std::size_t>(length)) {
    each(static_cast<std::size_t>(length), text.size(), false);
  }
}

// A control character written out, so that a text stays on its line.
std::string controlEscape(unsigned char byte) {
  switch (byte) {
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '\r':
      return "\\r";
    default:
      return fmt::format("\\x{:02X}", byte);
  }
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  bool valid = true;
  forEachCharacter(text, [&](std::size_t, std::size_t, bool ok) { return valid = ok; });
  return valid;
}

std::string shownText(std::string_view text, std::size_t maxCharacters) {
  std::string out;
  std::size_t count = 0;
  forEachCharacter(text, [&](std::size_t start, std::size_t end, bool ok) {
    if (count == maxCharacters) {
      out += "\u2026";
      return false;
    }
    ++count;
    const auto byte = static_cast<unsigned char>(text[start]);
    if (!ok) {
      out += "\uFFFD";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += controlEscape(byte);
    } else {
      out.append(text.substr(start, end - start));
    }
    return true;
  });
  return out;
}

}  // namespace platform::foundation
