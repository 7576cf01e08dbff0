/*
 * Picks a page's template ids by linear search and returns a copy, so callers may change the
 * result freely.
 */
#include "model/snapshot/LegacyWeekSelection.h"

namespace orvel::snapshot {

using platform::foundation::Uuid;

std::vector<Uuid> LegacyWeekSelection::templateIDsForPage(const std::optional<Uuid>& pageID) const {
  if (pageID) {
    for (const auto& page : pages) {
      if (page.id == *pageID) return page.templateIDs;
    }
  }
  return defaultTemplateIDs;
}

}  // namespace orvel::snapshot
