#pragma once

#include <optional>
#include <string>

#include "model/WidgetOptions.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace orvel {

// One cell of the week heat map, with every field worked out by the week view: a plus mark, or
// a filled circle or rounded square that may carry a short value text. The mark never grows to
// fit its text; the text shrinks to 0.6 of its size, then is cut.
struct HeatCellMark {
  WidgetHeatCellShape shape = WidgetHeatCellShape::plus;
  // Already carries the level's opacity.
  platform::ui::Color fill{};
  double size = 12;
  // Drawn in circles and rounded squares only.
  std::optional<std::string> value{};
  platform::ui::Color valueColor{};
  double valueSize = 9;

  // The rounded square's corner radius, as a part of `size`.
  static constexpr double kCornerFraction = 0.28;
  static constexpr double kValueMinimumScale = 0.6;

  [[nodiscard]] platform::ui::View body() const;

 private:
  [[nodiscard]] platform::ui::View valueText() const;
};

}  // namespace orvel
