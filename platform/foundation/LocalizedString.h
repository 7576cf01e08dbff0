#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::foundation {

// One argument of a localized format: an integer for "%lld" or a text for "%@".
using FormatArgument = std::variant<std::int64_t, std::string>;

// Texts shown to the user are English source strings that double as their own keys. Only English
// ships, so a key without a localization shows as it stands.
class LocalizedStrings {
 public:
  // The text for `key` (the key itself when there is no localization).
  [[nodiscard]] static std::string text(std::string_view key);

  // The text for `key` used as a format: "%lld" takes the next integer argument, "%@" the next
  // text argument, "%%" is a percent sign. Arguments are never read as formats themselves, so a
  // text from the snapshot can only ever be an argument. A missing or mistyped argument leaves
  // its placeholder empty.
  [[nodiscard]] static std::string format(std::string_view key,
                                          const std::vector<FormatArgument>& arguments);
};

// Shorthands.
[[nodiscard]] inline std::string localized(std::string_view key) {
  return LocalizedStrings::text(key);
}
[[nodiscard]] inline std::string localizedFormat(std::string_view key,
                                                 const std::vector<FormatArgument>& arguments) {
  return LocalizedStrings::format(key, arguments);
}

}  // namespace platform::foundation
