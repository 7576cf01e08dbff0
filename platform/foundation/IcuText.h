#pragma once

#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace platform::foundation {

// UTF-8 to and from ICU's UTF-16 strings, for the files that wrap ICU.
[[nodiscard]] inline icu::UnicodeString fromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

[[nodiscard]] inline std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace platform::foundation
