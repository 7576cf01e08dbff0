#pragma once

#include <nlohmann/json.hpp>

#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The entry's own settings as JSON, for the host to show: every field but `date` and
// `snapshot`, in declaration order; an absent optional is null, dates are ISO 8601 UTC texts
// with milliseconds and the transparency is its number.
[[nodiscard]] nlohmann::ordered_json entryFields(const OrvelWidgetEntry& entry);

}  // namespace orvel
