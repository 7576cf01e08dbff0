/*
 * Gathers the language settings through one environment lookup, so a caller that passes its own
 * lookup decides both the preferred languages and the locale identifier.
 */
#include "ledger/LanguagePreferences.h"

#include "platform/foundation/Calendar.h"
#include "platform/foundation/PreferredLanguages.h"

namespace orvel {

LanguagePreferences LanguagePreferences::current(
    const platform::foundation::EnvironmentLookup& environment) {
  return LanguagePreferences{
      .preferredLanguages = platform::foundation::preferredLanguages(environment),
      .bundleLocalizations = {"en"},
      .localeIdentifier = platform::foundation::Calendar::current(environment).localeId()};
}

}  // namespace orvel
