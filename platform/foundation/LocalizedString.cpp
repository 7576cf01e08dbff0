/*
 * Looks up texts, each key being its own text, and fills placeholders in one left-to-right pass
 * over the pattern, so inserted arguments are not scanned again.
 */
#include "platform/foundation/LocalizedString.h"

namespace platform::foundation {

std::string LocalizedStrings::text(std::string_view key) { return std::string(key); }

std::string LocalizedStrings::format(std::string_view key,
                                     const std::vector<FormatArgument>& arguments) {
  const std::string pattern = text(key);
  std::string out;
  out.reserve(pattern.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      out += pattern[i];
      continue;
    }
    const std::string_view rest(pattern.data() + i + 1, pattern.size() - i - 1);
    if (rest.starts_with('%')) {
      out += '%';
      i += 1;
    } else if (rest.starts_with('@')) {
      if (next < arguments.size()) {
        if (const auto* s = std::get_if<std::string>(&arguments[next])) out += *s;
      }
      // Advances even when nothing was inserted, so later placeholders keep their positions: "%lld
      // %@" with the texts "x" and "y" gives " y".
      ++next;
      i += 1;
    } else if (rest.starts_with("lld")) {
      if (next < arguments.size()) {
        if (const auto* n = std::get_if<std::int64_t>(&arguments[next])) out += std::to_string(*n);
      }
      ++next;
      i += 3;
    } else {
      // An unknown placeholder stays as written: "%d" yields the '%' here and the 'd' on the next
      // round.
      out += '%';
    }
  }
  return out;
}

}  // namespace platform::foundation
