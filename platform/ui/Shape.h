#pragma once

#include "platform/ui/Path.h"
#include "platform/ui/Size.h"

namespace platform::ui {

// How rounded corners bend: circular arcs, or the smoother continuous curve.
enum class RoundedCornerStyle { Circular, Continuous };

// The shapes a view can be: a rectangle, a rounded rectangle, a circle inscribed in the frame,
// a capsule (a rounded rectangle whose corners are half the shorter side), or a custom path in
// the frame's own coordinates (hit tests treat a path as its whole frame).
struct Shape {
  enum class Kind { Rectangle, RoundedRectangle, Circle, Capsule, Path };
  Kind kind = Kind::Rectangle;
  Size cornerSize{};
  RoundedCornerStyle style = RoundedCornerStyle::Circular;
  Path path{};

  bool operator==(const Shape&) const = default;
};

[[nodiscard]] inline Shape Rectangle() {
  return Shape{Shape::Kind::Rectangle, {}, RoundedCornerStyle::Circular};
}
[[nodiscard]] inline Shape RoundedRectangle(
    double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::RoundedRectangle, {cornerRadius, cornerRadius}, style};
}
[[nodiscard]] inline Shape RoundedRectangle(
    Size cornerSize, RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::RoundedRectangle, cornerSize, style};
}
[[nodiscard]] inline Shape Circle() {
  return Shape{Shape::Kind::Circle, {}, RoundedCornerStyle::Circular};
}
[[nodiscard]] inline Shape Capsule(RoundedCornerStyle style = RoundedCornerStyle::Circular) {
  return Shape{Shape::Kind::Capsule, {}, style};
}

[[nodiscard]] inline Shape PathShape(Path path) {
  return Shape{Shape::Kind::Path, {}, RoundedCornerStyle::Circular, std::move(path)};
}

}  // namespace platform::ui
