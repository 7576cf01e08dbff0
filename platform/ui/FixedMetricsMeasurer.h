#pragma once

#include <cstdint>

#include "platform/ui/TextMeasurer.h"

namespace platform::ui {

// A measurer for tests where exact numbers matter: at the reference size (14 points) every code
// point is 7 wide and a line is 16 high (ascender 12, descender -4, no leading); other sizes
// scale in proportion. It counts how often it was asked for widths.
class FixedMetricsMeasurer final : public TextMeasurer {
 public:
  static constexpr double kReferenceSize = 14;
  static constexpr double kGlyphWidth = 7;
  static constexpr double kAscender = 12;
  static constexpr double kDescender = -4;

  [[nodiscard]] FontMetrics metrics(const Font& font) const override;
  [[nodiscard]] double width(std::string_view text, const Font& font) const override;
  [[nodiscard]] std::int64_t widthCalls() const { return widthCalls_; }

 private:
  mutable std::int64_t widthCalls_ = 0;
};

}  // namespace platform::ui
