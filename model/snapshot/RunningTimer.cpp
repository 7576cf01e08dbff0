#include "model/snapshot/RunningTimer.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;
using platform::foundation::Date;

std::optional<Date> RunningTimer::countdownEnd() const {
  if (!startedAt || !countdownSeconds) return std::nullopt;
  return *startedAt + static_cast<double>(*countdownSeconds);
}

void from_json(const Json& j, RunningTimer& out) {
  optional(j, "templateID", out.templateID);
  optional(j, "recordID", out.recordID);
  optional(j, "occurredAt", out.occurredAt);
  optional(j, "startedAt", out.startedAt);
  required(j, "pausedElapsedSeconds", out.pausedElapsedSeconds);
  optional(j, "countdownSeconds", out.countdownSeconds);
}

void to_json(Json& j, const RunningTimer& value) {
  put(j, "templateID", value.templateID);
  put(j, "recordID", value.recordID);
  put(j, "occurredAt", value.occurredAt);
  put(j, "startedAt", value.startedAt);
  put(j, "pausedElapsedSeconds", value.pausedElapsedSeconds);
  put(j, "countdownSeconds", value.countdownSeconds);
}

}  // namespace orvel::snapshot
