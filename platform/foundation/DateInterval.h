#pragma once

#include "platform/foundation/Date.h"

namespace platform::foundation {

// A stretch of time: a start and a length in seconds, never negative.
struct DateInterval {
  Date start{};
  double duration = 0.0;

  // The first moment after the interval.
  [[nodiscard]] Date end() const { return start + duration; }

  bool operator==(const DateInterval&) const = default;
};

}  // namespace platform::foundation
