#pragma once

#include <cstdint>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"

namespace orvel {

// What the agenda widget shows of one calendar day at a moment. The counts are over all the
// day's items on the page, not over the two lists.
struct AgendaState {
  // Listed items that are overdue, by start.
  std::vector<OrvelWidgetSnapshot::AgendaItem> overdue{};
  // The other listed items in `agendaOrder`, then (when completed items are shown) the day's
  // done items.
  std::vector<OrvelWidgetSnapshot::AgendaItem> remaining{};
  // Open timed items whose due end is at or before the moment.
  std::int64_t overdueCount = 0;
  std::int64_t completedCount = 0;
  std::int64_t totalCount = 0;

  bool operator==(const AgendaState&) const = default;
};

}  // namespace orvel
