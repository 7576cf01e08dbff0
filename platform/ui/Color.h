#pragma once

#include <cstdint>

namespace platform::ui {

// A colour in the sRGB colour space with straight (not premultiplied) components from 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;

  // 0xRRGGBB, opaque.
  [[nodiscard]] static Color rgb(std::uint32_t hex);
  [[nodiscard]] static Color white() { return {1, 1, 1, 1}; }
  [[nodiscard]] static Color black() { return {0, 0, 0, 1}; }
  [[nodiscard]] static Color clear() { return {0, 0, 0, 0}; }
  // The system's standard red.
  [[nodiscard]] static Color systemRed() { return {1, 0.231, 0.188, 1}; }

  // The colour with its opacity multiplied by `factor` (clamped to 0...1).
  [[nodiscard]] Color opacity(double factor) const;
  bool operator==(const Color&) const = default;
};

}  // namespace platform::ui
