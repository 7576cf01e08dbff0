#pragma once

#include "platform/ui/Size.h"

namespace platform::ui {

// How rounded corners bend: circular arcs, or the smoother continuous curve.
enum class RoundedCornerStyle { Circular, Continuous };

// The shapes a view can be: a rectangle, a rounded rectangle, a circle inscribed in the frame,
// or a capsule (a rounded rectangle whose corners are half the shorter side).
struct Shape {
  enum class Kind { Rectangle, RoundedRectangle, Circle, Capsule };
  Kind kind = Kind::Rectangle;
  Size cornerSize{};
  RoundedCornerStyle style = RoundedCornerStyle::Circular;

  bool operator==(const Shape&) const = default;
};

[[nodiscard]] inline Shape Rectangle() { return Shape{Shape::Kind::Rectangle, {}, RoundedCornerStyle::Circular}; }
[[nodiscard]] inline Shape RoundedRectangle(double cornerRadius,
                                            RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::RoundedRectangle, {cornerRadius, cornerRadius}, style};
}
[[nodiscard]] inline Shape RoundedRectangle(Size cornerSize,
                                            RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::RoundedRectangle, cornerSize, style};
}
[[nodiscard]] inline Shape Circle() { return Shape{Shape::Kind::Circle, {}, RoundedCornerStyle::Circular}; }
[[nodiscard]] inline Shape Capsule(RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::Capsule, {}, style};
}

}  // namespace platform::ui
