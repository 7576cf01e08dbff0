#pragma once

#include <chrono>

#include "platform/foundation/Date.h"

namespace platform::foundation {

// Where "now" comes from. Code that needs the time takes a Clock so tests can fix it.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual Date now() const = 0;
};

// The system's wall clock.
class SystemClock final : public Clock {
 public:
  [[nodiscard]] Date now() const override;
};

// A clock that starts at a given moment and then advances with the monotonic clock, so a run
// can be repeated at a fixed time and delayed work still comes due. With a tick, it advances in
// whole ticks: everything a short run does before its first tick happens exactly at the start,
// so repeated runs at the same start see the same moments.
class StartedClock final : public Clock {
 public:
  explicit StartedClock(Date start, double tickSeconds = 0);
  [[nodiscard]] Date now() const override;

 private:
  Date start_;
  double tickSeconds_;
  std::chrono::steady_clock::time_point origin_;
};

// A clock that only moves when told to; for tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Date now) : now_(now) {}
  [[nodiscard]] Date now() const override { return now_; }
  void setNow(Date now) { now_ = now; }
  void advance(double seconds) { now_ = now_ + seconds; }

 private:
  Date now_;
};

}  // namespace platform::foundation
