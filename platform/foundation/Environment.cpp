/*
 * Reads environment variables through a replaceable lookup and reduces a POSIX locale value to its
 * identifier, giving none where nothing usable is found.
 */
#include "platform/foundation/Environment.h"

#include <cctype>
#include <cstdlib>

namespace platform::foundation {

EnvironmentLookup processEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // getenv needs a terminated string, which a string_view does not promise.
    const std::string key(name);
    if (const char* value = std::getenv(key.c_str())) return std::string(value);
    return std::nullopt;
  };
}

std::optional<std::string> firstSetVariable(const EnvironmentLookup& environment,
                                            std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    std::optional<std::string> value = environment(name);
    // A variable set to an empty string counts as not set, so the search goes on.
    if (value && !value->empty()) return value;
  }
  return std::nullopt;
}

std::optional<std::string> posixLocaleIdentifier(std::string_view value) {
  // With neither mark present, end is npos and the whole value is kept.
  const std::size_t end = value.find_first_of(".@");
  const std::string_view name = value.substr(0, end);
  if (name.empty() || name == "C" || name == "POSIX") return std::nullopt;
  // A locale name is a language of letters, optionally followed by "_" and a script or region.
  // Anything else (a path, punctuation) is not one.
  const std::size_t languageEnd = name.find('_');
  const std::string_view language = name.substr(0, languageEnd);
  if (language.size() < 2 || language.size() > 8) return std::nullopt;
  for (char c : name) {
    // The cctype functions are undefined for negative char values, hence the cast.
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) && c != '_') return std::nullopt;
  }
  // Digits may follow the underscore, as in "es_419", but not stand in the language.
  for (char c : language) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
  }
  return std::string(name);
}

}  // namespace platform::foundation
