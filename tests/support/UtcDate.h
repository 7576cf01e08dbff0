#pragma once

#include <string_view>

#include "platform/foundation/Date.h"

namespace orvel::test_support {

// The moment written as "YYYY-MM-DDTHH:MM:SSZ" (optionally with fraction digits after the
// seconds), computed without any time zone data, so tests can state expected moments literally.
// A text of another shape fails the calling test.
[[nodiscard]] platform::foundation::Date utcDate(std::string_view text);

}  // namespace orvel::test_support
