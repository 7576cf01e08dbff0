/*
 * Builds a gradient's evenly spaced stops from a plain list of colours, and makes faded copies.
 */
#include "platform/ui/LinearGradient.h"

namespace platform::ui {

LinearGradient::LinearGradient(const std::vector<Color>& colors, UnitPoint start, UnitPoint end)
    : startPoint(start), endPoint(end) {
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // A lone colour sits at 0, avoiding 0/0; three colours land at 0, 0.5 and 1.
    const double location = colors.size() == 1 ? 0 : double(i) / double(colors.size() - 1);
    stops.push_back({colors[i], location});
  }
}

LinearGradient LinearGradient::opacity(double factor) const {
  LinearGradient copy = *this;
  for (GradientStop& stop : copy.stops) stop.color = stop.color.opacity(factor);
  return copy;
}

}  // namespace platform::ui
