/*
 * Unpacks packed hex colours and scales opacity.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// Bits above the low 24 are ignored; 0xFF8000 gives 1, about 0.502 and 0.
Color Color::rgb(std::uint32_t hex) {
  return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1};
}

Color Color::opacity(double factor) const {
  // clamp would let NaN through, so non-finite factors become 0.
  const double f = std::isfinite(factor) ? std::clamp(factor, 0.0, 1.0) : 0.0;
  return {red, green, blue, alpha * f};
}

}  // namespace platform::ui
