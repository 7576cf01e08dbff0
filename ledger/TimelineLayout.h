#pragma once

#include <cstdint>
#include <vector>

#include "ledger/TimelineBar.h"

namespace orvel {

// The bars of the timeline strip in item order, and how many visible items found no free lane.
struct TimelineLayout {
  std::vector<TimelineBar> bars{};
  std::int64_t hiddenCount = 0;

  bool operator==(const TimelineLayout&) const = default;
};

}  // namespace orvel
