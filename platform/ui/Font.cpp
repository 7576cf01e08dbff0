/*
 * Builds fonts and derives changed copies, leaving the font they start from untouched. A font made
 * from a text style holds its base size until pointSize() or resolved() multiplies in the factor
 * for the dynamic type size.
 */
#include "platform/ui/Font.h"

#include <utility>

namespace platform::ui {

Font Font::system(double size, FontWeight weight, FontDesign design) {
  Font font;
  font.size = size;
  font.weight = weight;
  font.design = design;
  return font;
}

Font Font::system(TextStyle style, FontWeight weight, FontDesign design) {
  Font font = system(baseSize(style), weight, design);
  font.textStyle = style;
  return font;
}

Font Font::custom(std::string family, double size) {
  Font font;
  font.size = size;
  font.customFamily = std::move(family);
  return font;
}

Font Font::weighted(FontWeight w) const {
  Font copy = *this;
  copy.weight = w;
  return copy;
}

Font Font::withMonospacedDigits() const {
  Font copy = *this;
  copy.monospacedDigits = true;
  return copy;
}

Font Font::scaledBy(double factor) const {
  Font copy = *this;
  // textStyle stays set, so a scaled text-style font still follows the dynamic type size
  // afterwards.
  copy.size = size * factor;
  return copy;
}

double Font::pointSize(DynamicTypeSize dynamicSize) const {
  return textStyle ? size * scaleFactor(*textStyle, dynamicSize) : size;
}

Font Font::resolved(DynamicTypeSize dynamicSize) const {
  Font copy = *this;
  copy.size = pointSize(dynamicSize);
  // With the style gone, resolving again leaves the size alone instead of applying the factor
  // twice.
  copy.textStyle.reset();
  return copy;
}

}  // namespace platform::ui
