#pragma once

#include <string>
#include <vector>

#include "platform/foundation/Environment.h"

namespace orvel {

// Where the language defaults of the lunar and holiday switches look, in this order.
struct LanguagePreferences {
  // The user's languages as BCP-47 tags, most preferred first.
  std::vector<std::string> preferredLanguages{};
  // The bundle's localizations that best match the user's languages.
  std::vector<std::string> bundleLocalizations{};
  // The identifier of the current locale ("en_US_POSIX" when none is set).
  std::string localeIdentifier{};

  // The process's settings, read through `environment`. The bundle ships English only, so its
  // preferred localizations are "en".
  [[nodiscard]] static LanguagePreferences current(
      const platform::foundation::EnvironmentLookup& environment);

  bool operator==(const LanguagePreferences&) const = default;
};

}  // namespace orvel
