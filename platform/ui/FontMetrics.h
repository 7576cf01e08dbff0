#pragma once

namespace platform::ui {

// The vertical metrics of a font at its size: the ascender above the baseline, the descender
// below it (negative) and the leading between lines.
struct FontMetrics {
  double ascender = 0;
  double descender = 0;
  double leading = 0;

  // The height of one line: ascender minus descender plus leading.
  [[nodiscard]] double lineHeight() const { return ascender - descender + leading; }
  bool operator==(const FontMetrics&) const = default;
};

}  // namespace platform::ui
