/*
 * Measures text by arithmetic alone, from code point count and font size.
 */
#include "platform/ui/FixedMetricsMeasurer.h"

namespace platform::ui {

FontMetrics FixedMetricsMeasurer::metrics(const Font& font) const {
  const double scale = font.size / kReferenceSize;
  return FontMetrics{.ascender = kAscender * scale, .descender = kDescender * scale, .leading = 0};
}

double FixedMetricsMeasurer::width(std::string_view text, const Font& font) const {
  ++widthCalls_;
  double codePoints = 0;
  for (char c : text) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte letter counts once and is 7
    // wide at size 14.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  }
  return codePoints * kGlyphWidth * font.size / kReferenceSize;
}

}  // namespace platform::ui
