#pragma once

#include <variant>

#include "platform/ui/Color.h"

namespace platform::ui {

// What fills a shape or colours a text. Only plain colours so far; gradients join the variant.
struct ShapeStyle {
  std::variant<Color> fill;

  ShapeStyle() : fill(Color::black()) {}
  ShapeStyle(Color color) : fill(color) {}  // NOLINT: a colour is a style

  // The colour that stands for the style where one colour is needed.
  [[nodiscard]] Color representativeColor() const { return std::get<Color>(fill); }
  [[nodiscard]] ShapeStyle opacity(double factor) const;
  bool operator==(const ShapeStyle&) const = default;
};

inline ShapeStyle ShapeStyle::opacity(double factor) const {
  return ShapeStyle(std::get<Color>(fill).opacity(factor));
}

}  // namespace platform::ui
