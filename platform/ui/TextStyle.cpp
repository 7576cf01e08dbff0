/*
 * Sizes for text styles come from two independent lookups, a switch for base points and a table
 * for the multiplier.
 */
#include "platform/ui/TextStyle.h"

#include <array>
#include <cstddef>

#include "platform/foundation/Fatal.h"

namespace platform::ui {

double baseSize(TextStyle style) {
  switch (style) {
    case TextStyle::LargeTitle:
      return 26;
    case TextStyle::Title:
      return 22;
    case TextStyle::Title2:
      return 17;
    case TextStyle::Title3:
      return 15;
    case TextStyle::Headline:
      return 13;
    case TextStyle::Subheadline:
      return 11;
    case TextStyle::Body:
      return 13;
    case TextStyle::Callout:
      return 12;
    case TextStyle::Footnote:
      return 10;
    case TextStyle::Caption:
      return 10;
    case TextStyle::Caption2:
      return 10;
  }
  // Reached only by a value cast from outside the enum, since each case returns.
  foundation::fatal("a text style outside its cases");
}

double scaleFactor(TextStyle, DynamicTypeSize size) {
  // Follows the declaration order of DynamicTypeSize, so both must change together: XLarge is
  // index 4, and 13 points become 13 * 1.12 = 14.56.
  static constexpr std::array<double, 12> kFactors{0.82, 0.88, 0.94, 1.0,  1.12, 1.24,
                                                   1.35, 1.65, 1.95, 2.35, 2.75, 3.1};
  const auto index = static_cast<std::size_t>(size);
  // An out-of-range size, even a negative one wrapped to a huge index, leaves sizes unscaled.
  return index < kFactors.size() ? kFactors[index] : 1.0;
}

}  // namespace platform::ui
