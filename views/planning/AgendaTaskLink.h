#pragma once

#include <string>

#include "model/OrvelWidgetSnapshot.h"

namespace orvel {

// Where a tap on an agenda to-do opens the host app: "orvel://task" with the id of the
// occurrence's source task when the item is an occurrence with one, else the item's own id.
// (Check controls always toggle the item's own id.)
[[nodiscard]] std::string agendaTaskLink(const OrvelWidgetSnapshot::AgendaItem& item);

}  // namespace orvel
