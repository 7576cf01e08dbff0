#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"

namespace orvel::snapshot {

// The host app's active timer; decoded and carried, read by no widget.
struct ActiveTimer {
  std::string title{};
  std::optional<platform::foundation::Date> startedAt{};
  std::int64_t pausedElapsedSeconds = 0;
  std::optional<platform::foundation::Date> segmentStartedAt{};

  bool operator==(const ActiveTimer&) const = default;
};

void from_json(const nlohmann::json& j, ActiveTimer& out);
void to_json(nlohmann::json& j, const ActiveTimer& value);

}  // namespace orvel::snapshot
