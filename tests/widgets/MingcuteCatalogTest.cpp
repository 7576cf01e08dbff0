/*
 * Checks how Mingcute icons are found by symbol text and cut out of atlas pictures, what the
 * catalog caches, and how it treats faulty icon lists. The fixture's bundle holds the icon list
 * and atlases on disk, and a catalog made from its path reads them. Some tests rewrite or remove
 * those files, so the order of writing, building the catalog and asking for a glyph matters. The
 * text tests at the end call static functions and need no bundle.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/ImagePixels.h"
#include "tests/support/IconTestBundle.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel {
namespace {

using platform::foundation::Bundle;
using platform::ui::ImagePixelRect;

// The pixel comes packed with alpha in its top byte, so shifting by 24 leaves the alpha alone.
std::uint8_t alphaAt(const platform::ui::Bitmap& bitmap, std::int64_t x, std::int64_t y) {
  return static_cast<std::uint8_t>(platform::ui::pixelAt(bitmap, x, y) >> 24);
}

class MingcuteCatalogTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so files changed in one bundle do not reach the
  // next test.
  test_support::IconTestBundle bundle_;
};

// A symbol needs exactly three parts: the prefix, one of two styles, and a name that is in the
// catalog. Prefix and style are case-sensitive, and a missing, empty or additional part gives
// null, as does a name with a suffix such as "a3_line".
TEST_F(MingcuteCatalogTest, OnlyTheTwoStylesOfTheExactFormNameAnIcon) {
  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  struct Row {
    const char* symbol;
    const char* icon;  // null: none
  } rows[] = {
      {"mingcute:regular:a3", "a3"},
      {"mingcute:filled:a3", "a3"},
      {"Mingcute:regular:a3", nullptr},
      {"mingcute:Regular:a3", nullptr},
      {"mingcute:bold:a3", nullptr},
      {"mingcute::a3", nullptr},
      {"mingcute:regular", nullptr},
      {"mingcute:regular:a3:x", nullptr},
      {"mingcute:regular:", nullptr},
      {"mingcute:regular:nothing", nullptr},
      {"mingcute:regular:a3_line", nullptr},
      {"a3", nullptr},
      {"", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    const MingcuteIcon* icon = catalog.icon(row.symbol);
    if (row.icon == nullptr) {
      EXPECT_EQ(icon, nullptr);
    } else {
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->name, row.icon);
    }
  }
}

// Cell k lies in column k % 10 and row k / 10, in steps of 72 pixels. Cell 22 is column 2, row 2,
// so it starts at (144, 144).
TEST_F(MingcuteCatalogTest, CellsAreCutInRowsOfTen) {
  EXPECT_EQ(MingcuteCatalog::atlasCell(0), (ImagePixelRect{0, 0, 72, 72}));
  EXPECT_EQ(MingcuteCatalog::atlasCell(10), (ImagePixelRect{0, 72, 72, 72}));
  EXPECT_EQ(MingcuteCatalog::atlasCell(22), (ImagePixelRect{144, 144, 72, 72}));

  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  // These take in both ends of the first row and the step to the next one, where a wrong row
  // length would show.
  for (const std::int64_t k : {0, 9, 10, 22}) {
    SCOPED_TRACE(k);
    const std::string name = "a" + std::to_string(k);
    const auto glyph = catalog.glyphImage(name, {"alpha"});
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->width, 72);
    EXPECT_EQ(glyph->height, 72);
    // The 72 pixels stand for 24 points, three pixels to a point.
    EXPECT_DOUBLE_EQ(glyph->pointWidth(), 24);
    EXPECT_DOUBLE_EQ(glyph->pointHeight(), 24);
    // The whole cell and nothing of its neighbours.
    EXPECT_EQ(alphaAt(*glyph, 0, 0), test_support::IconTestBundle::alphaOfCell(k));
    EXPECT_EQ(alphaAt(*glyph, 71, 71), test_support::IconTestBundle::alphaOfCell(k));
  }
}

// Cell 10 opens the second row at y 72, where the short atlas does not cover it in full. The
// result is no glyph rather than a clipped one, while cell 0 of the same atlas still works.
TEST_F(MingcuteCatalogTest, ACellPartlyOutsideItsAtlasGivesNoGlyph) {
  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  EXPECT_TRUE(catalog.glyphImage("s0", {"short"}));
  EXPECT_FALSE(catalog.glyphImage("s10", {"short"}));
}

TEST_F(MingcuteCatalogTest, AnIconIsCutOnlyFromItsFirstCategorysAtlasAtItsIndex) {
  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  // With no category there is no atlas to cut from, so the icon also has no entry in the index
  // map.
  EXPECT_FALSE(catalog.glyphImage("loose", {}));
  EXPECT_EQ(catalog.atlasIndexByName().count("loose"), 0u);
  EXPECT_FALSE(catalog.glyphImage("nothing", {"alpha"}));
  // The name's own index, whichever category the caller names first.
  const auto glyph = catalog.glyphImage("a12", {"alpha", "short"});
  ASSERT_TRUE(glyph);
  EXPECT_EQ(alphaAt(*glyph, 5, 5), test_support::IconTestBundle::alphaOfCell(12));
}

// Looking up "dup" finds the earlier icon at index 1. The later one still occupies cell 2, which
// is why "t3" stays at 3; skipping duplicates when counting would shift the icons after them to
// wrong cells.
TEST_F(MingcuteCatalogTest, OfTwoIconsNamedAlikeTheFirstWinsAndEachTakesACell) {
  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  EXPECT_EQ(catalog.iconsByName().at("dup").codepoint, "e301");
  EXPECT_EQ(catalog.atlasIndexByName().at("dup"), 1);
  EXPECT_EQ(catalog.atlasIndexByName().at("t3"), 3);
  // The full list keeps both duplicates, unlike the maps by name.
  EXPECT_EQ(catalog.allIcons().size(), 23u + 11u + 4u + 3u);
}

// One catalog serves the whole test, as the point is what it remembers between calls.
TEST_F(MingcuteCatalogTest, FailuresAreNotCached) {
  const MingcuteCatalog catalog{Bundle(bundle_.path())};
  EXPECT_FALSE(catalog.glyphImage("ghost", {"ghost"}));
  EXPECT_EQ(catalog.cachedAtlasCount(), 0u);
  // Bytes that are no picture are not kept either.
  bundle_.writeFile("MingcuteFonts/atlas-regular-ghost.png", "not a picture");
  EXPECT_FALSE(catalog.glyphImage("ghost", {"ghost"}));
  EXPECT_EQ(catalog.cachedAtlasCount(), 0u);
  EXPECT_EQ(catalog.cachedGlyphCount(), 0u);

  // The same catalog now finds the picture, which it could not do had it remembered either earlier
  // failure.
  bundle_.writeAtlas("ghost", 2, 72);
  const auto glyph = catalog.glyphImage("ghost", {"ghost"});
  ASSERT_TRUE(glyph);
  EXPECT_EQ(catalog.cachedAtlasCount(), 1u);
  EXPECT_EQ(catalog.cachedGlyphCount(), 1u);
  // Cached now: the same picture, even with the atlas gone.
  std::filesystem::remove(bundle_.path() / "MingcuteFonts/atlas-regular-ghost.png");
  EXPECT_EQ(catalog.glyphImage("ghost", {"ghost"}), glyph);
}

// Loading is all or nothing: a single icon with a missing or wrongly typed field empties the
// catalog, even beside good ones. Unknown keys do no harm.
TEST_F(MingcuteCatalogTest, ACatalogThatBreaksARuleIsEmpty) {
  struct Row {
    const char* name;
    const char* json;
    std::size_t icons;
  } rows[] = {
      {"valid, other keys ignored",
       R"({"icons":[{"name":"a","codepoint":"e001","categories":["x"],"extra":1}],"v":2})", 1},
      {"no icons key", R"({"glyphs":[]})", 0},
      {"icons not an array", R"({"icons":{}})", 0},
      {"missing codepoint", R"({"icons":[{"name":"a","categories":[]}]})", 0},
      {"missing categories", R"({"icons":[{"name":"a","codepoint":"e001"}]})", 0},
      {"codepoint a number", R"({"icons":[{"name":"a","codepoint":57345,"categories":[]}]})", 0},
      {"null name", R"({"icons":[{"name":null,"codepoint":"e001","categories":[]}]})", 0},
      {"a category not a text",
       R"({"icons":[{"name":"a","codepoint":"e001","categories":["x",3]}]})", 0},
      {"one bad icon among good ones",
       R"({"icons":[{"name":"a","codepoint":"e001","categories":[]},{"name":"b"}]})", 0},
      {"malformed", R"({"icons":[)", 0},
      {"not an object", R"([])", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bundle_.writeFile("MingcuteFonts/icons.json", row.json);
    // Built after the file is written and anew for each row, so that it reads this row's JSON.
    const MingcuteCatalog catalog{Bundle(bundle_.path())};
    EXPECT_EQ(catalog.allIcons().size(), row.icons);
    EXPECT_EQ(catalog.iconsByName().size(), row.icons);
  }
  // A missing file ends like a faulty one, with an empty catalog whose lookups give null.
  std::filesystem::remove(bundle_.path() / "MingcuteFonts/icons.json");
  const MingcuteCatalog missing{Bundle(bundle_.path())};
  EXPECT_TRUE(missing.allIcons().empty());
  EXPECT_EQ(missing.icon("mingcute:regular:a3"), nullptr);
}

// The text is read as hexadecimal in either case, with an optional sign and leading zeros, and
// becomes one UTF-8 character: e001 gives the bytes EE 80 81. Surrogates d800 to dfff and values
// above 10ffff give none. 100000000 does not fit in 32 bits and must be refused, not wrapped round
// to 0. "-0" is zero, a string holding one NUL byte, which is written with a length because a
// plain literal would end at the NUL.
TEST(MingcuteCatalogTextTest, CodePointTextsNameOneScalar) {
  struct Row {
    const char* codepoint;
    std::optional<std::string> text;
  } rows[] = {
      {"e001", "\xEE\x80\x81"},
      {"E001", "\xEE\x80\x81"},
      {"+E001", "\xEE\x80\x81"},
      {"0000e001", "\xEE\x80\x81"},
      {"41", "A"},
      {"1f600", "\xF0\x9F\x98\x80"},
      {"10ffff", "\xF4\x8F\xBF\xBF"},
      {"-0", std::string(1, '\0')},
      {"d7ff", "\xED\x9F\xBF"},
      {"d800", std::nullopt},
      {"dfff", std::nullopt},
      {"110000", std::nullopt},
      {"xyz", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-1", std::nullopt},
      {"e0 01", std::nullopt},
      {"0x41", std::nullopt},
      {"100000000", std::nullopt},
      {"ffffffff", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.codepoint);
    EXPECT_EQ(MingcuteCatalog::glyphText(row.codepoint), row.text);
  }
}

// Names are matched whole and by letter case. Anything outside the eight comes back unchanged, so
// "event-walk" keeps its prefix and "event-Heart" is not taken for "event-heart".
TEST(MingcuteCatalogTextTest, EightLegacyNamesStandForSystemSymbols) {
  struct Row {
    const char* symbol;
    const char* name;
  } rows[] = {
      {"event-coffee", "cup.and.saucer"},
      {"event-book-open", "book"},
      {"event-heart", "heart"},
      {"event-dumbbell", "dumbbell"},
      {"event-moon", "moon"},
      {"event-utensils", "fork.knife"},
      {"event-notebook-pen", "square.and.pencil"},
      {"event-music", "music.note"},
      {"event-Heart", "event-Heart"},
      {"event-walk", "event-walk"},
      {"heart", "heart"},
      {"mingcute:regular:heart", "mingcute:regular:heart"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    EXPECT_EQ(MingcuteCatalog::legacySymbolName(row.symbol), row.name);
  }
}

}  // namespace
}  // namespace orvel
