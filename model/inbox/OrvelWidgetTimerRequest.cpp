/*
 * Converts a timer start or stop request to and from JSON, with matching keys both ways.
 */
#include "model/inbox/OrvelWidgetTimerRequest.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

void from_json(const Json& j, OrvelWidgetTimerRequest& out) {
  required(j, "id", out.id);
  required(j, "template", out.template_);
  // Read as required although the struct defaults it to false, which would mean a stop.
  required(j, "starts", out.starts);
  required(j, "requestedAt", out.requestedAt);
  // The only optional member.
  optional(j, "workspacePageID", out.workspacePageID);
}

void to_json(Json& j, const OrvelWidgetTimerRequest& value) {
  put(j, "id", value.id);
  put(j, "template", value.template_);
  put(j, "starts", value.starts);
  put(j, "requestedAt", value.requestedAt);
  put(j, "workspacePageID", value.workspacePageID);
}

}  // namespace orvel
