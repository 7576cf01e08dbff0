#pragma once

#include <string>
#include <vector>

#include "platform/foundation/Environment.h"

namespace platform::foundation {

// The user's languages, most preferred first, as BCP-47 tags ("zh_TW.UTF-8" gives "zh-TW"): the
// entries of LANGUAGE (a list separated by ":"), then the first set of LC_ALL, LC_MESSAGES and
// LANG, without repeats. "C", "POSIX" and values that are no locale name are left out.
[[nodiscard]] std::vector<std::string> preferredLanguages(const EnvironmentLookup& environment);
[[nodiscard]] std::vector<std::string> currentPreferredLanguages();

}  // namespace platform::foundation
