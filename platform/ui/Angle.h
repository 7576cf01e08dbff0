#pragma once

#include <numbers>

namespace platform::ui {

// An angle; positive angles turn clockwise on the screen (y grows downwards).
class Angle {
 public:
  constexpr Angle() = default;
  [[nodiscard]] static constexpr Angle degrees(double degrees) {
    return Angle(degrees * std::numbers::pi / 180);
  }
  [[nodiscard]] static constexpr Angle radians(double radians) { return Angle(radians); }
  [[nodiscard]] constexpr double radianValue() const { return radians_; }
  [[nodiscard]] constexpr double degreeValue() const { return radians_ * 180 / std::numbers::pi; }
  bool operator==(const Angle&) const = default;

 private:
  constexpr explicit Angle(double radians) : radians_(radians) {}
  double radians_ = 0;
};

}  // namespace platform::ui
