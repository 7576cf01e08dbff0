/*
 * Derives the countdown's end from the stored fields on each call; `pausedElapsedSeconds` takes no
 * part in it.
 */
#include "model/snapshot/RunningTimer.h"

namespace orvel::snapshot {

using platform::foundation::Date;

std::optional<Date> RunningTimer::countdownEnd() const {
  if (!startedAt || !countdownSeconds) return std::nullopt;
  return *startedAt + static_cast<double>(*countdownSeconds);
}

}  // namespace orvel::snapshot
