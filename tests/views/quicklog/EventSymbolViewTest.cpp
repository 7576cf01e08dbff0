/*
 * Checks how a symbol string becomes one of several drawing forms and how the view then sizes that
 * form. The chain test asks eventSymbolDrawing directly, with the fixture's catalog. The other
 * tests go through the view's body, which gets its catalog from the environment under
 * MingcuteCatalogKey. The last test paints the forms to pictures.
 */
#include <string>

#include <gtest/gtest.h>

#include "QuickLogTestSupport.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/IconTestBundle.h"
#include "tests/support/SamplePictures.h"
#include "widgets/EventSymbolView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using Form = EventSymbolDrawing::Form;

// GoogleTest builds a new fixture for each test, so every test gets its own bundle and catalog.
class EventSymbolViewTest : public ::testing::Test {
 protected:
  test_support::IconTestBundle bundle_;
  // Members are initialised in declaration order, and the catalog needs the path of bundle_, so it
  // must stay declared after it.
  std::shared_ptr<const MingcuteCatalog> catalog_ =
      std::make_shared<const MingcuteCatalog>(platform::foundation::Bundle(bundle_.path()));

  // Lays the symbol out in a 100 by 100 space, larger than the sizes the tests ask for, so a frame
  // of 20 by 20 comes from the view and not from the space offered.
  [[nodiscard]] LayoutNode laidOut(const std::string& symbol, double size) const {
    static const FixedMetricsMeasurer measurer;
    const EnvironmentValues env = EnvironmentValues().setting<MingcuteCatalogKey>(catalog_);
    return layout(EventSymbolView{.symbol = symbol, .size = size}.body(), {100, 100}, env,
                  measurer);
  }
};

TEST_F(EventSymbolViewTest, TheFallbackChainGoesGlyphFontAssetSystemSymbol) {
  struct Row {
    // The form and the picture are checked apart because one does not imply the other:
    // "event-sleep" is an AssetPicture with no picture, while "event-walk" has one. Text stays
    // empty for both picture forms.
    const char* symbol;
    Form form;
    const char* text;  // the font glyph's text or the system symbol's name
    bool picture;
  } rows[] = {
      {"mingcute:regular:a3", Form::AtlasGlyph, "", true},
      {"mingcute:filled:a3", Form::AtlasGlyph, "", true},
      // No atlas for its category: the icon font's character.
      {"mingcute:regular:ghost", Form::FontGlyph, "\xEE\xB3\xBF", false},
      {"mingcute:regular:loose", Form::FontGlyph, "\xEE\xB3\xBF", false},
      // Neither an atlas nor a valid code point: nothing, never a system symbol.
      {"mingcute:regular:blank", Form::Nothing, "", false},
      // Not a catalog symbol: the whole text is a system symbol name.
      {"mingcute:regular:nothing", Form::SystemSymbol, "mingcute:regular:nothing", false},
      {"mingcute:bold:a3", Form::SystemSymbol, "mingcute:bold:a3", false},
      {"event-coffee", Form::SystemSymbol, "cup.and.saucer", false},
      {"event-music", Form::SystemSymbol, "music.note", false},
      {"heart", Form::SystemSymbol, "heart", false},
      {"event-walk", Form::AssetPicture, "", true},
      {"event-sleep", Form::AssetPicture, "", false},
      // Outside data never leaves the bundle's assets folder.
      {"event-../../MingcuteFonts/atlas-regular-alpha", Form::AssetPicture, "", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    const EventSymbolDrawing drawing = eventSymbolDrawing(*catalog_, row.symbol);
    EXPECT_EQ(drawing.form, row.form);
    EXPECT_EQ(drawing.text, row.text);
    // Only the presence of a picture is compared, not which picture it is.
    EXPECT_EQ(drawing.picture != nullptr, row.picture);
  }
}

// Each block has its own scope, so its trace ends with it and names such as root can be reused. A
// failed ASSERT still leaves the whole test, skipping the later blocks.
TEST_F(EventSymbolViewTest, CatalogGlyphsFillTheirSquareAndSymbolsTakeNoFrame) {
  {
    SCOPED_TRACE("atlas glyph");
    const LayoutNode root = laidOut("mingcute:regular:a3", 20);
    const auto images = test_support::nodesOf<ImageNode>(root);
    // The count must hold before images[0] is read, hence ASSERT and not EXPECT.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->frame.size, (Size{20, 20}));
    const auto& image = std::get<ImageNode>(images[0]->node->kind);
    // Template rendering takes its colour from the foreground style, so the glyph can be tinted;
    // Resizable lets it fill the square.
    EXPECT_EQ(image.renderingMode, ImageRenderingMode::Template);
    EXPECT_EQ(image.resizing, ImageResizing::Resizable);
    EXPECT_EQ(image.interpolation, ImageInterpolation::High);
  }
  {
    SCOPED_TRACE("font glyph");
    const LayoutNode root = laidOut("mingcute:regular:ghost", 20);
    const auto frames = test_support::nodesOf<FrameNode>(root);
    ASSERT_FALSE(frames.empty());
    // The square is a frame around the text, so its size does not depend on the measured width of
    // the character.
    EXPECT_EQ(frames[0]->frame.size, (Size{20, 20}));
    const auto texts = test_support::nodesOf<TextNode>(root);
    ASSERT_EQ(texts.size(), 1u);
    const Font font = texts[0]->environment.get<FontKey>().value();
    EXPECT_EQ(font.customFamily, "MingcuteCoreRegular");
    EXPECT_DOUBLE_EQ(font.size, 20);
  }
  {
    SCOPED_TRACE("system symbol");
    const LayoutNode root = laidOut("event-heart", 17);
    // Without a frame the asked size acts only through the font: 17 becomes a 17-point system
    // font.
    EXPECT_TRUE(test_support::nodesOf<FrameNode>(root).empty());
    const auto symbols = test_support::nodesOf<SymbolNode>(root);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(std::get<SymbolNode>(symbols[0]->node->kind).name, "heart");
    EXPECT_EQ(symbols[0]->environment.get<FontKey>(), Font::system(17));
  }
  {
    SCOPED_TRACE("nothing");
    const LayoutNode root = laidOut("mingcute:regular:blank", 20);
    // A symbol with nothing to draw takes no space at all, not an empty 20 by 20 square.
    EXPECT_EQ(root.frame.size, (Size{0, 0}));
  }
}

// Draws every form of the chain, for a person to look at: the built bundle's atlas glyph, the
// font glyph of an icon whose atlas is missing, an asset, a system symbol, and nothing (an empty
// square), each in a 40-point tile.
TEST_F(EventSymbolViewTest, DrawsEveryFallback) {
  struct Row {
    const char* name;
    const char* symbol;
    bool built;  // drawn with the built bundle's catalog
  } rows[] = {{"atlas-glyph", "mingcute:regular:drink", true},
              {"font-glyph", "mingcute:regular:ghost", false},
              {"asset", "event-walk", false},
              {"system-symbol", "event-coffee", false},
              {"nothing", "mingcute:regular:blank", false}};
  // The pictures use the pinned text service, where laidOut uses fixed metrics.
  const auto& text = test_support::pinnedTextService();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The built catalog serves only the atlas row; the others rely on entries of the fixture's
    // bundle, such as the icon with no atlas.
    const auto catalog = row.built ? test_support::builtCatalog() : catalog_;
    // The order matters: the frame comes before the background, so white fills the whole 40-point
    // tile even when the symbol is empty or only 28 points large.
    const View tile = EventSymbolView{.symbol = row.symbol, .size = 28}
                          .body()
                          .foregroundStyle(Color::rgb(0x3B82C4))
                          .frame(40, 40)
                          .background(Color::white());
    const EnvironmentValues env = EnvironmentValues().setting<MingcuteCatalogKey>(catalog);
    const DrawList list = paint(layout(tile, {40, 40}, env, text));
    test_support::writeSamplePicture(list, {40, 40}, "symbol-renders", row.name, 3);
  }
  // Nothing above checks what was drawn. If the built catalog lacked this icon, the atlas row
  // would fall through to another form unnoticed.
  EXPECT_TRUE(test_support::builtCatalog()->icon("mingcute:regular:drink"));
}

}  // namespace
}  // namespace orvel
