#pragma once

namespace platform::ui {

// Distances in from each edge; negative values reach outwards.
struct EdgeInsets {
  double top = 0;
  double leading = 0;
  double bottom = 0;
  double trailing = 0;

  [[nodiscard]] static EdgeInsets all(double length) { return {length, length, length, length}; }
  [[nodiscard]] double horizontal() const { return leading + trailing; }
  [[nodiscard]] double vertical() const { return top + bottom; }
  bool operator==(const EdgeInsets&) const = default;
};

// The edges a padding applies to, combinable with |.
enum class Edges : unsigned {
  Top = 1,
  Leading = 2,
  Bottom = 4,
  Trailing = 8,
  Horizontal = Leading | Trailing,
  Vertical = Top | Bottom,
  All = Top | Leading | Bottom | Trailing,
};

[[nodiscard]] constexpr Edges operator|(Edges a, Edges b) {
  return static_cast<Edges>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool contains(Edges set, Edges edge) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(edge)) != 0;
}

}  // namespace platform::ui
