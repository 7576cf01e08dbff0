#pragma once

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/EnvironmentValues.h"

namespace orvel {

// The clock that the quick-log views measure a running timer's live stretch with: the host's
// (ClockKey), else one that stands still at the entry's date, so a drawing without a host clock
// still agrees with its entry.
[[nodiscard]] inline std::shared_ptr<const platform::foundation::Clock> quickLogClock(
    const platform::ui::EnvironmentValues& env, platform::foundation::Date entryDate) {
  if (auto clock = env.get<platform::ui::ClockKey>()) return clock;
  return std::make_shared<const platform::foundation::ManualClock>(entryDate);
}

}  // namespace orvel
