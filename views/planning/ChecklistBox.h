#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The square check box of the checklist widget's to-do and step rows: a rounded square of
// `size` points with a border, filled with the accent and ticked with a white checkmark when
// done in themed drawing. Outside themed drawing (a tinting mode or a transparent background) a
// done box has no fill, a border and checkmark in the contrast colour.
struct ChecklistBox {
  // The measures of a box of one size.
  struct Geometry {
    double cornerRadius = 0;
    double borderWidth = 0;
    double checkmarkSize = 0;
    bool operator==(const Geometry&) const = default;
  };
  // The colours of a box in one state and palette.
  struct Colors {
    platform::ui::Color fill{};
    platform::ui::Color border{};
    platform::ui::Color checkmark{};
    bool operator==(const Colors&) const = default;
  };

  bool isDone = false;
  double size = 13;
  WidgetPalette palette{};

  // Corner radius size × 3 / 13; border 1.7 from 13 points up, 1.5 below; checkmark glyph
  // size × 9 / 13.
  [[nodiscard]] static Geometry geometry(double size);
  [[nodiscard]] Colors colors() const;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
