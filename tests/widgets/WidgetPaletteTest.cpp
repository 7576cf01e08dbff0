/*
 * Checks the colours WidgetPalette returns for combinations of theme, scheme, rendering mode and
 * appearance. The tables list expected colours, and a loop builds one palette per row with
 * WidgetPalette::of and queries its role functions. Two regimes run through them: in full colour
 * on an opaque background the roles come from the theme's half for the scheme, and otherwise they
 * are white or black at set opacities and the theme plays no part. The remaining tests cover
 * choosing a half of a colour pair, the default theme's values and rebuilding a palette from a
 * view's environment.
 */
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/ui/EnvironmentKeys.h"
#include "widgets/WidgetEnvironmentKeys.h"
#include "widgets/WidgetPalette.h"

namespace platform::ui {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in Color's own namespace.
// Without it a failed comparison would not show the channel values.
void PrintTo(const Color& c, std::ostream* os) {
  *os << "Color(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ")";
}
}  // namespace platform::ui

namespace orvel {
namespace {

using platform::ui::Color;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using Theme = OrvelWidgetSnapshot::Theme;
using ColorPair = OrvelWidgetSnapshot::ColorPair;

// A theme with every role of its own, so each function shows which role it reads.
const Theme kOwnTheme{
    .accent = {.light = 0x102030, .dark = 0x405060},
    .background = {.light = 0xF0F0F0, .dark = 0x101010},
    .ink = {.light = 0x202020, .dark = 0xE0E0E0},
    .mutedInk = {.light = 0x707070, .dark = 0x909090},
    .separator = {.light = 0xDDDDDD, .dark = 0x333333},
    .overdue = ColorPair{.light = 0xCC2211, .dark = 0xFF5544},
    .coral = ColorPair{.light = 0xE06A50, .dark = 0xF08A70},
};
// Both halves differ from those of the themes used here, so a result shows whether the item's own
// colour or a theme role was returned.
const ColorPair kItem{.light = 0x00AA55, .dark = 0x55FFAA};

// Opaque background and default text colour. Being opaque is not enough for a themed palette: the
// vibrant rows use this too and are not themed.
constexpr WidgetAppearance kStandard{};
constexpr WidgetAppearance kStandardDarkText{.textColor = WidgetTextColor::dark};
constexpr WidgetAppearance kTransparentWhite{.isTransparent = true};
constexpr WidgetAppearance kTransparentDark{.isTransparent = true,
                                            .textColor = WidgetTextColor::dark};

// Shorthand for the unthemed expectations, where roles differ only in the opacity of one base
// colour.
Color white(double a) { return Color::white().opacity(a); }
Color black(double a) { return Color::black().opacity(a); }
// Expected in full colour on an opaque background when the theme has no coral of its own, as with
// the default theme. It is the same in both schemes.
const Color kCoralFallback{0.9, 0.42, 0.35, 1};

// One row per situation of the palette's decision table: what every role function returns.
struct PaletteRow {
  const char* name;
  std::optional<Theme> theme;
  ColorScheme scheme;
  WidgetRenderingMode mode;
  WidgetAppearance appearance;
  // True only for full colour on an opaque background. A transparent background, or the accented
  // or vibrant mode, makes it false even when a theme is given.
  bool themed;
  // Follows the chosen text colour in full colour: dark text gives black, even on a themed
  // palette. In accented and vibrant mode it is white whatever the text colour.
  Color contrast;
  // A theme without an overdue colour falls back to the system red. Unthemed, it has the same 0.92
  // opacity as the accent.
  Color overdue;
  Color coral;
  // Equals the muted text colour when themed, but is stronger when not: 0.76 against 0.64.
  Color mutedStroke;
  Color item;         // itemColor(kItem)
  // An item with no colour takes the accent when themed, for example 0x102030 for the own theme in
  // light. Unthemed, items with and without a colour look alike at 0.88, so the item's colour is
  // dropped.
  Color itemWithout;  // itemColor(none)
  Color ink;
  Color accent;
  Color mutedText;
  // Not the same as the contrast colour: on a themed palette with dark text the contrast is black
  // while this stays white. In the unthemed rows the two agree.
  Color onAccent;
};

// The rows are filled by position, and many neighbouring fields are plain Colors, so a changed
// field order would compile and silently shift the expectations.
TEST(WidgetPalette, RoleFunctionsFollowTheDecisionTable) {
  const PaletteRow rows[] = {
      {"default theme, dark scheme, themed", std::nullopt, ColorScheme::dark,
       WidgetRenderingMode::fullColor, kStandard, true, Color::white(), Color::systemRed(),
       kCoralFallback, Color::rgb(0x888A90), Color::rgb(0x55FFAA), Color::rgb(0x6FA6FF),
       Color::rgb(0xDCDCE0), Color::rgb(0x6FA6FF), Color::rgb(0x888A90), Color::white()},
      {"default theme, light scheme, themed", std::nullopt, ColorScheme::light,
       WidgetRenderingMode::fullColor, kStandard, true, Color::white(), Color::systemRed(),
       kCoralFallback, Color::rgb(0x73757B), Color::rgb(0x00AA55), Color::rgb(0x3A85F6),
       Color::rgb(0x2E3033), Color::rgb(0x3A85F6), Color::rgb(0x73757B), Color::white()},
      {"own theme, light scheme, themed with dark text", kOwnTheme, ColorScheme::light,
       WidgetRenderingMode::fullColor, kStandardDarkText, true, Color::black(),
       Color::rgb(0xCC2211), Color::rgb(0xE06A50), Color::rgb(0x707070), Color::rgb(0x00AA55),
       Color::rgb(0x102030), Color::rgb(0x202020), Color::rgb(0x102030), Color::rgb(0x707070),
       Color::white()},
      {"own theme, dark scheme, themed", kOwnTheme, ColorScheme::dark,
       WidgetRenderingMode::fullColor, kStandard, true, Color::white(), Color::rgb(0xFF5544),
       Color::rgb(0xF08A70), Color::rgb(0x909090), Color::rgb(0x55FFAA), Color::rgb(0x405060),
       Color::rgb(0xE0E0E0), Color::rgb(0x405060), Color::rgb(0x909090), Color::white()},
      {"full colour, transparent, white text", kOwnTheme, ColorScheme::light,
       WidgetRenderingMode::fullColor, kTransparentWhite, false, Color::white(), white(0.92),
       white(0.64), white(0.76), white(0.88), white(0.88), Color::white(), white(0.92), white(0.64),
       Color::white()},
      {"full colour, transparent, dark text", kOwnTheme, ColorScheme::dark,
       WidgetRenderingMode::fullColor, kTransparentDark, false, Color::black(), black(0.92),
       black(0.64), black(0.76), black(0.88), black(0.88), Color::black(), black(0.92), black(0.64),
       Color::black()},
      {"accented, transparent, dark text", kOwnTheme, ColorScheme::light,
       WidgetRenderingMode::accented, kTransparentDark, false, Color::white(), white(0.92),
       white(0.64), white(0.76), white(0.88), white(0.88), Color::white(), white(0.92), white(0.64),
       Color::white()},
      {"vibrant, standard background", std::nullopt, ColorScheme::dark,
       WidgetRenderingMode::vibrant, kStandard, false, Color::white(), white(0.92), white(0.64),
       white(0.76), white(0.88), white(0.88), Color::white(), white(0.92), white(0.64),
       Color::white()},
      {"vibrant, standard background, dark text", kOwnTheme, ColorScheme::light,
       WidgetRenderingMode::vibrant, kStandardDarkText, false, Color::white(), white(0.92),
       white(0.64), white(0.76), white(0.88), white(0.88), Color::white(), white(0.92), white(0.64),
       Color::white()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto palette = WidgetPalette::of(row.theme, row.scheme, row.mode, row.appearance);
    EXPECT_EQ(palette.isThemed(), row.themed);
    EXPECT_EQ(palette.contrastColor(), row.contrast);
    EXPECT_EQ(palette.overdueColor(), row.overdue);
    EXPECT_EQ(palette.coralColor(), row.coral);
    EXPECT_EQ(palette.mutedStrokeColor(), row.mutedStroke);
    EXPECT_EQ(palette.itemColor(kItem), row.item);
    EXPECT_EQ(palette.itemColor(std::nullopt), row.itemWithout);
    EXPECT_EQ(palette.inkColor(), row.ink);
    EXPECT_EQ(palette.accentColor(), row.accent);
    EXPECT_EQ(palette.mutedTextColor(), row.mutedText);
    EXPECT_EQ(palette.onAccentColor(), row.onAccent);
  }
}

// The roles the timeline and the sticker calendar draw their lines, fills and badges with, and
// what a to-do's done state changes.
TEST(WidgetPalette, LineFillBadgeAndDoneRolesFollowTheDecisionTable) {
  // The loop below uses the own theme in the light scheme for all rows, so themed values are that
  // theme's light halves, and only mode and appearance vary.
  struct Row {
    const char* name;
    WidgetRenderingMode mode;
    WidgetAppearance appearance;
    Color separator;
    // The full accent when themed, a faint 0.24 of the base colour when not.
    Color todayFill;
    // Derived from the muted text colour by a further opacity call, 0.08 themed and 0.14 unthemed.
    // The expectations make the same call, so they hold however opacity treats an alpha that is
    // already there.
    Color pastShade;
    Color openTitle;
    // Being done swaps the ink for the muted text colour: 0x202020 becomes 0x707070 when themed,
    // and full black becomes 0.64 black on a transparent background with dark text.
    Color doneTitle;
    Color openMark;
    // A done mark loses the item's colour and takes the muted text colour, not the muted stroke:
    // unthemed it is 0.64, not 0.76.
    Color doneMark;
    // The accent with a further opacity of 0.1, themed or not, so the unthemed one starts from the
    // 0.92 accent.
    Color todayWash;
    Color badgeText;
    // Themed, the disc is the separator colour with ink text on it. Transparent with dark text, it
    // is black at 0.72 and the text turns white.
    Color badgeDisc;
  } rows[] = {
      {"themed", WidgetRenderingMode::fullColor, kStandard, Color::rgb(0xDDDDDD),
       Color::rgb(0x102030), Color::rgb(0x707070).opacity(0.08), Color::rgb(0x202020),
       Color::rgb(0x707070), Color::rgb(0x00AA55), Color::rgb(0x707070),
       Color::rgb(0x102030).opacity(0.1), Color::rgb(0x202020), Color::rgb(0xDDDDDD)},
      {"transparent, dark text", WidgetRenderingMode::fullColor, kTransparentDark, black(0.32),
       black(0.24), black(0.64).opacity(0.14), Color::black(), black(0.64), black(0.88),
       black(0.64), black(0.92).opacity(0.1), Color::white(), black(0.72)},
      {"accented: the badge's disc is white", WidgetRenderingMode::accented, kStandard, white(0.32),
       white(0.24), white(0.64).opacity(0.14), Color::white(), white(0.64), white(0.88),
       white(0.64), white(0.92).opacity(0.1), Color::white(), white(0.72)},
      {"vibrant: the badge's disc is white", WidgetRenderingMode::vibrant, kTransparentDark,
       white(0.32), white(0.24), white(0.64).opacity(0.14), Color::white(), white(0.64),
       white(0.88), white(0.64), white(0.92).opacity(0.1), Color::white(), white(0.72)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto palette = WidgetPalette::of(kOwnTheme, ColorScheme::light, row.mode, row.appearance);
    EXPECT_EQ(palette.separatorColor(), row.separator);
    EXPECT_EQ(palette.todayFillColor(), row.todayFill);
    EXPECT_EQ(palette.pastTimeShadeColor(), row.pastShade);
    EXPECT_EQ(palette.titleColor(false), row.openTitle);
    EXPECT_EQ(palette.titleColor(true), row.doneTitle);
    EXPECT_EQ(palette.markColor(kItem, false), row.openMark);
    EXPECT_EQ(palette.markColor(kItem, true), row.doneMark);
    EXPECT_EQ(palette.todayWashColor(), row.todayWash);
    EXPECT_EQ(palette.countBadgeTextColor(), row.badgeText);
    EXPECT_EQ(palette.countBadgeDiscColor(), row.badgeDisc);
  }
}

// Here the unthemed modes must not replace the colour with white or black: the pair passed in
// decides, and the scheme alone picks its half.
TEST(WidgetPalette, PaletteColorPicksTheSchemesHalfWhateverTheModeAndAppearance) {
  const ColorPair ink{.light = 0x2E3033, .dark = 0xDCDCE0};
  // Channels are the hex bytes divided by 255: 0x2E is 46, so red is 46 / 255, about 0.18, with
  // full alpha.
  const Color light{0x2E / 255.0, 0x30 / 255.0, 0x33 / 255.0, 1};
  const Color dark{0xDC / 255.0, 0xDC / 255.0, 0xE0 / 255.0, 1};
  for (auto mode : {WidgetRenderingMode::fullColor, WidgetRenderingMode::accented,
                    WidgetRenderingMode::vibrant}) {
    for (auto appearance : {kStandard, kTransparentDark}) {
      EXPECT_EQ(
          WidgetPalette::of(std::nullopt, ColorScheme::light, mode, appearance).paletteColor(ink),
          light);
      EXPECT_EQ(
          WidgetPalette::of(std::nullopt, ColorScheme::dark, mode, appearance).paletteColor(ink),
          dark);
    }
  }
}

// The pairs are given light half first. The extra parentheses keep the commas inside the braces
// from splitting the macro's arguments. Overdue and coral are left unset, which is what sends
// those roles to their fallbacks.
TEST(WidgetPalette, DefaultThemeHoldsTheBuiltInRoles) {
  const Theme& theme = defaultTheme();
  EXPECT_EQ(theme.accent, (ColorPair{0x3A85F6, 0x6FA6FF}));
  EXPECT_EQ(theme.background, (ColorPair{0xFFFFFF, 0x1E1F22}));
  EXPECT_EQ(theme.ink, (ColorPair{0x2E3033, 0xDCDCE0}));
  EXPECT_EQ(theme.mutedInk, (ColorPair{0x73757B, 0x888A90}));
  EXPECT_EQ(theme.separator, (ColorPair{0xECECEE, 0x373940}));
  EXPECT_FALSE(theme.overdue);
  EXPECT_FALSE(theme.coral);
}

// Starts from an environment with nothing set, so the first check covers the defaults of all four
// keys, and the second replaces all four at once.
TEST(WidgetPalette, FromEnvironmentRebuildsTheViewsPalette) {
  platform::ui::EnvironmentValues env;
  EXPECT_EQ(WidgetPalette::fromEnvironment(env),
            WidgetPalette::of(defaultTheme(), ColorScheme::light, WidgetRenderingMode::fullColor,
                              WidgetAppearance{}))
      << "outside a widget view: the default theme, appearance, scheme and mode";

  env.set<WidgetThemeKey>(kOwnTheme);
  env.set<WidgetAppearanceKey>(kTransparentDark);
  env.set<platform::ui::ColorSchemeKey>(ColorScheme::dark);
  env.set<platform::ui::WidgetRenderingModeKey>(WidgetRenderingMode::accented);
  // Compares the stored fields rather than resolved colours, so the theme and dark text must be
  // kept even though the accented mode ignores them when drawing.
  EXPECT_EQ(WidgetPalette::fromEnvironment(env),
            (WidgetPalette{.theme = kOwnTheme,
                           .scheme = ColorScheme::dark,
                           .mode = WidgetRenderingMode::accented,
                           .appearance = kTransparentDark}));
}

}  // namespace
}  // namespace orvel
