#pragma once

#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/UnitPoint.h"

namespace platform::ui {

// A colour stop of a gradient: its colour at `location` (0 at the start point, 1 at the end).
struct GradientStop {
  Color color{};
  double location = 0;
  bool operator==(const GradientStop&) const = default;
};

// Colours blended along the line from `startPoint` to `endPoint` of the frame it fills; beyond
// the ends the end colours continue. A style of shapes, and a view of its own that fills what
// it is offered.
struct LinearGradient {
  std::vector<GradientStop> stops{};
  UnitPoint startPoint = UnitPoint::top;
  UnitPoint endPoint = UnitPoint::bottom;

  LinearGradient() = default;
  // Colours spread evenly from the start to the end.
  LinearGradient(const std::vector<Color>& colors, UnitPoint start, UnitPoint end);
  LinearGradient(std::vector<GradientStop> stops, UnitPoint start, UnitPoint end)
      : stops(std::move(stops)), startPoint(start), endPoint(end) {}

  [[nodiscard]] LinearGradient opacity(double factor) const;
  bool operator==(const LinearGradient&) const = default;
};

}  // namespace platform::ui
