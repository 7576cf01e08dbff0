/*
 * Checks a text service's loading, measuring, face choice, wrapping, cutting and drawing, against
 * fixed numbers and against Pango laying out the same text directly. The tests share the
 * long-lived service from pinnedTextService(), and getting it also makes its fontconfig
 * configuration the process's current one, which the Pango reference then reads; that call
 * therefore has to come first. One table of texts and fonts feeds the comparisons of widths,
 * ascenders and pixels, and the tests that vary what a service did beforehand run over it again. A
 * second table of titles feeds the tests of emoji and scripts. Pictures are drawn at scale 2, so a
 * point is two pixels.
 */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "UiTestSupport.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/RenderingMode.h"
#include "platform/ui/TextBlock.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::ui {
namespace {

using test_support::pinnedTextService;

// Slack in points for numbers written as rounded decimals. One Pango unit is 1/1024, about
// 0.00098, so a value may be off by one unit but not by two.
constexpr double kTolerance = 1e-3;

TEST(TextServiceTest, LoadingAMissingConfigurationSaysNoSuchFile) {
  const auto loaded = TextService::load("/nonexistent/fonts.conf");
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error(), foundation::FileError::noSuchFile());
}

// Each file that cannot serve says why: missing, a folder, or not a configuration fontconfig
// parses, whether it is the first file or one loaded after it.
TEST(TextServiceTest, LoadingAConfigurationThatCannotServeSaysWhy) {
  const orvel::test_support::TemporaryFolder folder;
  // The `dir` element is closed by the wrong tag, so the file exists and can be read but is not
  // well-formed XML. That is what separates the corrupt-file rows from the missing-file rows.
  folder.writeFile("broken.conf",
                   "<?xml version=\"1.0\"?>\n<fontconfig><dir>unclosed</fontconfig>\n");
  // Written so that "folder" exists as a directory; no row names the file inside it.
  folder.writeFile("folder/inside.conf", "");
  const std::filesystem::path fonts =
      std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf";
  // Each row has a single bad file: `first` when `more` is empty, otherwise the one entry of
  // `more` behind a good `first`. The check of the error's path relies on this, so a row with two
  // later files would need the bad one in front.
  const struct {
    const char* name;
    std::filesystem::path first;
    std::vector<std::filesystem::path> more;
    foundation::FileError error;
  } rows[] = {
      {"missing", folder.path() / "none.conf", {}, foundation::FileError::noSuchFile()},
      {"a folder", folder.path() / "folder", {}, foundation::FileError::noSuchFile()},
      {"not parsed", folder.path() / "broken.conf", {}, foundation::FileError::readCorruptFile()},
      {"a later one missing",
       fonts,
       {folder.path() / "none.conf"},
       foundation::FileError::noSuchFile()},
      {"a later one not parsed",
       fonts,
       {folder.path() / "broken.conf"},
       foundation::FileError::readCorruptFile()},
  };
  // A load that fails leaves the process's current configuration (the pinned one) as it was.
  (void)pinnedTextService();
  // fontconfig sets up its default configuration here if none is current, which is why the pinned
  // service is fetched beforehand. The pointer is borrowed, so the test must not destroy it; it
  // serves only for comparing identity after each load.
  FcConfig* const current = FcConfigGetCurrent();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto loaded = TextService::load(row.first, row.more);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), row.error);
    // The error has to name the file at fault, not just the first one given: for "a later one
    // missing" that is none.conf, although fonts.conf was loaded before it.
    EXPECT_EQ(loaded.error().path(), row.more.empty() ? row.first : row.more.front());
    EXPECT_EQ(FcConfigGetCurrent(), current);
  }
}

// fontconfig itself would read a relative name against its own configuration folder.
TEST(TextServiceTest, ARelativeConfigurationIsReadAgainstTheWorkingFolder) {
  const std::filesystem::path root(ORVEL_SOURCE_DIR);
  // Computed from the working folder at run time, so the test does not depend on where the runner
  // starts it.
  const auto relative = [&](const std::filesystem::path& file) {
    return std::filesystem::relative(file, std::filesystem::current_path());
  };
  const std::filesystem::path icons =
      std::filesystem::path(ORVEL_BUNDLE_OUTPUT_DIR) / "MingcuteFonts/fonts.conf";
  // Guards the premise: with an absolute path the load below would succeed without any relative
  // name having been resolved.
  ASSERT_TRUE(relative(root / "resources/fonts/fonts.conf").is_relative());
  const auto loaded =
      TextService::load(relative(root / "resources/fonts/fonts.conf"), {relative(icons)});
  ASSERT_TRUE(loaded) << loaded.error().description();
  // A load could succeed and still find no faces. Getting Inter shows that the folders named
  // inside the configuration were reached too.
  EXPECT_EQ(loaded.value()->resolvedFamily(Font::system(13)), "Inter 400");
  EXPECT_EQ(loaded.value()->width("Hello", Font::system(13)),
            pinnedTextService().width("Hello", Font::system(13)));
}

// The numbers below are Inter's and Quicksand's own unhinted metrics at 72 points per inch; they
// change only if the pinned fonts do.
TEST(TextServiceTest, MetricsOfThePinnedFonts) {
  const TextService& text = pinnedTextService();
  // `expected` lists ascender, descender (negative, below the baseline) and leading. The system
  // rows share one ratio, 0.96875 of the size for the ascender: 13 gives 12.59375 and 200 gives
  // 193.75, so nothing is rounded to whole pixels. The unknown family at 12 gives 11.625, the same
  // ratio, because it is measured in the system font.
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

// The files of the faces a fonts configuration admits, in the order of its font set (which breaks
// ties between faces that match a font equally well).
std::vector<std::filesystem::path> admittedFaces(const std::filesystem::path& file) {
  // A configuration of its own, so listing faces leaves the process's current one alone.
  FcConfig* config = FcConfigCreate();
  std::vector<std::filesystem::path> faces;
  // Parsing must come before building, since the build scans the folders that the parsed file
  // names. If either step fails the list stays empty, which the caller has to rule out itself.
  if (FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) &&
      FcConfigBuildFonts(config)) {
    // The set belongs to `config` and can be null when there are no fonts, hence the test in the
    // loop condition.
    const FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
        // Resolving links is what makes a linked face in the bundle equal to the source's file.
        // The string from fontconfig belongs to the pattern, so it is copied into a path here.
        faces.push_back(std::filesystem::canonical(reinterpret_cast<const char*>(path)));
      }
    }
  }
  // This also frees the font set and its strings; `faces` holds copies and stays valid.
  FcConfigDestroy(config);
  return faces;
}

// The bundle's configuration reads the faces through folders of links to them: the same faces as
// the source's, in the same order.
TEST(TextServiceTest, TheBundlesConfigurationAdmitsTheSourcesFacesInTheirOrder) {
  const auto source =
      admittedFaces(std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf");
  const auto bundle = admittedFaces(std::filesystem::path(ORVEL_BUNDLE_OUTPUT_DIR) / "fonts.conf");
  // Two failed loads would give two empty lists, which compare equal. The lower bound rules that
  // out before the comparison of files and order below means anything.
  EXPECT_GT(source.size(), 80u);
  EXPECT_EQ(bundle, source);
}

TEST(TextServiceTest, FontConfigurationPicksTheFaces) {
  const TextService& text = pinnedTextService();
  // `face` is the family and numeric weight of the face that was picked, not of the one asked for:
  // Rounded at Semibold asks for 600 and reads "Quicksand 700".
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
  // Establishes that this face's default digits do differ in width; without that, the equal widths
  // below would show nothing about the tabular feature.
  EXPECT_LT(text.width("1111", proportional), text.width("0000", proportional));
  EXPECT_NEAR(text.width("1111", tabular), text.width("0000", tabular), kTolerance);
  // The colon stands in both strings, so they differ in their digits alone, as a clock's changing
  // time does.
  EXPECT_NEAR(text.width("12:30", tabular), text.width("10:00", tabular), kTolerance);
}

TEST(TextServiceTest, WrappedTextCountsEveryLineAtTheFullLineHeight) {
  const TextService& text = pinnedTextService();
  const Font caption = Font::system(11);
  const double lineHeight = text.metrics(caption).lineHeight();
  const double oneLine = text.width("9:00 - 10:30", caption);
  // The limit of 1000 is far more than the text needs: the box has to hug the text, not fill the
  // width on offer.
  const Size wide = boundingSize(text, "9:00 - 10:30", caption, 1000);
  EXPECT_NEAR(wide.height, lineHeight, kTolerance);
  EXPECT_NEAR(wide.width, oneLine, kTolerance);
  // One point less than the text needs forces a break, and what moves down fits on the second
  // line. The height must then be exactly two line heights, with no allowance trimmed from the
  // first or last line.
  const Size narrow = boundingSize(text, "9:00 - 10:30", caption, oneLine - 1);
  EXPECT_NEAR(narrow.height, 2 * lineHeight, kTolerance);
}

// Pango's own layout of a text at the font's own size, over the fonts the service loaded: what
// the service's numbers and pictures must equal, whichever way it sets its texts.
class PangoReference {
 public:
  PangoReference() {
    (void)pinnedTextService();  // loads the pinned fonts and makes their configuration current
    // A font map of its own keeps these settings away from other users of Pango's default map. The
    // FT type makes it a map backed by fontconfig, which the cast on the next line requires.
    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), FcConfigGetCurrent());
    context_ = pango_font_map_create_context(fontMap_);
    // At 72 units to the inch, a point is one unit of user space.
    pango_cairo_context_set_resolution(context_, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted outlines or metrics snap to the pixel grid, so advances would no longer scale with
    // the font size. These options have to match the way the service draws, or the pixel
    // comparisons fail.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    // The context keeps its own copy of the options, so they are freed here.
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions to whole units by default; fractional widths such as 31.116211
    // need that turned off.
    pango_context_set_round_glyph_positions(context_, FALSE);
    // Pango otherwise takes the language from the locale, and the language can influence which
    // faces are chosen. Fixing it gives the same result on machines set up differently.
    pango_context_set_language(context_, pango_language_from_string("en-us"));
    layout_ = pango_layout_new(context_);
    // Keeps a text with a line break in one paragraph, since the reference stands for a single
    // line.
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
  }
  ~PangoReference() {
    // Gives back the one reference held on each object, in the reverse order of their creation.
    g_object_unref(layout_);
    g_object_unref(context_);
    g_object_unref(fontMap_);
  }
  // A copy would share the three raw pointers and release each of them a second time.
  PangoReference(const PangoReference&) = delete;
  PangoReference& operator=(const PangoReference&) = delete;

  // Reconfigures the single shared layout and returns it borrowed: the caller must not unref it,
  // and the next call of this method, or of width() or firstFace(), changes what it holds.
  PangoLayout* layout(const std::string& text, const Font& font) {
    PangoFontDescription* description = describe(font);
    pango_layout_set_font_description(layout_, description);
    // The layout copied the description, so this one is freed at once.
    pango_font_description_free(description);
    // A new list is set even when it stays empty. Otherwise the "tnum" feature from a row with
    // tabular digits would remain on the layout for the rows after it.
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.monospacedDigits)
      pango_attr_list_insert(attributes, pango_attr_font_features_new("tnum 1"));
    pango_layout_set_attributes(layout_, attributes);
    // The layout holds its own reference to the list, and the list owns the inserted attribute, so
    // dropping this reference leaks nothing.
    pango_attr_list_unref(attributes);
    // Replaces ill-formed bytes with U+FFFD, since Pango expects valid UTF-8. The "not UTF-8" row
    // compares the service with this treatment. The result is newly allocated and freed once the
    // layout has copied it.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    return layout_;
  }

  double width(const std::string& text, const Font& font) {
    PangoRectangle logical;
    // Takes the logical rectangle, not the ink: it is built from advances, so the spaces in "
    // Stand-up  " count and a text of spaces alone still has a width.
    pango_layout_get_extents(layout(text, font), nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
  }

  // The face and weight Pango sets the first run of `text` in, as "Family weight".
  std::string firstFace(const std::string& text, const Font& font) {
    // `text` must not be empty, because a line without glyphs has no run to read. The line belongs
    // to the layout and is not freed here.
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout(text, font), 0);
    const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
    // Describes the font the run was really set in, after fallback, and not the one requested in
    // the layout's description.
    PangoFontDescription* face = pango_font_describe(run->item->analysis.font);
    std::string described = pango_font_description_get_family(face);
    described += " " + std::to_string(pango_font_description_get_weight(face));
    pango_font_description_free(face);
    return described;
  }

  double ascender(const Font& font) {
    PangoFontDescription* description = describe(font);
    // Loads the closest match for the description and returns a reference that this method owns
    // and releases below.
    PangoFont* loaded = pango_font_map_load_font(fontMap_, context_, description);
    pango_font_description_free(description);
    hb_font_extents_t extents{};
    // The HarfBuzz font belongs to `loaded`, so its extents have to be read before the unref. They
    // come in Pango units, hence the division by PANGO_SCALE.
    hb_font_get_extents_for_direction(pango_font_get_hb_font(loaded), HB_DIRECTION_LTR, &extents);
    g_object_unref(loaded);
    return extents.ascender / double(PANGO_SCALE);
  }

 private:
  // Returns a description the caller must free.
  static PangoFontDescription* describe(const Font& font) {
    PangoFontDescription* description = pango_font_description_new();
    // A custom family takes precedence over the design. The two fixed names are matched through
    // the fonts configuration, where they lead to Inter and Quicksand, so they must agree with the
    // names used there.
    const char* family = font.customFamily                    ? font.customFamily->c_str()
                         : font.design == FontDesign::Rounded ? "Orvel Rounded"
                                                              : "Orvel System";
    pango_font_description_set_family(description, family);
    // Indexed by the numeric value of FontWeight, so the entries must follow the order of that
    // enumeration; a weight added to it needs an entry at the same position.
    const PangoWeight weights[] = {PANGO_WEIGHT_LIGHT, PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_MEDIUM,
                                   PANGO_WEIGHT_SEMIBOLD, PANGO_WEIGHT_BOLD};
    pango_font_description_set_weight(description, weights[static_cast<int>(font.weight)]);
    // An absolute size is in device units and ignores the context's resolution: 13 becomes 13 ×
    // 1024 = 13312 Pango units.
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    return description;
  }

  // Each pointer owns one reference, taken in the constructor and released in the destructor.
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

// The order of the rows matters. "Hello" sets the body font's first Latin text before the row of
// common characters alone, and "Overdue 10" does the same for the tabular font before its row of
// digits. Moved ahead of those, the later rows could stop exercising the path that reuses an
// earlier run.
std::vector<ReferenceRow> referenceRows() {
  const Font body = Font::system(13);
  return {
      {"plain", "Hello", body},
      {"kerning and punctuation", "AV Wa To. \"Yes\", it's 7:30\u2013Fri", body},
      {"ligatures", "office fjord ffl", Font::system(17, FontWeight::Bold)},
      {"tabular digits, shrunk", "09:41 - 10:30", Font::system(9.151807).withMonospacedDigits()},
      {"proportional digits", "1111 0000 2026", Font::system(11, FontWeight::Light)},
      // Once a font has set a Latin text, texts of Latin and common characters alone take its run
      // without Pango: these must come out as Pango's own.
      {"common characters alone", "10:00\u201311:00 \u00b7 12/22\u2026", body},
      {"Latin-1 letters and typographic marks",
       "Cr\u00e8me br\u00fbl\u00e9e \u201c\u00e0 la\u201d \u2022 \u2018No\u00ebl\u2019 "
       "\u2014 done\u2026",
       body},
      {"spaces around", "  Stand-up  ", body},
      {"an ellipsis alone", "\u2026", body},
      {"tabular digits with letters", "Overdue 10", Font::system(9.151807).withMonospacedDigits()},
      {"tabular digits alone, after letters", "23:30\u201312/22 01:30",
       Font::system(9.151807).withMonospacedDigits()},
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
      {"emoji", "Party \U0001F389 time", body},
      {"emoji sequences",
       "Run \U0001F3C3\u200D\u2640\uFE0F 1\uFE0F\u20E3 \U0001F44D\U0001F3FD \U0001F1EF\U0001F1F5",
       Font::system(22, FontWeight::Semibold)},
      {"a character no face has", "Clef \U0001D11E", body},
      {"right to left", "\u05e9\u05dc\u05d5\u05dd world", body},
      {"right to left with an emoji", "\u0645\u0631\u0627\u062c\u0639\u0629 \U0001F389", body},
      {"right to left, digits and Latin inside",
       "\u0645\u0631\u0627\u062c\u0639\u0629 report 2026 "
       "\u0627\u0644\u062a\u0642\u0631\u064a\u0631",
       Font::system(13, FontWeight::Semibold)},
      {"left to right, right to left inside",
       "Review \u0645\u0631\u0627\u062c\u0639\u0629 \u0627\u0644\u062a\u0642\u0631\u064a\u0631 "
       "2026",
       body},
      {"right to left, mirrored brackets", "\u05e9\u05ea\u05d9\u05d9\u05ea (\u05de\u05d9\u05dd) 2",
       Font::system(17, FontWeight::Medium, FontDesign::Rounded)},
      {"right to left, cut", "\u0645\u0631\u0627\u062c\u0639\u0629\u2026", Font::system(9.151807)},
      {"Devanagari", "\u092f\u094b\u0917 \u0905\u092d\u094d\u092f\u093e\u0938",
       Font::system(13, FontWeight::Semibold)},
      {"Thai", "\u0e17\u0e33\u0e2d\u0e32\u0e2b\u0e32\u0e23", body},
      {"tab", "one\ttwo", body},
      {"zero-width joiner", "a\u200db", body},
  };
}

TEST(TextServiceTest, WidthsAndAscendersEqualPangosOwnLayoutAtTheSize) {
  const TextService& text = pinnedTextService();
  PangoReference pango;
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    // Compared exactly, not within kTolerance: the reference is a whole number of 1/1024ths, which
    // a double holds without rounding.
    EXPECT_EQ(text.width(row.text, row.font), pango.width(row.text, row.font));
    EXPECT_EQ(text.metrics(row.font).ascender, pango.ascender(row.font));
  }
}

// The pixels of a line drawn at scale 2 by `draw(cairo)`.
template <class Draw>
std::vector<unsigned char> linePixels(int width, int height, Draw draw) {
  // `width` and `height` are in pixels, while `draw` works in points because of the scale set
  // below. A new image surface starts out fully transparent, so two pictures of one size differ
  // only where the drawing does.
  const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    // The inner scope ends the context before the pixels are read.
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), 2, 2);
    draw(cairo.get());
  }
  // Cairo requires a flush before the pixel memory is accessed directly.
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // Copies the bytes, because the memory goes away with the surface on return. The size is stride
  // times height, as a row may be padded beyond its visible pixels.
  return std::vector<unsigned char>(
      data,
      data + static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) * height);
}

TEST(TextServiceTest, LinesDrawTheSamePixelsAsPangosOwnLayoutAtTheSize) {
  const TextService& text = pinnedTextService();
  PangoReference pango;
  const Color ink{.red = 0.1, .green = 0.2, .blue = 0.3, .alpha = 0.9};
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    const FontMetrics metrics = text.metrics(row.font);
    // Ten spare points leave room for the largest origin below, 5.125. "Hello" at 13 is 31.116
    // points wide, so its picture is 2 × 41.116 = 82.2, rounded up to 83 pixels.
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
        // Pango places a layout by its top, and a fallback face can raise the height above the
        // baseline. Subtracting the layout's own baseline puts it at origin.y + ascender whatever
        // faces were used: with an ascender of 12.6 and a baseline of 15, the layout would start
        // 2.4 above the origin.
        cairo_move_to(cairo, origin.x, origin.y + metrics.ascender - baseline);
        pango_cairo_show_layout(cairo, layout);
      });
      // Compared as a plain bool, so a failure names the row and origin without printing pixel
      // bytes.
      EXPECT_TRUE(ours == reference);
    }
  }
}

// The pixels of `row`'s line drawn by `text` between pixels, with room around it.
std::vector<unsigned char> drawnRow(const TextService& text, const ReferenceRow& row) {
  const Color ink{.red = 0.1, .green = 0.2, .blue = 0.3, .alpha = 0.9};
  // The picture is sized by the measurements of the service under test. If two services disagree
  // on those, the buffers can differ in length, and the comparison then fails as it should.
  const int width = static_cast<int>(std::ceil(2 * (text.width(row.text, row.font) + 10)));
  const int height = static_cast<int>(std::ceil(2 * (text.metrics(row.font).lineHeight() + 10)));
  return linePixels(width, height, [&](cairo_t* cairo) {
    text.drawLine(cairo, row.text, row.font, {3.3, 4.7}, ink);
  });
}

// Faces chosen ahead are the ones texts take: a service that had Pango choose the faces of its
// likely fonts before any text sets and draws every row as one that did not.
TEST(TextServiceTest, TextsAreSetAndDrawnTheSameWhenTheirFacesWereChosenAhead) {
  // A separate service, so that choosing faces ahead does not affect the pinned one it is compared
  // with. `loaded` owns it and must outlive the reference `ahead`.
  const auto loaded = TextService::load(
      std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf",
      {std::filesystem::path(ORVEL_BUNDLE_OUTPUT_DIR) / "MingcuteFonts/fonts.conf"});
  ASSERT_TRUE(loaded) << loaded.error().description();
  const TextService& ahead = *loaded.value();
  // Matches just part of the table: the system font at 13 in Regular and Semibold occurs there as
  // it is, while the rounded Light and icon fonts occur at other sizes. Rows with and without a
  // face chosen ahead are thus both covered.
  const std::vector<Font> likely{Font::system(13), Font::system(13, FontWeight::Semibold),
                                 Font::system(13, FontWeight::Light, FontDesign::Rounded),
                                 Font::custom("MingcuteCoreRegular", 13)};
  ahead.chooseFacesAhead(likely);
  const TextService& text = pinnedTextService();
  for (const ReferenceRow& row : referenceRows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ahead.width(row.text, row.font), text.width(row.text, row.font));
    EXPECT_TRUE(drawnRow(ahead, row) == drawnRow(text, row));
  }
}

// The service keeps a bounded count of fonts, metrics, itemized texts and widths: a title shrunk
// through more sizes than it keeps fonts for drops the oldest, and every text is then set, measured
// and drawn as it was before.
TEST(TextServiceTest, TextsAreSetAndDrawnTheSameAfterTheCachesDropTheirOldestFonts) {
  const TextService& text = pinnedTextService();
  const auto drawn = [&](const ReferenceRow& row) { return drawnRow(text, row); };
  const std::vector<ReferenceRow> rows = referenceRows();
  // The results from before the caches are flooded, kept by row index for the comparison at the
  // end.
  std::vector<double> widths;
  std::vector<FontMetrics> metrics;
  std::vector<std::vector<unsigned char>> pictures;
  for (const ReferenceRow& row : rows) {
    widths.push_back(text.width(row.text, row.font));
    metrics.push_back(text.metrics(row.font));
    pictures.push_back(drawn(row));
  }
  const Font title = Font::system(17, FontWeight::Semibold);
  // Each step asks for a different size, from 17 down to 17 × (1 − 1499/2000), about 4.26, so no
  // step repeats an earlier font and the size stays above zero. The step count must exceed what
  // the service keeps, or nothing is dropped. The mixed text brings in fallback faces as well.
  for (int step = 0; step < 1500; ++step) {
    const Font shrunk = title.scaledBy(1 - step / 2000.0);
    (void)text.metrics(shrunk);
    (void)text.width("Morning run \U0001F3C3 \u519c\u5386", shrunk);
  }
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(rows[k].name);
    // Exact equality is intended: a value computed afresh after being dropped must be the same as
    // the first one, not merely close.
    EXPECT_EQ(text.width(rows[k].text, rows[k].font), widths[k]);
    EXPECT_EQ(text.metrics(rows[k].font), metrics[k]);
    EXPECT_TRUE(drawn(rows[k]) == pictures[k]);
  }
}

TEST(TextServiceTest, OneLineTextWithALineBreakStaysOneLine) {
  const TextService& text = pinnedTextService();
  // 500 points are ample for both words, so the cut comes from the limit of one line and not from
  // the width. The ellipsis then stands for the text after the break.
  const TextBlock block = layoutText(text, "first\nsecond", Font::system(13), 500, 1);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.lines[0].text, "first\u2026");
  EXPECT_TRUE(block.truncated);
}

// Titles as people write them, and how many emoji each holds.
struct WrittenTitle {
  const char* name;
  std::string text;
  // Counts emoji as a reader sees them, not code points: the family row joins four people with
  // three U+200D, seven code points in all, and counts as 1.
  int emoji;
};

std::vector<WrittenTitle> writtenTitles() {
  return {
      {"a person's sequence", "Run \U0001F3C3\u200D\u2640\uFE0F 5 km", 1},
      {"emoji around digits", "\U0001F4DA Reading 2026 \U0001F389", 2},
      {"a flag", "\U0001F1EF\U0001F1F5 Tokyo trip", 1},
      {"a keycap", "1\uFE0F\u20E3", 1},
      {"a skin-tone modifier", "\U0001F44D\U0001F3FD Done", 1},
      {"a family sequence", "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466 Dinner", 1},
      {"Arabic", "\u0645\u0631\u0627\u062c\u0639\u0629 \u0627\u0644\u062a\u0642\u0631\u064a\u0631",
       0},
      {"Hebrew", "\u05e9\u05ea\u05d9\u05d9\u05ea \u05de\u05d9\u05dd", 0},
      {"Devanagari", "\u092f\u094b\u0917 \u0905\u092d\u094d\u092f\u093e\u0938", 0},
      {"Thai", "\u0e17\u0e33\u0e2d\u0e32\u0e2b\u0e32\u0e23", 0},
      {"Tamil", "\u0b95\u0bbe\u0bb2\u0bc8 \u0ba8\u0b9f\u0bc8", 0},
      {"mixed scripts",
       "Yoga \u092f\u094b\u0917 \u00b7 \u0645\u0631\u0627\u062c\u0639\u0629 \u4e2d\u6587 \u2728",
       1},
  };
}

// Two sizes of the system font (regular, and semibold as titles take it) and the rounded design.
std::vector<Font> titleFonts() {
  return {Font::system(13), Font::system(22, FontWeight::Semibold),
          Font::system(15, FontWeight::Medium, FontDesign::Rounded)};
}

TEST(TextServiceTest, WrittenTitlesHaveAGlyphForEveryCharacterAndOneColourGlyphPerEmoji) {
  const TextService& text = pinnedTextService();
  for (const WrittenTitle& title : writtenTitles()) {
    for (const Font& font : titleFonts()) {
      SCOPED_TRACE(testing::Message() << title.name << " at " << font.size);
      const TextService::GlyphCount count = text.glyphCount(title.text, font);
      // Zero missing means that fallback found a face for each character, including the marks and
      // joiners inside the sequences.
      EXPECT_EQ(count.missing, 0);
      EXPECT_EQ(count.colorGlyphs, title.emoji);
      EXPECT_GT(text.width(title.text, font), 0);
    }
  }
}

TEST(TextServiceTest, EachEmojiSequenceIsOneColourGlyph) {
  const TextService& text = pinnedTextService();
  const char* sequences[] = {
      "\U0001F3C3\u200D\u2640\uFE0F",                                // zero-width joiner
      "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466",  // family
      "\U0001F44D\U0001F3FD",                                        // skin tone
      "\U0001F1EF\U0001F1F5",                                        // flag
      "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",  // tag flag
      "1\uFE0F\u20E3",                                                           // keycap
      "\u2764\uFE0F",  // emoji presentation
      "\U0001F389",
  };
  for (const char* sequence : sequences) {
    for (const Font& font : titleFonts()) {
      SCOPED_TRACE(testing::Message() << sequence << " at " << font.size);
      const TextService::GlyphCount count = text.glyphCount(sequence, font);
      // A face that failed to join the parts would still draw them in colour, so the total must be
      // one as well: a flag left unjoined would give two glyphs for its two regional indicators.
      EXPECT_EQ(count.glyphs, 1);
      EXPECT_EQ(count.colorGlyphs, 1);
      EXPECT_EQ(count.missing, 0);
    }
  }
  // Characters of text presentation stay text, in the faces that have them.
  EXPECT_EQ(text.glyphCount("\u2640 1 #", Font::system(13)).colorGlyphs, 0);
}

TEST(TextServiceTest, ACharacterNoFaceHasIsCountedMissing) {
  const TextService& text = pinnedTextService();
  const TextService::GlyphCount count = text.glyphCount("Clef \U0001D11E", Font::system(13));
  EXPECT_EQ(count.missing, 1);
  // Four letters, a space and the clef make six: a missing character still counts as a glyph.
  EXPECT_EQ(count.glyphs, 6);
}

TEST(TextServiceTest, ScriptsFallBackToTheirOwnFacesAtTheClosestWeight) {
  // Asks Pango directly which face it takes under the loaded configuration, not the service. The
  // comparisons of widths and pixels above are what tie the service to these answers.
  PangoReference pango;
  const std::string arabic = "\u0645\u0631\u0627\u062c\u0639\u0629";
  struct Row {
    const char* name;
    std::string text;
    Font font;
    const char* face;
  } rows[] = {
      {"Arabic", arabic, Font::system(13), "Noto Sans Arabic 400"},
      {"medium takes Regular", arabic, Font::system(13, FontWeight::Medium),
       "Noto Sans Arabic 400"},
      {"semibold takes Bold", arabic, Font::system(13, FontWeight::Semibold),
       "Noto Sans Arabic 700"},
      {"rounded semibold takes Bold", "\u0b95\u0bbe\u0bb2\u0bc8",
       Font::system(13, FontWeight::Semibold, FontDesign::Rounded), "Noto Sans Tamil 700"},
      {"Thai", "\u0e17\u0e33\u0e2d\u0e32\u0e2b\u0e32\u0e23", Font::system(13),
       "Noto Sans Thai 400"},
      {"Hebrew", "\u05e9\u05ea\u05d9\u05d9\u05ea", Font::system(13), "Noto Sans Hebrew 400"},
      {"Georgian", "\u10e1\u10d0\u10e5\u10db\u10d4", Font::system(13), "Noto Sans Georgian 400"},
      {"Cyrillic stays in Inter", "\u041f\u0440\u0438\u0432\u0435\u0442", Font::system(13),
       "Inter 400"},
      {"Greek stays in Inter", "\u0393\u03b5\u03b9\u03ac", Font::system(13), "Inter 400"},
      {"Chinese stays in WenQuanYi", "\u519c\u5386", Font::system(13), "WenQuanYi Micro Hei 400"},
      {"a keycap's digit goes to the emoji face", "1\uFE0F\u20E3", Font::system(13),
       "Noto Color Emoji 400"},
      {"a sequence goes whole to the emoji face", "\U0001F3C3\u200D\u2640\uFE0F", Font::system(13),
       "Noto Color Emoji 400"},
      {"digits stay in Inter", "2026", Font::system(13), "Inter 400"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Looks at the first run alone, so each text is meant to begin in the face its row names.
    EXPECT_EQ(pango.firstFace(row.text, row.font), row.face);
  }
}

// Used both to draw a title and to tell its pixels from those of emoji, so the two uses must keep
// the same value.
constexpr std::uint32_t kTitleInk = 0x1A1A1F;

// A title drawn as one line at scale 2, with a line height free above and below it, as the host
// draws it in `mode`; accentable, so that the accented mode draws it in the tint's accent.
test_support::Picture drawnTitle(const std::string& title, const Font& font,
                                 widgetkit::WidgetRenderingMode mode, const RenderingTint& tint) {
  const TextService& text = pinnedTextService();
  const double lineHeight = text.metrics(font).lineHeight();
  // The line takes up the middle third of the height, with one line height free on each side as
  // well. The checks for ink outside the line depend on these proportions.
  const Size canvas{text.width(title, font) + 2 * lineHeight, 3 * lineHeight};
  const DrawList list{.background = {},
                      .content = {DrawOp{.op = TextLineOp{.origin = {lineHeight, lineHeight},
                                                          .text = title,
                                                          .font = font,
                                                          .color = Color::rgb(kTitleInk)},
                                         .accentable = true}}};
  // The mode is applied to the draw list before anything is rasterised, so the picture shows the
  // recoloured operations.
  return test_support::draw(renderedForMode(list, mode, tint), canvas, 2);
}

// The pixels of `picture` whose colour is not `rgb` (0xRRGGBB), premultiplied by their alpha;
// a pixel counts when it is off by more than `tolerance` at full opacity.
int pixelsNotOf(const test_support::Picture& picture, std::uint32_t rgb, int tolerance) {
  const int want[] = {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const test_support::PixelColor p = picture.at(x, y);
      const int got[] = {p.r, p.g, p.b};
      for (int c = 0; c < 3; ++c) {
        // Weighting by alpha forgives faint edge pixels, whose colour is imprecise. With a
        // tolerance of 60, an opaque pixel counts from a difference of 61, one at alpha 128 from
        // 120 (120 × 128 = 15360, above 60 × 255 = 15300), and a fully transparent one does not
        // count.
        if (std::abs(got[c] - want[c]) * p.a > tolerance * 255) {
          ++count;
          // Leaves the loop over channels, so a pixel that is off in several of them is counted
          // once.
          break;
        }
      }
    }
  }
  return count;
}

TEST(TextServiceTest, EmojiAreDrawnInColourAtTheTextsSizeAndInTheTintWhenTinted) {
  const RenderingTint tint{.accent = Color::rgb(0x3A85F6), .primary = Color::white()};
  for (const WrittenTitle& title : writtenTitles()) {
    for (const Font& font : titleFonts()) {
      SCOPED_TRACE(testing::Message() << title.name << " at " << font.size);
      // In full colour, emoji keep their own colours and everything else is in the ink.
      const auto full =
          drawnTitle(title.text, font, widgetkit::WidgetRenderingMode::fullColor, tint);
      // Works in both directions: a title with emoji must have pixels away from the ink, and a
      // title without must have none.
      EXPECT_EQ(pixelsNotOf(full, kTitleInk, 60) > 0, title.emoji > 0);
      // Nothing reaches half a line beyond the line: a bitmap at its own size would.
      const double band = full.height() / 6.0;
      // The picture is three line heights tall with the line in the middle, so a sixth of it is
      // half a line height. The top and bottom bands checked here each begin half a line away from
      // the text.
      EXPECT_EQ(full.inked(Rect{{0, 0}, {double(full.width()), band}}), 0);
      EXPECT_EQ(full.inked(Rect{{0, full.height() - band}, {double(full.width()), band}}), 0);
      // In the accented mode, everything is in the tint's accent, emoji too.
      const auto accented =
          drawnTitle(title.text, font, widgetkit::WidgetRenderingMode::accented, tint);
      // An empty picture would pass the colour check below, so some ink is required first.
      EXPECT_GT(accented.inked(Rect{{0, 0}, {double(accented.width()), double(accented.height())}}),
                0);
      // The tolerance of 2 leaves room for rounding alone; an emoji keeping its own colours would
      // exceed it.
      EXPECT_EQ(pixelsNotOf(accented, 0x3A85F6, 2), 0);
    }
  }
}

TEST(TextServiceTest, ATitleCutToFitEndsInAnEllipsisAtTheEndOfItsText) {
  const TextService& text = pinnedTextService();
  PangoReference pango;
  struct Row {
    const char* name;
    std::string title;
    // Follows the direction of the first strongly directional character. An emoji has none, so the
    // Hebrew title after one still runs right to left, while a title that starts in Latin runs
    // left to right even though it ends in Arabic.
    bool ellipsisOnTheLeft;
  } rows[] = {
      {"Arabic",
       "\u0645\u0631\u0627\u062c\u0639\u0629 \u0627\u0644\u062a\u0642\u0631\u064a\u0631 "
       "\u0627\u0644\u0634\u0647\u0631\u064a",
       true},
      {"Hebrew", "\u05e9\u05ea\u05d9\u05d9\u05ea \u05de\u05d9\u05dd \u05d1\u05d1\u05d5\u05e7\u05e8",
       true},
      {"Hebrew after an emoji",
       "\U0001F4A7 \u05e9\u05ea\u05d9\u05d9\u05ea \u05de\u05d9\u05dd "
       "\u05d1\u05d1\u05d5\u05e7\u05e8",
       true},
      {"Latin", "Monthly report review", false},
      {"Latin before Arabic",
       "Review \u0645\u0631\u0627\u062c\u0639\u0629 \u0627\u0644\u062a\u0642\u0631\u064a\u0631",
       false},
  };
  for (const Row& row : rows) {
    for (const Font& font : titleFonts()) {
      SCOPED_TRACE(testing::Message() << row.name << " at " << font.size);
      // Six tenths of the title's own width forces a cut at each font size, without a fixed width
      // per row.
      const TextBlock block =
          layoutText(text, row.title, font, text.width(row.title, font) * 0.6, 1);
      ASSERT_EQ(block.lines.size(), 1u);
      ASSERT_TRUE(block.truncated);
      const std::string& line = block.lines[0].text;
      // Without this the subtraction below would wrap around for a shorter line, and substr would
      // throw.
      ASSERT_GE(line.size(), kEllipsis.size());
      // Checks the end of the stored text. In a right-to-left title the same last character is
      // drawn at the left, which the position below confirms.
      EXPECT_EQ(line.substr(line.size() - kEllipsis.size()), kEllipsis);
      EXPECT_EQ(text.glyphCount(line, font).missing, 0);
      // Where the line draws its "…", from Pango's layout of it (which the service's drawing
      // equals, as the reference table shows).
      PangoRectangle at;
      // The index is a byte offset into the UTF-8 text, so it is worked out from string sizes and
      // not from character counts.
      pango_layout_index_to_pos(pango.layout(line, font),
                                static_cast<int>(line.size() - kEllipsis.size()), &at);
      // For right-to-left text Pango reports the right edge as x with a negative width, so the
      // smaller of the two ends is the left edge: x = 3000 and width = −900 give 2100 units, about
      // 2.05 points.
      const double x = std::min(at.x, at.x + at.width) / double(PANGO_SCALE);
      const double width = text.width(line, font);
      if (row.ellipsisOnTheLeft) {
        // The bounds are fractions of the line's width, so they hold across the font sizes; the
        // gap between 0.1 and 0.8 leaves no doubt about the side.
        EXPECT_LT(x, 0.1 * width);
      } else {
        EXPECT_GT(x, 0.8 * width);
      }
    }
  }
}

}  // namespace
}  // namespace platform::ui
