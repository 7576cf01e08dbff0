/*
 * Converts the active timer to and from JSON, keeping its two dates optional while the title and
 * the elapsed seconds are required.
 */
#include "model/snapshot/ActiveTimer.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, ActiveTimer& out) {
  required(j, "title", out.title);
  optional(j, "startedAt", out.startedAt);
  // Goes through `required` although the struct has a default of 0.
  required(j, "pausedElapsedSeconds", out.pausedElapsedSeconds);
  optional(j, "segmentStartedAt", out.segmentStartedAt);
}

void to_json(Json& j, const ActiveTimer& value) {
  put(j, "title", value.title);
  put(j, "startedAt", value.startedAt);
  put(j, "pausedElapsedSeconds", value.pausedElapsedSeconds);
  put(j, "segmentStartedAt", value.segmentStartedAt);
}

}  // namespace orvel::snapshot
