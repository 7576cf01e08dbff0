#pragma once

#include <nlohmann/json.hpp>

#include "platform/appintents/AnyIntent.h"
#include "platform/ui/TapTarget.h"

namespace orvel::host {

// {"name": ..., "parameters": {name: value text or null, ...}}: each text as `perform` takes it
// back, a date as its ISO 8601 UTC text with milliseconds.
[[nodiscard]] nlohmann::ordered_json intentJson(const platform::appintents::AnyIntent& intent);

// {"kind": "link" | "button" | "toggle" | "widgetURL", "frame": {x, y, width, height}, then
// "url", or "intent" (and "isOn" for a toggle)}.
[[nodiscard]] nlohmann::ordered_json tapTargetJson(const platform::ui::TapTarget& target);

}  // namespace orvel::host
