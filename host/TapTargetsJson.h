#pragma once

#include <nlohmann/json.hpp>

#include "platform/appintents/AnyIntent.h"
#include "platform/ui/TapTarget.h"

namespace orvel::host {

// {"name": ..., "parameters": {name: value text or null, ...}}.
[[nodiscard]] nlohmann::ordered_json intentJson(const platform::appintents::AnyIntent& intent);

// {"kind": "link" | "button" | "toggle" | "widgetURL", "frame": {x, y, width, height}, then
// "url", or "intent" (and "isOn" for a toggle)}.
[[nodiscard]] nlohmann::ordered_json tapTargetJson(const platform::ui::TapTarget& target);

}  // namespace orvel::host
