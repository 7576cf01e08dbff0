#pragma once

#include <variant>
#include <vector>

#include "platform/ui/Point.h"

namespace platform::ui {

// A custom outline in the coordinates of the frame it is drawn in (origin at its top-leading
// corner), built as the original's paths are: moves, lines, arcs tangent to two lines, and
// closed subpaths.
struct Path {
  struct MoveTo {
    Point to{};
    bool operator==(const MoveTo&) const = default;
  };
  struct LineTo {
    Point to{};
    bool operator==(const LineTo&) const = default;
  };
  // From the current point towards `tangent1End`, then an arc of `radius` tangent to the line
  // from the current point to `tangent1End` and to the line from there to `tangent2End`; the
  // path ends where the arc meets the second line. A radius of 0 or lines in one direction give
  // a straight line to `tangent1End`.
  struct ArcTo {
    Point tangent1End{};
    Point tangent2End{};
    double radius = 0;
    bool operator==(const ArcTo&) const = default;
  };
  struct Close {
    bool operator==(const Close&) const = default;
  };
  using Element = std::variant<MoveTo, LineTo, ArcTo, Close>;

  std::vector<Element> elements{};

  Path& move(Point to);
  Path& addLine(Point to);
  Path& addArc(Point tangent1End, Point tangent2End, double radius);
  Path& closeSubpath();
  bool operator==(const Path&) const = default;
};

inline Path& Path::move(Point to) {
  elements.emplace_back(MoveTo{to});
  return *this;
}
inline Path& Path::addLine(Point to) {
  elements.emplace_back(LineTo{to});
  return *this;
}
inline Path& Path::addArc(Point tangent1End, Point tangent2End, double radius) {
  elements.emplace_back(ArcTo{tangent1End, tangent2End, radius});
  return *this;
}
inline Path& Path::closeSubpath() {
  elements.emplace_back(Close{});
  return *this;
}

}  // namespace platform::ui
