#pragma once

#include <string>
#include <string_view>

#include <pango/pango.h>

#include "platform/ui/Font.h"
#include "platform/ui/TextHandles.h"

namespace platform::ui {

// How a `Font` is asked of Pango, and how the text caches tell fonts apart.

// Fonts are chosen (which face sets which characters) at one size for all: the choice does not
// depend on the size, and every new size would cost Pango a font match, a font and glyph extents
// of its own. A text shrunk to fit tries a dozen sizes.
constexpr int kChoosingSizeUnits = 16 * PANGO_SCALE;

// The size `font` is set at, in whole Pango units (1/1024 point), as Pango keeps it.
[[nodiscard]] int sizeUnits(const Font& font);

// `font`'s family and weight at `units`.
[[nodiscard]] PangoDescription describeAt(const Font& font, int units);
// The same at the font's own size.
[[nodiscard]] PangoDescription describe(const Font& font);

// What tells faces apart: family, weight and digit spacing.
[[nodiscard]] std::string faceKey(const Font& font);
// What tells fonts apart: the face and the size Pango sets it at.
[[nodiscard]] std::string fontKey(const Font& font);
// The same keys, appended to `key` (a caller building a key in a buffer of its own).
void appendFaceKey(std::string& key, const Font& font);
void appendFontKey(std::string& key, const Font& font);
// `prefix` (a face's or a font's key) and a text, as one key.
[[nodiscard]] std::string withText(std::string prefix, std::string_view text);
// The same, appended to a key built in place.
void appendText(std::string& key, std::string_view text);

// Whether `font`'s face draws glyphs in colours of its own (emoji): bitmaps, layers or pictures.
[[nodiscard]] bool hasColorGlyphs(PangoFont* font);

}  // namespace platform::ui
