#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <cairo.h>
#include <hb.h>
#include <pango/pango.h>

#include "platform/foundation/CountLimitedCache.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/Font.h"
#include "platform/ui/Point.h"
#include "platform/ui/TextHandles.h"

namespace platform::ui {

// A line set by the shaper: each run in the face Pango chose for it, its glyphs in Pango units
// from the run's start.
struct ShapedLine {
  struct Run {
    PangoObject<PangoFont> chosen;  // at the choosing size
    bool color = false;             // the face's glyphs are in colour
    std::int64_t start = 0;         // from the line's start
    // Every glyph but the invisible ones (joiners, variation selectors), which draw nothing.
    std::vector<cairo_glyph_t> glyphs;
    CairoScaledFont face;  // the chosen font's, for its face and drawing options; once drawable
  };
  std::vector<Run> runs;
  int ascent = 0;          // the largest of the runs' faces
  std::int64_t width = 0;  // the line's advance
  bool color = false;      // some run is in a face of colour glyphs
};

// Sets texts as Pango's layout would, without its cost per size: Pango chooses the faces (which
// face sets which characters) once per face and text at one size, and HarfBuzz then shapes each
// run at the text's own size with the buffer settings and features Pango's shaper uses. Not
// thread-safe.
class HarfBuzzShaper {
 public:
  // Chooses faces in `context`, which must outlive the shaper.
  explicit HarfBuzzShaper(PangoContext& context);

  // `text` (valid UTF-8) set in `font`, right-to-left runs right to left and every run in the
  // order the bidirectional algorithm gives it, as Pango's layout sets them; none when Pango must
  // set it: characters no face has (Pango draws their codes in boxes, which only Pango sizes), or
  // a face set up in a way not reproduced here (a font matrix, a synthetic slant, variation axes).
  [[nodiscard]] std::optional<ShapedLine> line(const std::string& text, const Font& font);

  // Has Pango start choosing the faces of `fonts` in the context's language, without waiting for
  // the choice, and in each language a text of their family is itemized in later: a script met in
  // one weight is likely met in the family's others.
  void chooseFacesAhead(std::span<const Font> fonts);

  // The extents of the first face of `font` at the font's size, as Pango's font metrics report
  // them (in Pango units, unhinted, no font matrix); none when that face is not set up as the
  // shaper sets up its fonts.
  [[nodiscard]] std::optional<hb_font_extents_t> firstFaceExtents(const Font& font);

 private:
  // A text as Pango itemizes it in one face: its runs, each with the face chosen for it and how
  // it is shaped. None of it depends on the size the text is set at.
  struct ItemizedText {
    struct Run {
      int offset = 0;
      int length = 0;
      PangoObject<PangoFont> chosen;
      hb_face_t* face = nullptr;
      bool color = false;  // the face's glyphs are in colour
      int level = 0;       // the bidirectional embedding level: odd runs are right to left
      hb_script_t script = HB_SCRIPT_INVALID;
      hb_language_t language = HB_LANGUAGE_INVALID;
      std::vector<hb_feature_t> features;
    };
    bool shapeable = true;                 // false when Pango must set the text itself
    std::vector<Run> runs;                 // in the text's order
    std::vector<std::size_t> visualOrder;  // the runs from left to right
  };

  // A face Pango chose at a size texts are set at.
  struct SizedFont {
    HbFont font;
  };

  // The first face of a font's family, weight and design, as Pango chooses it at the choosing
  // size; none when it is not set up as the shaper sets up its fonts.
  struct FirstFace {
    PangoObject<PangoFont> chosen;
  };

  // `text` as Pango itemizes it in `font`'s face, kept by face and text.
  std::shared_ptr<const ItemizedText> itemize(const std::string& text, const Font& font);
  ItemizedText itemized(const std::string& text, const Font& font);
  // `text` as one left-to-right run like `latin` (the font's Latin texts' run), when it has only
  // characters Pango would set there in one run: none when Pango is to itemize it.
  static std::optional<ItemizedText> itemizedInLatinRun(const std::string& text,
                                                        const ItemizedText::Run& latin);
  // A run in `run`'s face, language and features over the first `length` bytes of a text, left
  // to right, in `script`.
  static ItemizedText::Run runOver(const ItemizedText::Run& run, int length, hb_script_t script);
  // `face` at `units`, set up as Pango sets up its own fonts.
  std::shared_ptr<const SizedFont> sizedFont(hb_face_t* face, int units);
  // `font`'s first face, kept by face key: a font at a new size asks Pango for nothing.
  std::shared_ptr<const FirstFace> firstFace(const Font& font);
  // Shapes `run` of `text` in `sized` into the shaper's buffer.
  hb_buffer_t* shapeRun(const std::string& text, const ItemizedText::Run& run, hb_font_t* sized);

  // Has Pango start choosing the faces of those of the fonts chosen ahead that are of `font`'s
  // family, in `language`, unless it has.
  void chooseAheadIn(PangoLanguage* language, const Font& font);

  PangoContext& context_;
  HbBuffer buffer_;
  // The fonts whose faces are chosen ahead, and the languages and families they have been chosen
  // in (a family by one of its fonts).
  std::vector<Font> fontsAhead_;
  std::vector<std::pair<PangoLanguage*, Font>> languagesAhead_;
  foundation::CountLimitedCache<SizedFont> sizedFonts_;
  foundation::CountLimitedCache<FirstFace> firstFaces_;
  // By face key, the run Pango made of a Latin text set whole in the font's first face (its face,
  // language and features), which texts of the same characters take without asking Pango again.
  foundation::CountLimitedCache<ItemizedText::Run> latinRuns_;
  // A text shrunk to fit is set at a dozen sizes, and itemized once.
  foundation::CountLimitedCache<ItemizedText> itemized_;
};

// Takes cairo's font of each run's face, for drawing; false when a face has none, and the line
// must then be drawn by Pango.
[[nodiscard]] bool takeCairoFaces(ShapedLine& line);

// Draws `line` (whose faces have been taken) in `font` with the context's source, its baseline
// starting at `baseline`, where Pango's renderer would draw the same text.
void drawShapedLine(cairo_t* cairo, ShapedLine& line, const Font& font, Point baseline);

}  // namespace platform::ui
