#pragma once

#include <string_view>

namespace platform::foundation {

// Whether `text` contains `search` by the locale's collation rules at primary strength: case
// and diacritics are ignored ("cafe" is found in "Café", "run" in "RUN club"), as a person
// searching a list expects. `localeId` names the locale ("de_DE", "tr"; empty, unknown or a
// POSIX one such as "en_US_POSIX", which orders by code point, gives the root rules). An empty
// `search` is contained in every text; texts that are no valid UTF-8 are compared with their broken
// bytes replaced.
[[nodiscard]] bool localizedStandardContains(std::string_view text, std::string_view search,
                                             std::string_view localeId);

}  // namespace platform::foundation
