#include "views/planning/AgendaTaskLink.h"

#include "widgets/DeepLink.h"

namespace orvel {

std::string agendaTaskLink(const OrvelWidgetSnapshot::AgendaItem& item) {
  if (item.occurrence && item.occurrence->sourceTaskID) {
    return deepLink("task", *item.occurrence->sourceTaskID);
  }
  return deepLink("task", item.id);
}

}  // namespace orvel
