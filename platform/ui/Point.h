#pragma once

namespace platform::ui {

// A position in points, x to the right and y downwards.
struct Point {
  double x = 0;
  double y = 0;

  [[nodiscard]] Point offsetBy(double dx, double dy) const { return {x + dx, y + dy}; }
  bool operator==(const Point&) const = default;
};

}  // namespace platform::ui
