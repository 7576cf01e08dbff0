/*
 * Turns agenda items into the two derived values their views need, a link for one item and an
 * animation key for a list.
 */
#include "views/planning/AgendaTaskLink.h"

#include <functional>

#include "widgets/DeepLink.h"

namespace orvel {

std::string agendaTaskLink(const OrvelWidgetSnapshot::AgendaItem& item) {
  if (item.occurrence && item.occurrence->sourceTaskID) {
    return deepLink("task", *item.occurrence->sourceTaskID);
  }
  return deepLink("task", item.id);
}

std::int64_t agendaItemsIdentity(const std::vector<OrvelWidgetSnapshot::AgendaItem>& items) {
  std::string ids;
  // UUID texts all have the same length, so they need no separator to stay distinct.
  for (const auto& item : items) ids += item.id.uuidString();
  return static_cast<std::int64_t>(std::hash<std::string>{}(ids));
}

}  // namespace orvel
