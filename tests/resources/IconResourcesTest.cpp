/*
 * Checks the icon catalog tools on small made-up input, then the catalog and atlases of the built
 * bundle. The fixture reads the catalog once into a shared list, and the later tests derive from
 * that list which icons each atlas should hold and in which cell. Atlas pixels are compared with a
 * fresh librsvg rendering of the package's drawings, so catalog order, cell position and glyph
 * shape are tested together.
 */
#include <map>
#include <set>

#include <cairo.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngDecoder.h"
#include "resources/tools/IconCatalog.h"
#include "tests/support/TemporaryFolder.h"

namespace orvel {
namespace {

using platform::foundation::Bundle;
using platform::ui::Bitmap;
using tools::CatalogIcon;

// Side of one square atlas cell in pixels; the literal 72 and 144 in the cell table further down
// are one and two of these.
constexpr std::int64_t kCell = 72;

TEST(IconCatalogCss, TakesOnlyPlainlyGivenLineCodePoints) {
  const std::string css = R"css(
    @font-face { font-family: 'MingCute'; src: url('MingCute.ttf') format('truetype'); }
    [class^="mgc_"], [class*=" mgc_"] { font-family: 'MingCute' !important; }
    .mgc_add_fill:before { content: "\e900"; color: #09244b; }
    .mgc_add_line:before { content: "\E901"; color: #09244b; }
    /* .mgc_commented_line:before { content: "\e999"; } */
    .mgc_two_part_line .path1:before { content: "\e902"; }
    .mgc_two_part_line .path2:before { content: "\e903"; margin-left: -1em; }
    .mgc_twice_line:before { content: "\e904"; }
    .mgc_twice_line:before { content: "\e905"; }
    .mgc_same_twice_line:before { content: "\e906"; }
    .mgc_same_twice_line:before { content: "\e906"; }
    .mgc_literal_line:before { content: "x"; }
    .mgc_surrogate_line:before { content: "\d800"; }
    .mgc_two_contents_line:before { content: "\e907"; content: "\e908"; }
    .mgc_a_line:before, .mgc_b_line:before { content: "\e909"; }
    .mgc_colons_line::before { content: '\f0001' }
  )css";
  // The upper-case E901 comes back in lower case, and a code point repeated with the same value is
  // kept. Two different values for one name drop it, as do a fill style, a comment, a path part, a
  // literal character, a surrogate, two contents in one rule and a selector list. The colons rule
  // shows that a double colon, single quotes and a missing semicolon are accepted.
  const std::map<std::string, std::string> expected = {
      {"add", "e901"}, {"same_twice", "e906"}, {"colons", "f0001"}};
  EXPECT_EQ(tools::lineCodepoints(css), expected);
}

TEST(IconCatalogScan, NamesIconsByFileWithoutTheStyleAndOrdersThemByCategory) {
  test_support::TemporaryFolder tmp;
  // The files are listed out of order, and moon lies in two folders, so both sorting and merging
  // are exercised. The last two names lack a style suffix or the svg extension and must yield no
  // icon.
  for (const char* file : {"svg/b/zeta_line.svg", "svg/b/zeta_fill.svg", "svg/b/alpha_line.svg",
                           "svg/a/moon_line.svg", "svg/a/moon_fill.svg", "svg/c/moon_fill.svg",
                           "svg/c/only_fill_fill.svg", "svg/c/readme.txt", "svg/c/other.svg"}) {
    tmp.writeFile(file, "<svg/>");
  }
  const std::vector<CatalogIcon> icons =
      tools::scanIcons(tmp.path() / "svg", {{"moon", "e001"}, {"zeta", "e002"}});
  // Icons sort by first category and then by name. Moon gathers both folders but takes its drawing
  // from a, the one with a line file. Alpha has no entry in the code point map and gets an empty
  // string, while only_fill has no line file and so an empty path.
  const std::vector<CatalogIcon> expected = {
      {"moon", "e001", {"a", "c"}, tmp.path() / "svg/a/moon_line.svg"},
      {"alpha", "", {"b"}, tmp.path() / "svg/b/alpha_line.svg"},
      {"zeta", "e002", {"b"}, tmp.path() / "svg/b/zeta_line.svg"},
      {"only_fill", "", {"c"}, {}},
  };
  EXPECT_EQ(icons, expected);
  // The exact text pins the one-space indent, the key order and the final newline, and shows that
  // the drawing's path is not written.
  EXPECT_EQ(tools::catalogJson({expected[0]}),
            "{\n \"icons\": [\n  {\n   \"name\": \"moon\",\n   \"codepoint\": \"e001\",\n"
            "   \"categories\": [\n    \"a\",\n    \"c\"\n   ]\n  }\n ]\n}\n");
}

// The catalog and atlases that the build made from the installed package.
class BuiltIconResources : public ::testing::Test {
 protected:
  // Runs once before the fixture's tests. The drawing path stays empty because the catalog has
  // none; rendered() builds it from category and name instead.
  static void SetUpTestSuite() {
    const Bundle bundle(ORVEL_BUNDLE_OUTPUT_DIR);
    const auto catalog = bundle.urlForResource("icons", "json", "MingcuteFonts");
    ASSERT_TRUE(catalog) << "no icons.json in " << ORVEL_BUNDLE_OUTPUT_DIR;
    auto bytes = platform::foundation::readFile(*catalog);
    ASSERT_TRUE(bytes);
    const auto json = nlohmann::json::parse(*bytes);
    for (const auto& icon : json.at("icons")) {
      icons_.push_back({icon.at("name").get<std::string>(),
                        icon.at("codepoint").get<std::string>(),
                        icon.at("categories").get<std::vector<std::string>>(),
                        {}});
    }
  }

  static Bitmap atlas(const std::string& category) {
    const auto url = Bundle(ORVEL_BUNDLE_OUTPUT_DIR)
                         .urlForResource("atlas-regular-" + category, "png", "MingcuteFonts");
    EXPECT_TRUE(url) << category;
    // ASSERT macros need a void function, so a missing or unreadable atlas is recorded with EXPECT
    // and an empty bitmap is returned.
    auto bitmap = url ? platform::ui::decodePngFile(*url) : std::nullopt;
    EXPECT_TRUE(bitmap) << category;
    return bitmap.value_or(Bitmap{});
  }

  // The icon's `_line` drawing rendered by librsvg into a 72-pixel cell.
  static Bitmap rendered(const std::string& category, const std::string& name) {
    const std::string path =
        std::string(ORVEL_ICON_PACKAGE_DIR) + "/svg/" + category + "/" + name + "_line.svg";
    // Cairo draws straight into this bitmap's memory, so the bitmap must outlive the surface and
    // its own stride has to be passed along.
    Bitmap bitmap = platform::ui::makeBitmap(kCell, kCell);
    const platform::ui::CairoSurface surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, kCell, kCell, static_cast<int>(bitmap.stride)));
    {
      const platform::ui::CairoContext cr(cairo_create(surface.get()));
      RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), nullptr);
      EXPECT_NE(handle, nullptr) << path;
      // The viewport makes librsvg scale the drawing to the whole cell, whatever its own size.
      const RsvgRectangle viewport{0, 0, kCell, kCell};
      if (handle != nullptr) {
        EXPECT_TRUE(rsvg_handle_render_document(handle, cr.get(), &viewport, nullptr));
        g_object_unref(handle);
      }
    }
    cairo_surface_flush(surface.get());
    return bitmap;
  }

  // The icons whose first category is `category`, in catalog order.
  static std::vector<CatalogIcon> atlasIcons(const std::string& category) {
    std::vector<CatalogIcon> out;
    for (const CatalogIcon& icon : icons_) {
      // Needs a category on each icon, since front() of an empty vector is undefined.
      if (icon.categories.front() == category) out.push_back(icon);
    }
    return out;
  }

  // Filled by SetUpTestSuite and only read afterwards; its order is the catalog's, on which the
  // cell positions depend.
  static inline std::vector<CatalogIcon> icons_;
};

TEST_F(BuiltIconResources, CatalogHoldsEveryIconOnceWithCategoriesAndHexCodePoints) {
  // Keeps the loop below from passing on an empty or nearly empty catalog.
  ASSERT_GT(icons_.size(), 1000u);
  std::set<std::string> names;
  for (const CatalogIcon& icon : icons_) {
    SCOPED_TRACE(icon.name);
    EXPECT_TRUE(names.insert(icon.name).second);
    ASSERT_FALSE(icon.categories.empty());
    EXPECT_TRUE(std::is_sorted(icon.categories.begin(), icon.categories.end()));
    // An empty code point passes too, since nothing in it is outside the set; upper-case digits
    // fail.
    EXPECT_EQ(icon.codepoint.find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  // Both styles share one icon, named without the style, with the `_line` glyph's code point.
  EXPECT_FALSE(names.contains("home_1_line"));
  const auto home = std::find_if(icons_.begin(), icons_.end(),
                                 [](const CatalogIcon& i) { return i.name == "home_1"; });
  ASSERT_NE(home, icons_.end());
  EXPECT_EQ(home->categories, std::vector<std::string>{"building"});
  EXPECT_FALSE(home->codepoint.empty());

  const Bundle bundle(ORVEL_BUNDLE_OUTPUT_DIR);
  EXPECT_TRUE(bundle.urlForResource("MingcuteCoreRegular", "ttf", "MingcuteFonts"));
  EXPECT_TRUE(bundle.urlForResource("fonts", "conf", "MingcuteFonts"));
  EXPECT_TRUE(bundle.urlForResource("LICENSE", "", "MingcuteFonts"));
}

TEST_F(BuiltIconResources, EachCategoryHasAnAtlasOfWhiteGlyphsTenCellsARow) {
  std::map<std::string, std::size_t> counts;
  // An icon with several categories has a cell only in the atlas of its first one, so it is
  // counted once.
  for (const CatalogIcon& icon : icons_) ++counts[icon.categories.front()];
  for (const auto& [category, count] : counts) {
    SCOPED_TRACE(category);
    const Bitmap bitmap = atlas(category);
    EXPECT_EQ(bitmap.width, 10 * kCell);
    // Rounds up to whole rows: 23 icons give (23 + 9) / 10 = 3 rows, 216 pixels high, while 20
    // give exactly 2.
    EXPECT_EQ(bitmap.height, static_cast<std::int64_t>((count + 9) / 10) * kCell);
  }
  // White painted through the drawing's alpha: every pixel is premultiplied white.
  const Bitmap bitmap = atlas("arrow");
  for (std::int64_t y = 0; y < bitmap.height; ++y) {
    for (std::int64_t x = 0; x < bitmap.width; ++x) {
      const std::uint32_t pixel = platform::ui::pixelAt(bitmap, x, y);
      const std::uint32_t alpha = pixel >> 24;
      // Multiplying copies alpha into all four bytes: alpha 0x80 must give 0x80808080.
      ASSERT_EQ(pixel, alpha * 0x01010101u) << x << "," << y;
    }
  }
}

TEST_F(BuiltIconResources, CellsAreCutInCatalogOrder) {
  const std::vector<CatalogIcon> icons = atlasIcons("arrow");
  // With at least 24 icons, index 22 exists and the last icon is a case of its own.
  ASSERT_GT(icons.size(), 23u);
  const Bitmap bitmap = atlas("arrow");
  // Index k in the atlas's icon list and the top left pixel of its cell: 22 is column 2, row 2, so
  // both x and y are 144.
  struct Row {
    std::size_t k;
    std::int64_t x;
    std::int64_t y;
  };
  // The 1st, 11th and 23rd icons, and the last one.
  const Row rows[] = {{0, 0, 0},
                      {10, 0, 72},
                      {22, 144, 144},
                      {icons.size() - 1, static_cast<std::int64_t>((icons.size() - 1) % 10) * kCell,
                       static_cast<std::int64_t>((icons.size() - 1) / 10) * kCell}};
  for (const Row& row : rows) {
    SCOPED_TRACE(icons[row.k].name);
    const auto cell = platform::ui::croppedBitmap(bitmap, {row.x, row.y, kCell, kCell});
    ASSERT_TRUE(cell);
    const Bitmap drawing = rendered("arrow", icons[row.k].name);
    std::int64_t covered = 0;
    for (std::int64_t y = 0; y < kCell; ++y) {
      for (std::int64_t x = 0; x < kCell; ++x) {
        const std::uint32_t alpha = platform::ui::pixelAt(drawing, x, y) >> 24;
        // Only the drawing's alpha matters, as the atlas replaces its colours with white. The
        // match is exact, so a shift of even one pixel fails.
        ASSERT_EQ(platform::ui::pixelAt(*cell, x, y), alpha * 0x01010101u) << x << "," << y;
        covered += alpha > 0 ? 1 : 0;
      }
    }
    // A glyph, not the drawing's invisible frame filling the cell.
    EXPECT_GT(covered, 0);
    // Half a cell is 2592 of 5184 pixels; a filled frame would cover far more.
    EXPECT_LT(covered, kCell * kCell / 2);
  }
}

}  // namespace
}  // namespace orvel
