#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Date.h"
#include "tests/support/TestUuid.h"

// Small builders of quick-log templates and records for the week view tests. A template is
// named by one hex digit, which becomes every digit of its UUID; its records name it the same way.
namespace orvel::test_support {

// A template of the input mode, titled by its mode, with a symbol.
[[nodiscard]] OrvelWidgetSnapshot::QuickTemplate weekTemplate(char digit, std::string inputMode);

// A number template of the meaning and unit.
[[nodiscard]] OrvelWidgetSnapshot::QuickTemplate numberTemplate(
    char digit, std::optional<std::string> meaning, std::optional<std::string> unit = std::nullopt);

// A record of the template at `at`, without mode or value: it counts.
[[nodiscard]] OrvelWidgetSnapshot::QuickRecord countRecord(char digit,
                                                           platform::foundation::Date at);

// A timer record of `seconds` on the day of `at`.
[[nodiscard]] OrvelWidgetSnapshot::QuickRecord timerRecord(char digit,
                                                           platform::foundation::Date at,
                                                           std::int64_t seconds);

// A number record of the meaning and unit.
[[nodiscard]] OrvelWidgetSnapshot::QuickRecord numberRecord(
    char digit, platform::foundation::Date at, double value,
    std::optional<std::string> meaning = std::nullopt,
    std::optional<std::string> unit = std::nullopt);

}  // namespace orvel::test_support
