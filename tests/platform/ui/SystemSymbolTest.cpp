#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/SystemSymbol.h"

namespace platform::ui {
namespace {

using test_support::draw;
using test_support::pinnedTextService;

// Every mapped glyph is the icon of that name in the catalog built from the icon set's package,
// so the table cannot point at a code point the font does not have.
TEST(SystemSymbolTest, EveryMappedNameIsAnIconOfTheBuiltCatalog) {
  // The directory is fixed when the test is compiled, and the catalog must already be built there
  // or the test stops at the next line.
  std::ifstream file(std::filesystem::path(ORVEL_BUNDLE_OUTPUT_DIR) / "MingcuteFonts/icons.json");
  ASSERT_TRUE(file);
  const nlohmann::json catalog = nlohmann::json::parse(file);
  std::map<std::string, std::string> codepoints;
  for (const auto& icon : catalog.at("icons")) codepoints[icon.at("name")] = icon.at("codepoint");
  for (const SystemSymbol& symbol : systemSymbols()) {
    SCOPED_TRACE(std::string(symbol.name));
    std::string name(symbol.iconName);
    // The catalog names an icon without its style suffix and gives the "_line" glyph's code point.
    if (name.ends_with("_fill")) {
      // Five characters are the length of "_fill", so "star_fill" is looked up as "star". Only the
      // name is checked, since the catalog's code point belongs to the line glyph.
      EXPECT_TRUE(codepoints.contains(name.substr(0, name.size() - 5)));
      continue;
    }
    // Must stop the test on a missing name: operator[] would insert an empty string, and
    // std::stoul throws on that.
    ASSERT_TRUE(codepoints.contains(name));
    // The catalog holds the code point as hexadecimal text, so "e90f" is compared as 0xE90F.
    EXPECT_EQ(std::stoul(codepoints[name], nullptr, 16), symbol.codepoint);
  }
}

TEST(SystemSymbolTest, LookupIsExact) {
  struct Row {
    const char* name;
    std::optional<char32_t> codepoint;
  } rows[] = {
      {"plus", 0xE90F},       {"checkmark.circle.fill", 0xEB7E}, {"music.note", 0xF10B},
      {"Plus", std::nullopt}, {"plus ", std::nullopt},           {"checkmark.circle", std::nullopt},
      {"", std::nullopt},
  };
  // A capital letter, a trailing space, a shortened name and an empty one must all miss.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto symbol = systemSymbol(row.name);
    // Turns a miss into an empty optional, so that found and missing names go through one
    // comparison.
    EXPECT_EQ(symbol ? std::optional(symbol->codepoint) : std::nullopt, row.codepoint);
  }
  EXPECT_EQ(systemSymbolText("plus"), "\uE90F");
}

// Drawn at 24 points into a 24-point square: a mapped symbol inks its square with the icon
// font's glyph; an unknown name draws nothing at all.
TEST(SystemSymbolTest, EachMappedSymbolDrawsAGlyphAndAnUnknownOneNothing) {
  const Size canvas{24, 24};
  for (const SystemSymbol& symbol : systemSymbols()) {
    SCOPED_TRACE(std::string(symbol.name));
    const View view = SystemImage(std::string(symbol.name)).font(Font::system(24));
    const DrawList list = paint(layout(view, canvas, EnvironmentValues(), pinnedTextService()));
    ASSERT_EQ(list.content.size(), 1u);
    const auto& glyph = std::get<TextLineOp>(list.content[0].op);
    EXPECT_EQ(glyph.font.customFamily, std::string(kSymbolFontFamily));
    EXPECT_EQ(glyph.font.size, 24);
    EXPECT_EQ(pinnedTextService().resolvedFamily(glyph.font), "MingCute 400");
    const test_support::Picture picture = draw(list, canvas, 2);
    EXPECT_GT(picture.inked({{0, 0}, {48, 48}}, 128), 20);
  }
  // Names of the original platform's symbols that the table does not map, as templates may
  // name them.
  for (const char* name : {"no.such.symbol", "figure.cooldown", "star.fill"}) {
    SCOPED_TRACE(name);
    const View unknown = SystemImage(name).font(Font::system(24));
    const LayoutNode laidOut = layout(unknown, canvas, EnvironmentValues(), pinnedTextService());
    EXPECT_EQ(laidOut.frame.size, (Size{24, 24})) << "an unknown symbol still takes its place";
    EXPECT_TRUE(paint(laidOut).content.empty());
  }
}

TEST(SystemSymbolTest, SymbolsFollowTheSizeAndWeightOfTheFontAround) {
  const Size canvas{40, 40};
  // Counts the ink over the whole 40-point canvas, 80 pixels across at scale 2.
  const auto ink = [&](Font font) {
    return draw(SystemImage("plus").font(font), canvas, 2).inked({{0, 0}, {80, 80}}, 128);
  };
  const int regular = ink(Font::system(20)), semibold = ink(Font::system(20, FontWeight::Semibold));
  // Ink grows with the square of the size, so 20 to 40 points should give about 4 times as much.
  // Asking for 3 allows for rounding at the edges.
  EXPECT_GT(ink(Font::system(40)), 3 * regular) << "twice the size, about four times the ink";
  EXPECT_GT(semibold, regular + regular / 10) << "semibold symbols are emboldened";
  const LayoutNode root = layout(SystemImage("plus").font(Font::system(13)), canvas,
                                 EnvironmentValues(), pinnedTextService());
  EXPECT_EQ(root.frame.size, (Size{13, 13}));
}

}  // namespace
}  // namespace platform::ui

namespace platform::ui {
namespace {

// Every symbol in a row, then the row again bold and tinted: each symbol takes its place inside
// the picture and draws its glyph there, in the default ink and in the tint. Written as
// sample-symbols.png for a person to look at.
TEST(SystemSymbolTest, SamplePictureDrawsEverySymbolInBothRows) {
  std::vector<View> row;
  for (const SystemSymbol& symbol : systemSymbols())
    row.push_back(SystemImage(std::string(symbol.name)));
  const Color tint = Color::rgb(0x3A85F6);
  const View sample = VStack({HStack(VerticalAlignment::Center, 6, row).font(Font::system(20)),
                              HStack(VerticalAlignment::Center, 6, row)
                                  .font(Font::system(20, FontWeight::Bold))
                                  .foregroundStyle(tint)})
                          .padding(8)
                          .background(View(Color::white()));
  const Size canvas{460, 80};
  test_support::writeSample(sample, canvas, "sample-symbols");

  const LayoutNode root = layout(sample, canvas, EnvironmentValues(), pinnedTextService());
  std::vector<Rect> glyphs;
  const std::function<void(const LayoutNode&)> visit = [&](const LayoutNode& node) {
    if (node.text && node.text->font.customFamily == std::string(kSymbolFontFamily)) {
      glyphs.push_back(node.frame);
    }
    for (const LayoutNode& child : node.children) visit(child);
  };
  visit(root);
  const std::size_t count = systemSymbols().size();
  ASSERT_EQ(glyphs.size(), 2 * count);
  const test_support::Picture picture = draw(sample, canvas, 2);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const bool tinted = i >= count;
    const Rect frame = glyphs[i];
    SCOPED_TRACE(testing::Message() << systemSymbols()[i % count].name << (tinted ? " bold" : ""));
    EXPECT_TRUE(frame.minX() >= 0 && frame.minY() >= 0 && frame.maxX() <= canvas.width &&
                frame.maxY() <= canvas.height)
        << "at " << frame.minX() << ", " << frame.minY();
    // The glyph's pixels: those darker than the white behind it, and the darkest of them.
    int inked = 0;
    test_support::PixelColor darkest{.a = 255, .r = 255, .g = 255, .b = 255};
    for (int y = int(frame.minY() * 2); y < int(frame.maxY() * 2); ++y) {
      for (int x = int(frame.minX() * 2); x < int(frame.maxX() * 2); ++x) {
        const test_support::PixelColor p = picture.at(x, y);
        if (p.r + p.g + p.b > 3 * 160) continue;
        ++inked;
        if (p.r + p.g + p.b < darkest.r + darkest.g + darkest.b) darkest = p;
      }
    }
    EXPECT_GT(inked, 20);
    if (tinted) {
      EXPECT_GT(darkest.b, darkest.r + 100) << "drawn in the tint";
    } else {
      EXPECT_LT(std::max({darkest.r, darkest.g, darkest.b}), 60) << "drawn in the default ink";
    }
  }
}

}  // namespace
}  // namespace platform::ui
