/*
 * Splits the texts of widget parameter assignments and reads decimal numbers strictly, giving no
 * value when a text is malformed.
 */
#include "widgets/ConfigurationParsing.h"

#include <cstdlib>

namespace orvel {

std::optional<ParameterAssignment> parseAssignment(std::string_view text) {
  const auto equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  return ParameterAssignment{std::string(text.substr(0, equals)),
                             std::string(text.substr(equals + 1))};
}

namespace detail {

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and "a," gives "a" and "".
std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    // For the last piece `comma` is `npos`; the count is then larger than what remains, and
    // `substr` cuts it to the end of the text.
    out.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

std::optional<double> parseDecimal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` stops at the first character it can't use, so "1.5x" is refused by the end check.
  // It also accepts "inf" and "nan", which `isfinite` refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace detail
}  // namespace orvel
