/*
 * Converts one checklist to-do, including its nested steps and occurrence, to and from JSON with
 * matching keys; only the id, title and done state are required.
 */
#include "model/snapshot/ChecklistItem.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, ChecklistItem& out) {
  required(j, "id", out.id);
  required(j, "title", out.title);
  optional(j, "scheduledAt", out.scheduledAt);
  required(j, "isDone", out.isDone);
  optional(j, "widgetCompletedAt", out.widgetCompletedAt);
  optional(j, "occurrence", out.occurrence);
  optional(j, "scheduledEndAt", out.scheduledEndAt);
  // Kept absent rather than turned into false, because absent counts as all-day.
  optional(j, "isAllDay", out.isAllDay);
  optional(j, "steps", out.steps);
  // The counts are not checked against `steps`: a stepCount of 5 beside two listed steps is kept
  // as it is.
  optional(j, "stepCount", out.stepCount);
  optional(j, "completedStepCount", out.completedStepCount);
}

void to_json(Json& j, const ChecklistItem& value) {
  put(j, "id", value.id);
  put(j, "title", value.title);
  put(j, "scheduledAt", value.scheduledAt);
  put(j, "isDone", value.isDone);
  put(j, "widgetCompletedAt", value.widgetCompletedAt);
  put(j, "occurrence", value.occurrence);
  put(j, "scheduledEndAt", value.scheduledEndAt);
  put(j, "isAllDay", value.isAllDay);
  put(j, "steps", value.steps);
  put(j, "stepCount", value.stepCount);
  put(j, "completedStepCount", value.completedStepCount);
}

}  // namespace orvel::snapshot
