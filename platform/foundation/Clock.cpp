/*
 * Supplies the current moment either from the system's wall clock or from a fixed start plus
 * monotonic time.
 */
#include "platform/foundation/Clock.h"

#include <cmath>

namespace platform::foundation {

Date SystemClock::now() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return Date::fromUnixTime(std::chrono::duration<double>(since).count());
}

StartedClock::StartedClock(Date start, double tickSeconds)
    : start_(start),
      tickSeconds_(std::isfinite(tickSeconds) && tickSeconds > 0 ? tickSeconds : 0),
      origin_(std::chrono::steady_clock::now()) {}

Date StartedClock::now() const {
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
  if (tickSeconds_ == 0) return start_ + elapsed;
  // Rounds down to whole ticks: with a tick of 0.5, 1.3 elapsed seconds count as 1.0. Zero,
  // handled above, means no ticks.
  return start_ + std::floor(elapsed / tickSeconds_) * tickSeconds_;
}

}  // namespace platform::foundation
