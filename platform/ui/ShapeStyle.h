#pragma once

#include <variant>

#include "platform/ui/Color.h"
#include "platform/ui/LinearGradient.h"

namespace platform::ui {

// What fills a shape or colours a text: a plain colour or a linear gradient.
struct ShapeStyle {
  std::variant<Color, LinearGradient> fill;

  ShapeStyle() : fill(Color::black()) {}
  ShapeStyle(Color color) : fill(color) {}                            // NOLINT: a colour is a style
  ShapeStyle(LinearGradient gradient) : fill(std::move(gradient)) {}  // NOLINT: so is a gradient

  // The colour that stands for the style where one colour is needed (a text's colour): a
  // gradient's first stop (clear when it has none).
  [[nodiscard]] Color representativeColor() const;
  [[nodiscard]] ShapeStyle opacity(double factor) const;
  bool operator==(const ShapeStyle&) const = default;
};

inline Color ShapeStyle::representativeColor() const {
  if (const auto* color = std::get_if<Color>(&fill)) return *color;
  const auto& stops = std::get<LinearGradient>(fill).stops;
  return stops.empty() ? Color::clear() : stops.front().color;
}

inline ShapeStyle ShapeStyle::opacity(double factor) const {
  if (const auto* color = std::get_if<Color>(&fill)) return ShapeStyle(color->opacity(factor));
  return ShapeStyle(std::get<LinearGradient>(fill).opacity(factor));
}

}  // namespace platform::ui
