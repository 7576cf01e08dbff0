/*
 * Converts a page's list of template ids to and from JSON; both members are required, so the list
 * is expected even when empty.
 */
#include "model/snapshot/RecordPage.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, RecordPage& out) {
  required(j, "id", out.id);
  required(j, "templateIDs", out.templateIDs);
}

void to_json(Json& j, const RecordPage& value) {
  put(j, "id", value.id);
  put(j, "templateIDs", value.templateIDs);
}

}  // namespace orvel::snapshot
