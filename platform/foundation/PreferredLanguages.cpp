/*
 * Turns locale environment variables into language tags without repeats. Each raw value goes
 * through append, which drops what languageTag cannot convert and what the list already holds, so
 * the order in which the variables are read is the order of preference.
 */
#include "platform/foundation/PreferredLanguages.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <unicode/locid.h>

namespace platform::foundation {
namespace {

std::optional<std::string> languageTag(std::string_view posixValue) {
  const std::optional<std::string> id = posixLocaleIdentifier(posixValue);
  if (!id) return std::nullopt;
  const icu::Locale locale(id->c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::string tag = locale.toLanguageTag<std::string>(status);
  // "und" is the tag of an undetermined language, which says nothing about a preference.
  if (U_FAILURE(status) || tag.empty() || tag == "und") return std::nullopt;
  return tag;
}

void append(std::vector<std::string>& languages, std::string_view posixValue) {
  std::optional<std::string> tag = languageTag(posixValue);
  if (tag && std::find(languages.begin(), languages.end(), *tag) == languages.end()) {
    languages.push_back(std::move(*tag));
  }
}

}  // namespace

std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment) {
  std::vector<std::string> languages;
  if (const std::optional<std::string> list = environment("LANGUAGE")) {
    std::string_view rest = *list;
    while (!rest.empty()) {
      // For "de:fr", colon is 2: "de" is appended and "fr" remains. Then find gives npos, so
      // substr takes all of "fr" and the loop ends.
      const std::size_t colon = rest.find(':');
      append(languages, rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (const auto locale = firstSetVariable(environment, {"LC_ALL", "LC_MESSAGES", "LANG"})) {
    append(languages, *locale);
  }
  return languages;
}

std::vector<std::string> currentPreferredLanguages() {
  return preferredLanguages(processEnvironment());
}

}  // namespace platform::foundation
