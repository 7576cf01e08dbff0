#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::foundation {

// True when `text` is well-formed UTF-8: no stray continuation byte, cut sequence, overlong form,
// surrogate or value above U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view text);

// `text` as a one-line message may show it: every ill-formed sequence replaced by U+FFFD, a
// control character written as an escape ("\n", "\t", "\r", "\x1B"), and a text of more than
// `maxCharacters` characters cut after that many, with "…" after them.
[[nodiscard]] std::string shownText(std::string_view text, std::size_t maxCharacters = 200);

}  // namespace platform::foundation
