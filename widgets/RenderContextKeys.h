#pragma once

#include <optional>

#include "ledger/LanguagePreferences.h"
#include "platform/foundation/SharedDefaults.h"

namespace orvel {

// What a host hands the views of the world they may read, through the environment rather than a
// global, so that tests give their own.

// The app group's shared defaults; none when the suite cannot be opened (or outside a host).
struct SharedDefaultsKey {
  using Value = std::optional<platform::foundation::SharedDefaults>;
  static Value defaultValue() { return std::nullopt; }
};

// The user's languages, bundle localizations and locale, for settings whose default follows
// the language.
struct LanguagePreferencesKey {
  using Value = LanguagePreferences;
  static Value defaultValue() { return LanguagePreferences{}; }
};

}  // namespace orvel
