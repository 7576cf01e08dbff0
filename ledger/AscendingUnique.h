#pragma once

#include <vector>

#include "platform/foundation/Date.h"

namespace orvel {

// `moments` in ascending order with exact repeats removed: the form of every list of reload
// moments.
[[nodiscard]] std::vector<platform::foundation::Date> ascendingUnique(
    std::vector<platform::foundation::Date> moments);

}  // namespace orvel
