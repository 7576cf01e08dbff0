#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/TextBlock.h"

namespace platform::ui {
namespace {

using test_support::pinnedTextService;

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
  EXPECT_LT(text.width("1111", proportional), text.width("0000", proportional));
  EXPECT_NEAR(text.width("1111", tabular), text.width("0000", tabular), kTolerance);
  EXPECT_NEAR(text.width("12:30", tabular), text.width("10:00", tabular), kTolerance);
}

TEST(TextServiceTest, WrappedTextCountsEveryLineAtTheFullLineHeight) {
  const TextService& text = pinnedTextService();
  const Font caption = Font::system(11);
  const double lineHeight = text.metrics(caption).lineHeight();
  const double oneLine = text.width("9:00 - 10:30", caption);
  const Size wide = boundingSize(text, "9:00 - 10:30", caption, 1000);
  EXPECT_NEAR(wide.height, lineHeight, kTolerance);
  EXPECT_NEAR(wide.width, oneLine, kTolerance);
  const Size narrow = boundingSize(text, "9:00 - 10:30", caption, oneLine - 1);
  EXPECT_NEAR(narrow.height, 2 * lineHeight, kTolerance);
}

TEST(TextServiceTest, OneLineTextWithALineBreakStaysOneLine) {
  const TextService& text = pinnedTextService();
  const TextBlock block = layoutText(text, "first\nsecond", Font::system(13), 500, 1);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.lines[0].text, "first\u2026");
  EXPECT_TRUE(block.truncated);
}

}  // namespace
}  // namespace platform::ui
