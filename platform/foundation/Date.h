#pragma once

#include <compare>
#include <cstdint>
#include <functional>

namespace platform::foundation {

// The seconds of a day of 24 hours, the step between days where a calendar cannot give one.
inline constexpr std::int64_t kSecondsPerDay = 86'400;

// A moment in time: seconds since 2001-01-01 00:00:00 UTC. The double is kept exactly as it was
// read or computed, so a date decoded from JSON is written back bit for bit.
class Date {
 public:
  // Seconds between 1970-01-01 and 2001-01-01 UTC.
  static constexpr double kReferenceToUnixEpoch = 978307200.0;

  constexpr Date() = default;
  constexpr explicit Date(double secondsSinceReferenceDate) : seconds_(secondsSinceReferenceDate) {}

  static constexpr Date fromUnixTime(double secondsSince1970) {
    return Date(secondsSince1970 - kReferenceToUnixEpoch);
  }

  [[nodiscard]] constexpr double timeIntervalSinceReferenceDate() const { return seconds_; }
  [[nodiscard]] constexpr double timeIntervalSince1970() const {
    return seconds_ + kReferenceToUnixEpoch;
  }
  // ICU and most C APIs count milliseconds since 1970.
  [[nodiscard]] constexpr double unixMilliseconds() const {
    return timeIntervalSince1970() * 1000.0;
  }
  static constexpr Date fromUnixMilliseconds(double ms) { return fromUnixTime(ms / 1000.0); }

  [[nodiscard]] constexpr Date addingTimeInterval(double seconds) const {
    return Date(seconds_ + seconds);
  }
  [[nodiscard]] constexpr double timeIntervalSince(Date other) const {
    return seconds_ - other.seconds_;
  }

  friend constexpr Date operator+(Date d, double seconds) { return d.addingTimeInterval(seconds); }
  friend constexpr Date operator-(Date d, double seconds) { return d.addingTimeInterval(-seconds); }
  friend constexpr double operator-(Date a, Date b) { return a.timeIntervalSince(b); }

  friend constexpr bool operator==(Date a, Date b) { return a.seconds_ == b.seconds_; }
  friend constexpr std::partial_ordering operator<=>(Date a, Date b) {
    return a.seconds_ <=> b.seconds_;
  }

 private:
  double seconds_ = 0.0;
};

}  // namespace platform::foundation

template <>
struct std::hash<platform::foundation::Date> {
  std::size_t operator()(platform::foundation::Date d) const noexcept {
    return std::hash<double>{}(d.timeIntervalSinceReferenceDate());
  }
};
