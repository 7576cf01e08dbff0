/*
 * Converts a widget's request to set one step's done state to and from a JSON object, using the
 * same four keys both ways.
 */
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;

// Every member goes through `required`, even isDone, which has a default in the struct.
void from_json(const Json& j, OrvelWidgetStepCompletionRequest& out) {
  required(j, "taskID", out.taskID);
  required(j, "stepID", out.stepID);
  required(j, "isDone", out.isDone);
  required(j, "requestedAt", out.requestedAt);
}

void to_json(Json& j, const OrvelWidgetStepCompletionRequest& value) {
  put(j, "taskID", value.taskID);
  put(j, "stepID", value.stepID);
  put(j, "isDone", value.isDone);
  put(j, "requestedAt", value.requestedAt);
}

}  // namespace orvel
