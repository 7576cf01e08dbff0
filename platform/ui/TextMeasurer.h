#pragma once

#include <string_view>

#include "platform/ui/Font.h"
#include "platform/ui/FontMetrics.h"

namespace platform::ui {

// What layout and drawing ask of fonts. Fonts given here have a fixed point size (text-style
// sizes are resolved first). Implemented by the Pango text service and, for tests, by a
// measurer of fixed metrics.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;

  [[nodiscard]] virtual FontMetrics metrics(const Font& font) const = 0;
  // The advance width of `text` set on one line (it holds no line break).
  [[nodiscard]] virtual double width(std::string_view text, const Font& font) const = 0;
};

}  // namespace platform::ui
