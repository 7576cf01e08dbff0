#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace platform::foundation {

// Reads one environment variable: its value, or none when it is not set. The "current" factories
// (calendar, preferred languages) take one, so tests hand in a table instead of touching the
// process environment.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The process environment (getenv).
[[nodiscard]] EnvironmentLookup processEnvironment();

// The value of the first of `names` that is set and not empty.
[[nodiscard]] std::optional<std::string> firstSetVariable(
    const EnvironmentLookup& environment, std::initializer_list<std::string_view> names);

// The locale identifier in a POSIX locale value such as "de_DE.UTF-8@euro" ("de_DE"): the codeset
// and modifier are dropped. "C", "POSIX" and texts that are no locale name give none.
[[nodiscard]] std::optional<std::string> posixLocaleIdentifier(std::string_view value);

}  // namespace platform::foundation
