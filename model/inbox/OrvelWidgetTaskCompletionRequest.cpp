/*
 * Converts a widget's request to set a to-do's done state to and from JSON, with matching keys
 * both ways.
 */
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

void from_json(const Json& j, OrvelWidgetTaskCompletionRequest& out) {
  required(j, "taskID", out.taskID);
  required(j, "isDone", out.isDone);
  required(j, "requestedAt", out.requestedAt);
  // The one member read as optional, because a to-do that does not repeat has no occurrence.
  optional(j, "occurrence", out.occurrence);
}

void to_json(Json& j, const OrvelWidgetTaskCompletionRequest& value) {
  put(j, "taskID", value.taskID);
  put(j, "isDone", value.isDone);
  put(j, "requestedAt", value.requestedAt);
  put(j, "occurrence", value.occurrence);
}

}  // namespace orvel
