/*
 * Pins the size, fill and text colour of heat cells to exact numbers. An entry supplies the shape
 * and the value setting, and a palette decides between theme colours and plain contrast colours.
 * Filled cells scale their opacity with the level, while empty ones depend on shape and day. The
 * contrast test then ties the two together by requiring a minimum gap between them.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "WeekTestSupport.h"
#include "views/quicklog/HeatCellStyle.h"

namespace orvel {
namespace {

using platform::ui::Color;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;

// Each pair holds the light value first and the dark one second. The palettes here are all light,
// so expected colours use the first: the accent is 0x3366CC. No two values are alike, so a
// mixed-up role or scheme shows as a failure.
const OrvelWidgetSnapshot::Theme kTheme{.accent = {0x3366CC, 0x6699FF},
                                        .background = {0xFFFFFF, 0x000000},
                                        .ink = {0x111111, 0xEEEEEE},
                                        .mutedInk = {0x777777, 0x999999},
                                        .separator = {0xDDDDDD, 0x333333}};

WidgetPalette themed() {
  return WidgetPalette::of(kTheme, ColorScheme::light, WidgetRenderingMode::fullColor, {});
}
// Same theme and mode as themed(); the transparent setting alone makes the palette drop the
// theme's colours for plain ones, white by default.
WidgetPalette transparent() {
  return WidgetPalette::of(kTheme, ColorScheme::light, WidgetRenderingMode::fullColor,
                           {.isTransparent = true});
}

// Sets only the two fields the tests vary; the rest of the entry keeps its defaults.
OrvelWidgetEntry entryWith(WidgetHeatCellShape shape, bool showsValues) {
  return OrvelWidgetEntry{.weekCellShape = shape, .weekShowsValues = showsValues};
}

// The circle has values on and the square has them off, yet both are 20: hiding values does not
// shrink a cell.
TEST(HeatCellStyleTest, PlusMarksAreSmallerThanTheShapesThatHoldAValue) {
  EXPECT_EQ(heatCellSize(entryWith(WidgetHeatCellShape::plus, true)), 12);
  EXPECT_EQ(heatCellSize(entryWith(WidgetHeatCellShape::circle, true)), 20);
  EXPECT_EQ(heatCellSize(entryWith(WidgetHeatCellShape::roundedSquare, false)), 20);
}

TEST(HeatCellStyleTest, FilledCells) {
  OrvelWidgetSnapshot::QuickTemplate coloured = test_support::weekTemplate('1', "oneTap");
  coloured.color = OrvelWidgetSnapshot::ColorPair{0xCC3300, 0xFF6633};
  const OrvelWidgetSnapshot::QuickTemplate plain = test_support::weekTemplate('2', "oneTap");
  const Color white = Color::white();
  // All rows use level 0.5. Plain cells get 0.88 * 0.5 = 0.44, but with values shown 0.14 + 0.3 *
  // 0.5 = 0.29, which keeps the fill light behind the text. Plus marks hold no text, so they stay
  // at 0.44 with the setting on.
  struct Row {
    const char* name;
    // A reference, so the templates must outlive the rows; both are locals declared above.
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate;
    WidgetPalette palette;
    OrvelWidgetEntry entry;
    Color expected;
  } rows[] = {
      {"themed: the template's colour at the level", coloured, themed(),
       entryWith(WidgetHeatCellShape::circle, true), Color::rgb(0xCC3300).opacity(0.5)},
      {"themed without a colour: the accent", plain, themed(),
       entryWith(WidgetHeatCellShape::plus, false), Color::rgb(0x3366CC).opacity(0.5)},
      {"plain, values hidden: the item contrast at the level", coloured, transparent(),
       entryWith(WidgetHeatCellShape::circle, false), white.opacity(0.88 * 0.5)},
      {"plain plus marks ignore the value setting", coloured, transparent(),
       entryWith(WidgetHeatCellShape::plus, true), white.opacity(0.88 * 0.5)},
      {"plain circles with values stay light under their text", coloured, transparent(),
       entryWith(WidgetHeatCellShape::circle, true), white.opacity(0.14 + 0.3 * 0.5)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        heatCellFill(row.quickTemplate, 0.5, HeatCellDay::todayOrEarlier, row.entry, row.palette),
        row.expected);
  }
}

TEST(HeatCellStyleTest, EmptyCellsAreFainterOnFutureDaysAndForLargerShapes) {
  const Color muted = Color::rgb(0x777777);
  // Opacities multiply: a plain plus on a future day ends at 0.64 * 0.3 = 0.192.
  const Color plainMuted = Color::white().opacity(0.64);
  struct Row {
    WidgetHeatCellShape shape;
    HeatCellDay day;
    WidgetPalette palette;
    Color expected;
  } rows[] = {
      {WidgetHeatCellShape::plus, HeatCellDay::todayOrEarlier, themed(), muted.opacity(0.52)},
      {WidgetHeatCellShape::plus, HeatCellDay::future, themed(), muted.opacity(0.3)},
      {WidgetHeatCellShape::circle, HeatCellDay::todayOrEarlier, themed(), muted.opacity(0.18)},
      {WidgetHeatCellShape::roundedSquare, HeatCellDay::future, themed(), muted.opacity(0.1)},
      {WidgetHeatCellShape::plus, HeatCellDay::future, transparent(), plainMuted.opacity(0.3)},
  };
  for (const Row& row : rows) {
    // The trace number puts the shape in the tens and the day in the units.
    SCOPED_TRACE(static_cast<int>(row.shape) * 10 + static_cast<int>(row.day));
    const OrvelWidgetEntry entry = entryWith(row.shape, true);
    EXPECT_EQ(emptyHeatCellFill(row.day, entry, row.palette), row.expected);
    // A cell without a level takes the empty fill.
    EXPECT_EQ(heatCellFill(test_support::weekTemplate('1', "timer"), std::nullopt, row.day, entry,
                           row.palette),
              row.expected);
  }
}

// Not themed, the lowest level must stand apart from an empty day of the same shape by at
// least 0.1 of opacity, whatever the mode that keeps the palette plain.
TEST(HeatCellStyleTest, TheLowestLevelStandsApartFromAnEmptyDayWhenNotThemed) {
  const OrvelWidgetSnapshot::QuickTemplate plain = test_support::weekTemplate('2', "oneTap");
  // Inside this lambda the parameter transparent hides the function of the same name.
  const auto paletteOf = [](WidgetRenderingMode mode, bool transparent, WidgetTextColor text) {
    return WidgetPalette::of(kTheme, ColorScheme::light, mode,
                             {.isTransparent = transparent, .textColor = text});
  };
  struct Palette {
    const char* name;
    WidgetPalette palette;
  } palettes[] = {
      {"transparent", paletteOf(WidgetRenderingMode::fullColor, true, WidgetTextColor::white)},
      {"transparent, dark text",
       paletteOf(WidgetRenderingMode::fullColor, true, WidgetTextColor::dark)},
      {"accented", paletteOf(WidgetRenderingMode::accented, false, WidgetTextColor::white)},
      {"vibrant", paletteOf(WidgetRenderingMode::vibrant, false, WidgetTextColor::white)},
  };
  // The expected opacities are written as products to show their parts. The plus has the narrowest
  // gap: 0.352 - 0.2304 = 0.1216. Its plain factor is 0.36 where the themed one is 0.52; with 0.52
  // the gap would be about 0.019 and fail. A circle with values has 0.26 - 0.1152 = 0.1448.
  struct Cells {
    const char* name;
    WidgetHeatCellShape shape;
    bool showsValues;
    double lowest;
    double empty;
  } cells[] = {
      {"plus", WidgetHeatCellShape::plus, false, 0.88 * 0.4, 0.64 * 0.36},
      {"plus, values on", WidgetHeatCellShape::plus, true, 0.88 * 0.4, 0.64 * 0.36},
      {"circle", WidgetHeatCellShape::circle, false, 0.88 * 0.4, 0.64 * 0.18},
      {"circle with values", WidgetHeatCellShape::circle, true, 0.14 + 0.3 * 0.4, 0.64 * 0.18},
      {"square with values", WidgetHeatCellShape::roundedSquare, true, 0.14 + 0.3 * 0.4,
       0.64 * 0.18},
  };
  for (const Palette& palette : palettes) {
    for (const Cells& cell : cells) {
      SCOPED_TRACE(std::string(palette.name) + ", " + cell.name);
      const OrvelWidgetEntry entry = entryWith(cell.shape, cell.showsValues);
      // Only alpha is compared, so the white and dark text palettes can share one table of
      // expected numbers.
      const double lowest =
          heatCellFill(plain, 0.4, HeatCellDay::todayOrEarlier, entry, palette.palette).alpha;
      const double empty =
          emptyHeatCellFill(HeatCellDay::todayOrEarlier, entry, palette.palette).alpha;
      // The near checks pin the exact values, while the gap check below states the rule they must
      // keep if those values are changed.
      EXPECT_NEAR(lowest, cell.lowest, 1e-9);
      EXPECT_NEAR(empty, cell.empty, 1e-9);
      EXPECT_GE(lowest - empty, 0.1);
      // A future day stays fainter than a past one.
      EXPECT_LT(emptyHeatCellFill(HeatCellDay::future, entry, palette.palette).alpha, empty);
    }
  }
}

// The threshold includes 0.7 itself; 0.69 and a cell without a level keep the theme's ink. Without
// a theme the level does not pick the ink: even at 1.0 the text follows the palette, white by
// default.
TEST(HeatCellStyleTest, ValueTextTurnsWhiteOnStrongThemedCells) {
  EXPECT_EQ(heatCellValueColor(0.7, themed()), Color::white());
  EXPECT_EQ(heatCellValueColor(0.69, themed()), Color::rgb(0x111111));
  EXPECT_EQ(heatCellValueColor(std::nullopt, themed()), Color::rgb(0x111111));
  EXPECT_EQ(heatCellValueColor(1.0, transparent()), Color::white());
  // The dark text setting turns the same full-level cell's text black.
  const WidgetPalette darkText =
      WidgetPalette::of(kTheme, ColorScheme::light, WidgetRenderingMode::fullColor,
                        {.isTransparent = true, .textColor = WidgetTextColor::dark});
  EXPECT_EQ(heatCellValueColor(1.0, darkText), Color::black());
}

}  // namespace
}  // namespace orvel
