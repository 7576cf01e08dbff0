/*
 * Converts a quick-log action between its struct and JSON. Reading and writing use the same member
 * names in the same order, which is also the order of jsonFields.
 */
#include "model/OrvelWidgetQuickAction.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

void from_json(const Json& j, OrvelWidgetQuickAction& out) {
  required(j, "id", out.id);
  required(j, "recordID", out.recordID);
  required(j, "template", out.template_);
  required(j, "kind", out.kind);
  required(j, "date", out.date);
  // The page is the one member read as optional, matching its std::optional field.
  optional(j, "workspacePageID", out.workspacePageID);
  required(j, "isApplied", out.isApplied);
}

void to_json(Json& j, const OrvelWidgetQuickAction& value) {
  put(j, "id", value.id);
  put(j, "recordID", value.recordID);
  put(j, "template", value.template_);
  put(j, "kind", value.kind);
  put(j, "date", value.date);
  put(j, "workspacePageID", value.workspacePageID);
  put(j, "isApplied", value.isApplied);
}

}  // namespace orvel
