#pragma once

namespace platform::ui {

// A point in a frame's own unit square: (0, 0) is the top-leading corner, (1, 1) the
// bottom-trailing one. Gradients name their ends with it.
struct UnitPoint {
  double x = 0;
  double y = 0;

  static const UnitPoint center, leading, trailing, top, bottom, topLeading, topTrailing,
      bottomLeading, bottomTrailing;
  bool operator==(const UnitPoint&) const = default;
};

inline constexpr UnitPoint UnitPoint::center{0.5, 0.5};
inline constexpr UnitPoint UnitPoint::leading{0, 0.5};
inline constexpr UnitPoint UnitPoint::trailing{1, 0.5};
inline constexpr UnitPoint UnitPoint::top{0.5, 0};
inline constexpr UnitPoint UnitPoint::bottom{0.5, 1};
inline constexpr UnitPoint UnitPoint::topLeading{0, 0};
inline constexpr UnitPoint UnitPoint::topTrailing{1, 0};
inline constexpr UnitPoint UnitPoint::bottomLeading{0, 1};
inline constexpr UnitPoint UnitPoint::bottomTrailing{1, 1};

}  // namespace platform::ui
