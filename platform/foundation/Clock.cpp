#include "platform/foundation/Clock.h"

namespace platform::foundation {

Date SystemClock::now() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return Date::fromUnixTime(std::chrono::duration<double>(since).count());
}

StartedClock::StartedClock(Date start) : start_(start), origin_(std::chrono::steady_clock::now()) {}

Date StartedClock::now() const {
  const auto elapsed = std::chrono::steady_clock::now() - origin_;
  return start_ + std::chrono::duration<double>(elapsed).count();
}

}  // namespace platform::foundation
