/*
 * Converts a record request to and from JSON, using the same four keys both ways.
 */
#include "model/inbox/OrvelWidgetRecordRequest.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

void from_json(const Json& j, OrvelWidgetRecordRequest& out) {
  required(j, "id", out.id);
  // The member has a trailing underscore because `template` is a C++ keyword; the JSON key has
  // none.
  required(j, "template", out.template_);
  required(j, "occurredAt", out.occurredAt);
  optional(j, "workspacePageID", out.workspacePageID);
}

void to_json(Json& j, const OrvelWidgetRecordRequest& value) {
  put(j, "id", value.id);
  put(j, "template", value.template_);
  put(j, "occurredAt", value.occurredAt);
  put(j, "workspacePageID", value.workspacePageID);
}

}  // namespace orvel
