#include "model/snapshot/LegacyWeekSelection.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;
using platform::foundation::Uuid;

std::vector<Uuid> LegacyWeekSelection::templateIDsForPage(const std::optional<Uuid>& pageID) const {
  if (pageID) {
    for (const auto& page : pages) {
      if (page.id == *pageID) return page.templateIDs;
    }
  }
  return defaultTemplateIDs;
}

void from_json(const Json& j, LegacyWeekSelection& out) {
  required(j, "pages", out.pages);
  required(j, "defaultTemplateIDs", out.defaultTemplateIDs);
}

void to_json(Json& j, const LegacyWeekSelection& value) {
  put(j, "pages", value.pages);
  put(j, "defaultTemplateIDs", value.defaultTemplateIDs);
}

}  // namespace orvel::snapshot
