/*
 * Checks the text service over the pinned fonts, first against recorded metrics, faces and widths,
 * then against Pango itself. PangoReference sets the same text with the same font configuration,
 * and referenceRows supplies the texts for the comparisons of numbers and of pixels. Recorded
 * values are compared with a tolerance, while the comparisons with Pango are exact. The tests take
 * their service from pinnedTextService, which must have run before the reference reads the current
 * Fontconfig configuration.
 */
#include <cmath>
#include <cstring>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "UiTestSupport.h"
#include "platform/ui/TextBlock.h"

namespace platform::ui {
namespace {

using test_support::pinnedTextService;

// Slightly more than one Pango unit (1/1024, about 0.00098), so a recorded decimal may differ by a
// single unit of rounding.
constexpr double kTolerance = 1e-3;

TEST(TextServiceTest, LoadingAMissingConfigurationSaysNoSuchFile) {
  const auto loaded = TextService::load("/nonexistent/fonts.conf");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), foundation::FileError::noSuchFile());
}

// The numbers below are Inter's and Quicksand's own unhinted metrics at 72 points per inch; they
// change only if the pinned fonts do.
TEST(TextServiceTest, MetricsOfThePinnedFonts) {
  const TextService& text = pinnedTextService();
  // Ascenders are positive and descenders negative, measured from the baseline. The system face
  // scales evenly at 0.96875 of the size: 13 gives 12.59375 and 200 gives 193.75. The unknown
  // family at 12 gives 11.625, the same ratio, which shows that it fell back to the system font.
  struct Row {
    const char* name;
    Font font;
    FontMetrics expected;
  } rows[] = {
      {"system 13", Font::system(13), {12.59375, -3.139648, 0}},
      {"system 32 semibold", Font::system(32, FontWeight::Semibold), {31.0, -7.727539, 0}},
      {"rounded 13", Font::system(13, FontWeight::Regular, FontDesign::Rounded), {13.0, -3.25, 0}},
      {"system 9.151807 (a shrunk size)", Font::system(9.151807), {8.865234, -2.209961, 0}},
      {"system 11 light", Font::system(11, FontWeight::Light), {10.65625, -2.65625, 0}},
      {"system 14 medium", Font::system(14, FontWeight::Medium), {13.5625, -3.380859, 0}},
      {"system 17 bold", Font::system(17, FontWeight::Bold), {16.46875, -4.105469, 0}},
      {"rounded 12.5 semibold",
       Font::system(12.5, FontWeight::Semibold, FontDesign::Rounded),
       {12.5, -3.125, 0}},
      {"icon font 17.64", Font::custom("MingcuteCoreRegular", 17.64), {16.537109, -1.102539, 0}},
      {"icon font 16 emboldened",
       Font::custom("MingcuteCoreRegular", 16).weighted(FontWeight::Semibold),
       {15.0, -1.0, 0}},
      {"unknown family", Font::custom("No Such Family", 12), {11.625, -2.897461, 0}},
      {"system 200", Font::system(200), {193.75, -48.295898, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FontMetrics m = text.metrics(row.font);
    EXPECT_NEAR(m.ascender, row.expected.ascender, kTolerance);
    EXPECT_NEAR(m.descender, row.expected.descender, kTolerance);
    EXPECT_NEAR(m.leading, row.expected.leading, kTolerance);
  }
}

TEST(TextServiceTest, FontConfigurationPicksTheFaces) {
  const TextService& text = pinnedTextService();
  // The expected string is the family followed by the numeric weight of the face that was really
  // chosen, so a substitution shows up: semibold asked of the rounded design comes back as 700.
  struct Row {
    const char* name;
    Font font;
    const char* face;
  } rows[] = {
      {"system regular", Font::system(13), "Inter 400"},
      {"system medium", Font::system(13, FontWeight::Medium), "Inter 500"},
      {"system semibold", Font::system(13, FontWeight::Semibold), "Inter 600"},
      {"rounded medium", Font::system(13, FontWeight::Medium, FontDesign::Rounded),
       "Quicksand Medium 500"},
      {"rounded semibold is served by Bold",
       Font::system(13, FontWeight::Semibold, FontDesign::Rounded), "Quicksand 700"},
      {"an unknown custom family falls back to the system font", Font::custom("No Such Family", 12),
       "Inter 400"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(text.resolvedFamily(row.font), row.face);
  }
}

TEST(TextServiceTest, WidthsOfStrings) {
  const TextService& text = pinnedTextService();
  const Font body = Font::system(13);
  EXPECT_NEAR(text.width("Hello", body), 31.116211, kTolerance);
  EXPECT_EQ(text.width("", body), 0);
  // Chinese falls back to WenQuanYi Micro Hei, whose ideographs are one em wide.
  EXPECT_NEAR(text.width("\u519c\u5386", body), 26, kTolerance);
  // Text is never read as markup: the tags are measured as the characters they are.
  EXPECT_GT(text.width("<b>x</b>", body), 5 * text.width("x", body));
  // Bytes that are not UTF-8 are measured as replacement characters rather than failing.
  EXPECT_GT(text.width("a\xff", body), text.width("a", body));
}

TEST(TextServiceTest, MonospacedDigitsAreTabular) {
  const TextService& text = pinnedTextService();
  const Font proportional = Font::system(13);
  const Font tabular = proportional.withMonospacedDigits();
  // Shows first that the proportional digits do differ in width. Without this the equalities below
  // could hold for a font whose digits are all equally wide anyway.
  EXPECT_LT(text.width("1111", proportional), text.width("0000", proportional));
  EXPECT_NEAR(text.width("1111", tabular), text.width("0000", tabular), kTolerance);
  // Both strings have four digits and one colon, so with equal digit widths a changing time keeps
  // its width.
  EXPECT_NEAR(text.width("12:30", tabular), text.width("10:00", tabular), kTolerance);
}

TEST(TextServiceTest, WrappedTextCountsEveryLineAtTheFullLineHeight) {
  const TextService& text = pinnedTextService();
  const Font caption = Font::system(11);
  const double lineHeight = text.metrics(caption).lineHeight();
  const double oneLine = text.width("9:00 - 10:30", caption);
  // A limit of 1000 is far wider than the caption, so this is the unwrapped case.
  const Size wide = boundingSize(text, "9:00 - 10:30", caption, 1000);
  EXPECT_NEAR(wide.height, lineHeight, kTolerance);
  EXPECT_NEAR(wide.width, oneLine, kTolerance);
  // One point less than the text needs is enough to force a break, and the height must double
  // exactly, with no extra or missing space between the lines.
  const Size narrow = boundingSize(text, "9:00 - 10:30", caption, oneLine - 1);
  EXPECT_NEAR(narrow.height, 2 * lineHeight, kTolerance);
}

// Pango's own layout of a text at the font's own size, over the fonts the service loaded: what
// the service's numbers and pictures must equal, whichever way it sets its texts.
class PangoReference {
 public:
  PangoReference() {
    (void)pinnedTextService();  // loads the pinned fonts and makes their configuration current
    // Asks for the FreeType backend by name, since the cast to a Fontconfig font map on the next
    // line holds only for that kind of map.
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    // Set before any font is loaded, so that the reference finds the pinned fonts and not those
    // installed on the machine.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), FcConfigGetCurrent());
    context_ = pango_font_map_create_context(fontMap_);
    // At 72 units per inch one point equals one unit, so sizes in points pass through unscaled.
    pango_cairo_context_set_resolution(context_, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting would snap outlines and advances to the pixel grid and make widths depend on the
    // scale. These options and the unrounded glyph positions below keep the metrics proportional
    // to the size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    // The context keeps its own copy of the options, so this one can be freed here.
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    pango_context_set_language(context_, pango_language_from_string("en-us"));
    layout_ = pango_layout_new(context_);
    // Line breaks are then shown as characters and do not start a new paragraph, which keeps each
    // text on one line.
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
  }
  ~PangoReference() {
    g_object_unref(layout_);
    g_object_unref(context_);
    g_object_unref(fontMap_);
  }
  // The destructor drops one reference to each of the three objects, so a copy would release them
  // twice.
  PangoReference(const PangoReference&) = delete;
  PangoReference& operator=(const PangoReference&) = delete;

  // Returns the one layout this object owns, filled anew by each call. The caller must not release
  // it and must finish with it before the next call, which overwrites its text and font.
  PangoLayout* layout(const std::string& text, const Font& font) {
    PangoFontDescription* description = describe(font);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    // A fresh list for every call, even if it stays empty, so that tabular digits from one text do
    // not carry over to the next.
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.monospacedDigits)
      pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum 1"));
    pango_layout_set_attributes(layout_, attributes);
    pango_attr_list_unref(attributes);
    // Replaces invalid bytes with U+FFFD, because Pango expects valid UTF-8. The layout copies the
    // text, so the buffer is freed right after.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    return layout_;
  }

  double width(const std::string& text, const Font& font) {
    PangoRectangle logical;
    // Takes the logical rectangle, not the inked one, so spaces count towards the width even where
    // nothing is drawn.
    pango_layout_get_extents(layout(text, font), nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
  }

  double ascender(const Font& font) {
    PangoFontDescription* description = describe(font);
    PangoFont* loaded = pango_font_map_load_font(fontMap_, context_, description);
    pango_font_description_free(description);
    hb_font_extents_t extents{};
    // The HarfBuzz font belongs to the Pango font, so the extents are read before that is
    // released. They come in Pango units, hence the division below.
    hb_font_get_extents_for_direction(pango_font_get_hb_font(loaded), HB_DIRECTION_LTR, &extents);
    g_object_unref(loaded);
    return extents.ascender / double(PANGO_SCALE);
  }

 private:
  // The caller owns the returned description and frees it. A custom family takes precedence over
  // the design, so the design has no effect when both are set.
  static PangoFontDescription* describe(const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    const char* family = font.customFamily                    ? font.customFamily->c_str()
                         : font.design == FontDesign::Rounded ? "Orvel Rounded"
                                                              : "Orvel System";
    pango_font_description_set_family(description, family);
    // Indexed by the numeric value of FontWeight, so the order here must follow that enum, from
    // light to bold. A new weight there needs an entry at the same place.
    const PangoWeight weights[] = {PANGO_WEIGHT_LIGHT, PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_MEDIUM,
                                   PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD};
    pango_font_description_set_weight(description, weights[static_cast<int>(font.weight)]);
    // An absolute size is in device units and is not converted through the resolution.
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    return description;
  }

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  PangoLayout* layout_ = nullptr;
};

// Texts in every face the widgets use, at whole, shrunk and large sizes, with the cases the
// service hands to Pango whole (characters no face has, right-to-left text, tabs, joiners).
struct ReferenceRow {
  const char* name;
  std::string text;
  Font font;
};

// Builds the rows anew on each call, always in the same order. The test that compares results
// before and after releasing the font pages relies on that order to pair them.
std::vector<ReferenceRow> referenceRows() {
  const Font body = Font::system(13);
  return {
      {"plain", "Hello", body},
      {"kerning and punctuation", "AV Wa To. \"Yes\", it's 7:30\u2013Fri", body},
      {"ligatures", "office fjord ffl", Font::system(17, FontWeight::Bold)},
      {"tabular digits, shrunk", "09:41 - 10:30", Font::system(9.151807).withMonospacedDigits()},
      {"proportional digits", "1111 0000 2026", Font::system(11, FontWeight::Light)},
      {"narrow no-break space", "9:41\u202fAM", Font::system(11, FontWeight::Medium)},
      {"Chinese falls back", "\u519c\u5386 \u521d\u4e94", body},
      {"mixed scripts", "Lunar \u519c\u5386 12", Font::system(12.5, FontWeight::Semibold)},
      {"combining mark", "Cafe\u0301 na\u0303o", body},
      {"rounded", "Water 250 ml", Font::system(12.5, FontWeight::Semibold, FontDesign::Rounded)},
      {"rounded light", "Quiet morning", Font::system(11, FontWeight::Light, FontDesign::Rounded)},
      {"icon font", "\ue93b\ue93d", Font::custom("MingcuteCoreRegular", 17.64)},
      {"icon font emboldened", "\ue93b",
       Font::custom("MingcuteCoreRegular", 16).weighted(FontWeight::Semibold)},
      {"unknown family", "Fallback face", Font::custom("No Such Family", 12)},
      {"large", "Big", Font::system(200)},
      {"tiny", "small print", Font::system(0.5)},
      {"empty", "", body},
      {"spaces only", "   ", body},
      {"not UTF-8", "a\xff b", body},
      {"emoji no face has", "Party \U0001F389 time", body},
      {"right to left", "\u05e9\u05dc\u05d5\u05dd world", body},
      {"tab", "one\ttwo", body},
      {"zero-width joiner", "a\u200db", body},
  };
}

TEST(TextServiceTest, WidthsAndAscendersEqualPangosOwnLayoutAtTheSize) {
  const TextService& text = pinnedTextService();
  PangoReference pango;
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    // Compared without tolerance: a difference of a single Pango unit is a failure here.
    EXPECT_EQ(text.width(row.text, row.font), pango.width(row.text, row.font));
    EXPECT_EQ(text.metrics(row.font).ascender, pango.ascender(row.font));
  }
}

// The pixels of a line drawn at scale 2 by `draw(cairo)`.
template <class Draw>
std::vector<unsigned char> linePixels(int width, int height, Draw draw) {
  // Width and height are in pixels, while the drawing uses points because of the scale set below.
  // A new image surface starts fully transparent, so two pictures differ only in what was drawn.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cairo = cairo_create(surface);
  cairo_scale(cairo, 2, 2);
  draw(cairo);
  cairo_destroy(cairo);
  // Finishes pending drawing before the memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Copies whole rows, including any padding the stride adds, while the surface still owns the
  // memory. The pictures compared have equal sizes and so equal strides.
  std::vector<unsigned char> pixels(
      data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * height);
  cairo_surface_destroy(surface);
  return pixels;
}

TEST(TextServiceTest, LinesDrawTheSamePixelsAsPangosOwnLayoutAtTheSize) {
  const TextService& text = pinnedTextService();
  PangoReference pango;
  // Three different channels and some transparency, so that swapped colours or a lost alpha would
  // change the pixels.
  const Color ink{.red = 0.1, .green = 0.2, .blue = 0.3, .alpha = 0.9};
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    const FontMetrics metrics = text.metrics(row.font);
    // Ten points of room are added before doubling, for the shifted origins and for ink outside
    // the logical box. "Hello" at 13 is 31.116 wide, which gives 82.23, rounded up to 83 pixels.
    // An empty text still gets 20.
    const int width = static_cast<int>(std::ceil(2 * (text.width(row.text, row.font) + 10)));
    const int height = static_cast<int>(std::ceil(2 * (metrics.lineHeight() + 10)));
    // Origins on whole points and between pixels, where rounding could tell the two apart.
    for (const Point origin : {Point{0, 0}, Point{3.3, 4.7}, Point{5.125, 2.871}}) {
      SCOPED_TRACE(testing::Message() << "at " << origin.x << ", " << origin.y);
      const auto ours = linePixels(width, height, [&](cairo_t* cairo) {
        text.drawLine(cairo, row.text, row.font, origin, ink);
      });
      const auto reference = linePixels(width, height, [&](cairo_t* cairo) {
        PangoLayout* layout = pango.layout(row.text, row.font);
        const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        cairo_set_source_rgba(cairo, ink.red, ink.green, ink.blue, ink.alpha);
        // Pango places the top of its layout at the current point, and a fallback face can push
        // its baseline down. Subtracting that baseline and adding the requested font's ascender
        // puts the baseline where drawLine is expected to put it.
        cairo_move_to(cairo, origin.x, origin.y + metrics.ascender - baseline);
        pango_cairo_show_layout(cairo, layout);
      });
      EXPECT_TRUE(ours == reference);
    }
  }
}

TEST(TextServiceTest, TextsAreSetAndDrawnTheSameAfterTheFontPagesAreGivenBack) {
  const TextService& text = pinnedTextService();
  const Color ink{.red = 0.1, .green = 0.2, .blue = 0.3, .alpha = 0.9};
  // Draws a row at one fixed origin between pixels, measuring it afresh each time, so a changed
  // width after the release would also change the picture size.
  const auto drawn = [&](const ReferenceRow& row) {
    const int width = static_cast<int>(std::ceil(2 * (text.width(row.text, row.font) + 10)));
    const int height = static_cast<int>(std::ceil(2 * (text.metrics(row.font).lineHeight() + 10)));
    return linePixels(width, height, [&](cairo_t* cairo) {
      text.drawLine(cairo, row.text, row.font, {3.3, 4.7}, ink);
    });
  };
  std::vector<double> widths;
  std::vector<std::vector<unsigned char>> pictures;
  // Everything is measured and drawn once before the release, so the fonts have been used and
  // there are results to compare with.
  for (const ReferenceRow& row : referenceRows()) {
    widths.push_back(text.width(row.text, row.font));
    pictures.push_back(drawn(row));
  }
  text.releaseFontPages();
  // Pairs each row with its earlier result by position, so it must advance once per row.
  std::size_t k = 0;
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(text.width(row.text, row.font), widths[k]);
    EXPECT_TRUE(drawn(row) == pictures[k]);
    ++k;
  }
}

TEST(TextServiceTest, OneLineTextWithALineBreakStaysOneLine) {
  const TextService& text = pinnedTextService();
  // At a width of 500 either word fits easily, so the ellipsis and the truncated flag come from
  // the line break alone and not from lack of room.
  const TextBlock block = layoutText(text, "first\nsecond", Font::system(13), 500, 1);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.lines[0].text, "first\u2026");
  EXPECT_TRUE(block.truncated);
}

}  // namespace
}  // namespace platform::ui
