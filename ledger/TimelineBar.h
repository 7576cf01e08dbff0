#pragma once

#include <cstdint>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// One item placed in the timeline strip: the part of it inside the window, in a lane counted
// from 0. A moment without a length has `start` equal to `end`.
struct TimelineBar {
  OrvelWidgetSnapshot::AgendaItem item{};
  platform::foundation::Date start{};
  platform::foundation::Date end{};
  std::int64_t lane = 0;

  // A bar is identified by its item.
  [[nodiscard]] const platform::foundation::Uuid& id() const { return item.id; }

  bool operator==(const TimelineBar&) const = default;
};

}  // namespace orvel
