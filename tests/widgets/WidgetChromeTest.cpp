/*
 * Lays out a widgetChrome view and captures two palettes on the way: the one handed to the content
 * callback, and the one a nested reader derives from the environment it sees. Both must equal what
 * WidgetPalette::of gives for the row's inputs.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "widgets/WidgetChrome.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using Theme = OrvelWidgetSnapshot::Theme;

// The content is made with the palette of the host's scheme and mode, the snapshot's theme and
// the entry's appearance, and the views below it rebuild that same palette from the environment.
TEST(WidgetChromeTest, ContentAndItsChildViewsDrawWithTheEnvironmentsPalette) {
  Theme own = defaultTheme();
  // Differs from the default theme's accent, so a theme lost on the way would give an unequal
  // palette.
  own.accent = {.light = 0x102030, .dark = 0x405060};
  const WidgetAppearance appearance{.isTransparent = true, .textColor = WidgetTextColor::dark};
  struct Row {
    const char* name;
    std::optional<Theme> theme;
    ColorScheme scheme;
    WidgetRenderingMode mode;
  } rows[] = {
      {"own theme, dark, accented", own, ColorScheme::dark, WidgetRenderingMode::accented},
      {"no theme, light, full colour", std::nullopt, ColorScheme::light,
       WidgetRenderingMode::fullColor},
  };
  const FixedMetricsMeasurer measurer;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both start empty, so a callback that never ran fails the comparison.
    std::optional<WidgetPalette> given;
    std::optional<WidgetPalette> rebuilt;
    // The readers get their environment from layout, and the lambdas capture by reference, so
    // layout has to run while the row and both optionals are alive.
    const View view = EnvironmentReader([&](const EnvironmentValues& env) {
      return widgetChrome(env, row.theme, appearance, [&](const WidgetPalette& palette) {
        given = palette;
        return EnvironmentReader([&](const EnvironmentValues& inner) {
          rebuilt = WidgetPalette::fromEnvironment(inner);
          return EmptyView();
        });
      });
    });
    // Sets only scheme and mode. The theme and appearance reach the inner reader through
    // widgetChrome, which the rebuilt palette confirms.
    const EnvironmentValues env = EnvironmentValues()
                                      .setting<ColorSchemeKey>(row.scheme)
                                      .setting<WidgetRenderingModeKey>(row.mode);
    (void)layout(view, {100, 100}, env, measurer);
    const WidgetPalette expected = WidgetPalette::of(row.theme, row.scheme, row.mode, appearance);
    EXPECT_EQ(given, expected);
    EXPECT_EQ(rebuilt, expected);
  }
}

}  // namespace
}  // namespace orvel
