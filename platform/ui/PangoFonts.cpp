/*
 * Translates a `Font` into a Pango description and into string keys for caches. Both take the size
 * from `sizeUnits`, so sizes that round to the same Pango unit share a key. Digit spacing appears
 * only in the keys, not in the description.
 */
#include "platform/ui/PangoFonts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <hb-ot.h>

#include "platform/foundation/Fatal.h"

namespace platform::ui {
namespace {

PangoWeight pangoWeight(FontWeight weight) {
  switch (weight) {
    case FontWeight::Light:
      return PANGO_WEIGHT_LIGHT;
    case FontWeight::Regular:
      return PANGO_WEIGHT_NORMAL;
    case FontWeight::Medium:
      return PANGO_WEIGHT_MEDIUM;
    case FontWeight::Semibold:
      return PANGO_WEIGHT_SEMIBOLD;
    case FontWeight::Bold:
      return PANGO_WEIGHT_BOLD;
  }
  // The switch has no default case, so compiler warnings can point out a weight that was added but
  // not mapped.
  foundation::fatal("pangoWeight: a font weight outside its cases");
}

std::string_view familyOf(const Font& font) {
  // A custom family wins over the design. The view may point into `font` and must not outlive it.
  if (font.customFamily) return *font.customFamily;
  return font.design == FontDesign::Rounded ? "Orvel Rounded" : "Orvel System";
}

void appendNumber(std::string& text, int number) {
  // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
  char digits[16];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
  text.append(digits, written.ptr);
}

}  // namespace

int sizeUnits(const Font& font) {
  // Zero, negative, infinite and NaN sizes become 1 point. The cap below comes before the cast, as
  // converting a double beyond int's range is undefined. 12.5 points give 12800 units.
  const double size = std::isfinite(font.size) && font.size > 0 ? font.size : 1;
  return static_cast<int>(std::min(size * PANGO_SCALE, double(1 << 30)));
}

PangoDescription describeAt(const Font& font, int units) {
  PangoDescription description(pango_font_description_new());
  // The copy into a string supplies the terminating null that a view does not promise.
  pango_font_description_set_family(description.get(), std::string(familyOf(font)).c_str());
  pango_font_description_set_weight(description.get(), pangoWeight(font.weight));
  pango_font_description_set_absolute_size(description.get(), units);
  return description;
}

PangoDescription describe(const Font& font) { return describeAt(font, sizeUnits(font)); }

void appendFaceKey(std::string& key, const Font& font) {
  key += familyOf(font);
  key += '\x1f';
  key += font.monospacedDigits ? 't' : 'p';
  appendNumber(key, static_cast<int>(font.weight));
}

void appendFontKey(std::string& key, const Font& font) {
  appendFaceKey(key, font);
  // Without the separator, 1 followed by 23 and 12 followed by 3 would both read 123.
  key += '\x1f';
  appendNumber(key, sizeUnits(font));
}

std::string faceKey(const Font& font) {
  std::string key;
  appendFaceKey(key, font);
  return key;
}

std::string fontKey(const Font& font) {
  std::string key;
  appendFontKey(key, font);
  return key;
}

void appendText(std::string& key, std::string_view text) {
  // The text comes last and needs no end mark. Keep face and font keys in separate tables: a face
  // key with the text "13312" equals that face's font key at 13 points.
  key += '\x1f';
  key.append(text);
}

std::string withText(std::string prefix, std::string_view text) {
  appendText(prefix, text);
  return prefix;
}

bool hasColorGlyphs(PangoFont* font) {
  // Both handles are borrowed from `font`, so nothing is released here. The answer is for the face
  // as a whole, not for a single glyph.
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
}

}  // namespace platform::ui
