/*
 * Converts one step of a to-do to and from JSON, with matching keys both ways.
 */
#include "model/snapshot/ChecklistStep.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, ChecklistStep& out) {
  required(j, "id", out.id);
  required(j, "title", out.title);
  required(j, "isDone", out.isDone);
  // Required like isDone, although both default to false in the struct; only the progress label
  // and the widget completion time are optional.
  required(j, "ticksInPlace", out.ticksInPlace);
  optional(j, "progressLabel", out.progressLabel);
  optional(j, "widgetCompletedAt", out.widgetCompletedAt);
}

void to_json(Json& j, const ChecklistStep& value) {
  put(j, "id", value.id);
  put(j, "title", value.title);
  put(j, "isDone", value.isDone);
  put(j, "ticksInPlace", value.ticksInPlace);
  put(j, "progressLabel", value.progressLabel);
  put(j, "widgetCompletedAt", value.widgetCompletedAt);
}

}  // namespace orvel::snapshot
