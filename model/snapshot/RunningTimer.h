#pragma once

#include <cstdint>
#include <optional>

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// The one quick-log timer that runs (`startedAt` present) or is paused (`startedAt` absent).
struct RunningTimer {
  std::optional<platform::foundation::Uuid> templateID{};
  // The record the timer fills when it stops; without it the widget cannot stop the timer.
  std::optional<platform::foundation::Uuid> recordID{};
  std::optional<platform::foundation::Date> occurredAt{};
  std::optional<platform::foundation::Date> startedAt{};
  // Seconds run before the current stretch, which began at `startedAt` plus these seconds.
  std::int64_t pausedElapsedSeconds = 0;
  std::optional<std::int64_t> countdownSeconds{};

  // `startedAt` plus `countdownSeconds`; absent when either is absent (so a paused timer has
  // no countdown end).
  [[nodiscard]] std::optional<platform::foundation::Date> countdownEnd() const;

  bool operator==(const RunningTimer&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<RunningTimer>) {
  using R = RunningTimer;
  using platform::foundation::json::field;
  return std::tuple{field("templateID", &R::templateID),
                    field("recordID", &R::recordID),
                    field("occurredAt", &R::occurredAt),
                    field("startedAt", &R::startedAt),
                    field("pausedElapsedSeconds", &R::pausedElapsedSeconds),
                    field("countdownSeconds", &R::countdownSeconds)};
}

}  // namespace orvel::snapshot
