#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"

// Lists of agenda items are gathered and sorted as pointers into the snapshot and copied once,
// at the end: whole items are large to move.
namespace orvel {

// Sorts stably by `scheduledAt`; equal starts keep their order.
void sortByStart(std::vector<const OrvelWidgetSnapshot::AgendaItem*>& items);

// Copies of the first `limit` items.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::AgendaItem> copiesOf(
    const std::vector<const OrvelWidgetSnapshot::AgendaItem*>& items,
    std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace orvel
