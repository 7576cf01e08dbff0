#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"

namespace orvel {

// Where a tap on an agenda to-do opens the host app: "orvel://task" with the id of the
// occurrence's source task when the item is an occurrence with one, else the item's own id.
// (Check controls always toggle the item's own id.)
[[nodiscard]] std::string agendaTaskLink(const OrvelWidgetSnapshot::AgendaItem& item);

// A value that changes whenever the list of items (by id, in order) changes: what the agenda's
// list animations are keyed on.
[[nodiscard]] std::int64_t agendaItemsIdentity(
    const std::vector<OrvelWidgetSnapshot::AgendaItem>& items);

}  // namespace orvel
