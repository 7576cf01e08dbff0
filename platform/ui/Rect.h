/*
 * Derives a rectangle's edges from its corner and size without normalising them, so a negative
 * width puts maxX before minX.
 */
#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

namespace platform::ui {

// A rectangle given by its top-leading corner and its size.
struct Rect {
  Point origin{};
  Size size{};

  [[nodiscard]] double minX() const { return origin.x; }
  [[nodiscard]] double minY() const { return origin.y; }
  [[nodiscard]] double maxX() const { return origin.x + size.width; }
  [[nodiscard]] double maxY() const { return origin.y + size.height; }
  [[nodiscard]] double width() const { return size.width; }
  [[nodiscard]] double height() const { return size.height; }
  // Half-open: of two rectangles that share the edge x = 10, only the right one can contain a
  // point on it, and an empty rectangle contains nothing.
  [[nodiscard]] bool contains(Point p) const {
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
  }
  [[nodiscard]] Rect offsetBy(double dx, double dy) const {
    return {origin.offsetBy(dx, dy), size};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform::ui
