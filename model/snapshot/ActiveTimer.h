#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"

namespace orvel::snapshot {

// The host app's active timer; decoded and carried, read by no widget.
struct ActiveTimer {
  std::string title{};
  std::optional<platform::foundation::Date> startedAt{};
  std::int64_t pausedElapsedSeconds = 0;
  std::optional<platform::foundation::Date> segmentStartedAt{};

  bool operator==(const ActiveTimer&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<ActiveTimer>) {
  using R = ActiveTimer;
  using platform::foundation::json::field;
  return std::tuple{field("title", &R::title), field("startedAt", &R::startedAt),
                    field("pausedElapsedSeconds", &R::pausedElapsedSeconds),
                    field("segmentStartedAt", &R::segmentStartedAt)};
}

}  // namespace orvel::snapshot
