#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/foundation/FileError.h"
#include "platform/ui/Color.h"
#include "platform/ui/Point.h"
#include "platform/ui/TextMeasurer.h"

typedef struct _cairo cairo_t;
struct _PangoLayout;

namespace platform::ui {

// How a line's colour glyphs (emoji) are drawn: in their own colours, or through their alpha in
// the line's colour, as a tinting rendering mode draws pictures.
enum class ColorGlyphs { Own, Tinted };

// The one text measuring service: Pango at 72 points per inch with unhinted metrics and
// fractional glyph positions, over the fonts named by the project's own fontconfig file
// (resources/fonts/fonts.conf), so numbers do not depend on the machine's font setup. Layout
// measures with it and drawing draws with it, line by line, so the two always agree.
//
// The system font is Inter; the rounded design is Quicksand, whose semibold is its Bold face and
// whose digits stay proportional with monospaced digits (it has no tabular figures); Chinese
// texts fall back to WenQuanYi Micro Hei, other scripts to a Noto face of their own, and emoji to
// Noto Color Emoji, whose bitmaps are scaled to the text's size. Texts are set as plain text,
// never as markup.
//
// Two engines set the texts. Most are set by HarfBuzzShaper: Pango chooses the faces (which face
// sets which characters) once per face at one size, each text is then shaped by HarfBuzz at its
// own size exactly as Pango's layout would shape it, and drawn glyph by glyph where Pango's
// renderer would draw it, so a new size costs no font match, font or glyph extents of Pango's
// own; right-to-left runs are set right to left, in the order of the bidirectional algorithm.
// Texts the shaper does not reproduce (characters no face has) are set and drawn by Pango's
// layout itself. Not thread-safe: one service per thread.
class TextService final : public TextMeasurer {
 public:
  // The service over the fonts of `fontConfigFile` (a relative path is read against the working
  // folder). noSuchFile when it is missing or not a regular file, the system's error when it
  // cannot be read, readCorruptFile when fontconfig cannot parse it, readUnknown when the fonts
  // it names cannot be set up.
  [[nodiscard]] static foundation::Result<std::unique_ptr<TextService>> load(
      const std::filesystem::path& fontConfigFile);
  // The same, with more configuration files loaded after the first (the bundle's
  // MingcuteFonts/fonts.conf, which registers the icon font that system symbols draw with).
  // Each must exist and load, with the same errors as above.
  [[nodiscard]] static foundation::Result<std::unique_ptr<TextService>> load(
      const std::filesystem::path& fontConfigFile,
      const std::vector<std::filesystem::path>& moreConfigFiles);
  ~TextService() override;
  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;

  [[nodiscard]] FontMetrics metrics(const Font& font) const override;
  [[nodiscard]] double width(std::string_view text, const Font& font) const override;

  // Has Pango start choosing the faces of each of `fonts` for texts in the service's language,
  // without waiting for the choice: Pango matches and sorts the font set on threads of its own,
  // and the first text set in such a font then finds its faces chosen instead of waiting for
  // them. A font's faces are chosen once for all its sizes. Once a text of one of their families
  // is set in another language (another script's), the family's fonts have their faces chosen
  // in that language too. For a service about to be used, with the fonts its texts are likely to
  // be set in.
  void chooseFacesAhead(std::span<const Font> fonts) const;

  // Draws one line of text whose top-leading corner is `origin` (the baseline lies the font's
  // ascender below it), in `color`, with the cairo context's current transform. Colour glyphs
  // are drawn as `colorGlyphs` says.
  void drawLine(cairo_t* cairo, std::string_view text, const Font& font, Point origin, Color color,
                ColorGlyphs colorGlyphs = ColorGlyphs::Own) const;

  // The glyphs a line of `text` in `font` is drawn with: how many, how many of them colour
  // glyphs, and how many stand for a character no face has (drawn as a box of its code).
  struct GlyphCount {
    int glyphs = 0;
    int colorGlyphs = 0;
    int missing = 0;
  };
  [[nodiscard]] GlyphCount glyphCount(std::string_view text, const Font& font) const;

  // The family fontconfig resolves `font` to (for tests of the configuration).
  [[nodiscard]] std::string resolvedFamily(const Font& font) const;

 private:
  struct Handles;
  struct Line;
  // What a line is set for: to be measured, or to be drawn (which takes cairo's fonts).
  enum class LineUse { Measured, Drawn };
  explicit TextService(std::unique_ptr<Handles> handles);

  // The one choice between the engines: `valid` (UTF-8) in `font`, set by the shaper when it
  // reproduces Pango's layout of the text (and, to be drawn, has cairo's font of every face),
  // otherwise by Pango's layout.
  Line set(const std::string& valid, const Font& font, LineUse use) const;
  // The metrics of `font`'s first face at the font's size: the shaper's extents where it sets
  // that face, otherwise those of Pango's own font at the size; none when no font loads.
  std::optional<FontMetrics> faceMetrics(const Font& font) const;
  // The service's one layout, set to `valid` (UTF-8) in `font`.
  _PangoLayout* layoutFor(const std::string& valid, const Font& font) const;

  std::unique_ptr<Handles> handles_;
  // Widths by font and text, and metrics by font. Every cache of the service keeps at most a
  // count of values, dropping the least recently used first.
  mutable foundation::CountLimitedCache<double> widths_;
  mutable foundation::CountLimitedCache<FontMetrics> metrics_;
  // The keys of the width and metrics being looked up (neither lookup asks for the other).
  mutable std::string widthKey_;
  mutable std::string metricsKey_;
};

}  // namespace platform::ui
