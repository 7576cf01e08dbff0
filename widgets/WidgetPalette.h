#pragma once

#include <optional>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/Color.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/widgetkit/ColorScheme.h"
#include "platform/widgetkit/WidgetRenderingMode.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// The theme used when the snapshot brings none.
[[nodiscard]] const OrvelWidgetSnapshot::Theme& defaultTheme();

// Where every colour of a widget comes from: the theme, the colour scheme, the rendering mode
// and the entry's appearance. In full colour on the standard background the palette is themed
// and gives the theme's colours; otherwise (a transparent background, or a mode in which the
// host tints the widget) every role is one plain contrast colour at the role's opacity.
struct WidgetPalette {
  using Color = platform::ui::Color;
  using ColorPair = OrvelWidgetSnapshot::ColorPair;

  OrvelWidgetSnapshot::Theme theme{};
  platform::widgetkit::ColorScheme scheme = platform::widgetkit::ColorScheme::light;
  platform::widgetkit::WidgetRenderingMode mode =
      platform::widgetkit::WidgetRenderingMode::fullColor;
  WidgetAppearance appearance{};

  // A widget view's palette: its snapshot's theme (`defaultTheme` without one), its colour
  // scheme and rendering mode, and its entry's appearance.
  [[nodiscard]] static WidgetPalette of(const std::optional<OrvelWidgetSnapshot::Theme>& theme,
                                        platform::widgetkit::ColorScheme scheme,
                                        platform::widgetkit::WidgetRenderingMode mode,
                                        const WidgetAppearance& appearance);
  // The same palette rebuilt by a shared child view from the environment: `widgetTheme`
  // (`defaultTheme` when absent), the colour scheme, the rendering mode and `widgetAppearance`.
  [[nodiscard]] static WidgetPalette fromEnvironment(const platform::ui::EnvironmentValues& env);

  // Full colour and not transparent.
  [[nodiscard]] bool isThemed() const;

  // The pair's half for the colour scheme, opaque. Looks at neither mode nor appearance.
  [[nodiscard]] Color paletteColor(const ColorPair& pair) const;
  // Black in full colour with dark text; white otherwise (also with dark text in a tinting mode).
  [[nodiscard]] Color contrastColor() const;
  // Themed: the role's half for the colour scheme; otherwise the contrast colour at
  // `contrastOpacity`. Every role function below follows it; a view calls it itself only for a
  // colour of its own.
  [[nodiscard]] Color roleColor(const ColorPair& role, double contrastOpacity) const;

  // Titles, numbers and other primary text. Themed: the theme's `ink`. Otherwise contrast at 1.0.
  [[nodiscard]] Color inkColor() const;
  // Dates, the add and timer controls, what is on or selected. Themed: the theme's `accent`.
  // Otherwise contrast at 0.92.
  [[nodiscard]] Color accentColor() const;
  // Secondary text (times, counts, done titles, empty states). Themed: the theme's `mutedInk`.
  // Otherwise contrast at 0.64.
  [[nodiscard]] Color mutedTextColor() const;
  // A glyph or text drawn on an accent fill. Themed: white. Otherwise the contrast colour, as the
  // fill is then a faint contrast colour.
  [[nodiscard]] Color onAccentColor() const;
  // Themed: the theme's `overdue`, else the system red. Otherwise contrast at 0.92.
  [[nodiscard]] Color overdueColor() const;
  // Themed: the theme's `coral`, else sRGB (0.9, 0.42, 0.35). Otherwise contrast at 0.64.
  [[nodiscard]] Color coralColor() const;
  // Themed: the theme's `mutedInk`. Otherwise contrast at 0.76.
  [[nodiscard]] Color mutedStrokeColor() const;
  // Themed: the item's own colour, else the theme's `accent`. Otherwise contrast at 0.88.
  [[nodiscard]] Color itemColor(const std::optional<ColorPair>& pair) const;
  // Card outlines and hour gridlines. Themed: the theme's `separator`. Otherwise contrast at 0.32.
  [[nodiscard]] Color separatorColor() const;
  // The fill behind today's number in a month grid and behind the now time of a time strip; what
  // is written on it takes `onAccentColor`. Themed: the theme's `accent`. Otherwise contrast at
  // 0.24.
  [[nodiscard]] Color todayFillColor() const;
  // The shade over the hours that have passed: the muted text colour at 0.08 when themed, at
  // 0.14 otherwise.
  [[nodiscard]] Color pastTimeShadeColor() const;
  // The faint wash behind today's cell in a month of stickers: the accent colour at 0.1.
  [[nodiscard]] Color todayWashColor() const;
  // The "+N" badge over a day's stickers: its number and the disc behind it. Themed: the
  // theme's `ink` on its `separator`. Otherwise white on black at 0.72; in the tinting modes,
  // which cut the number out of the disc, the disc is white at 0.72, as black would fade to
  // nothing in the vibrant mode.
  [[nodiscard]] Color countBadgeTextColor() const;
  [[nodiscard]] Color countBadgeDiscColor() const;

  // What a to-do's state changes: its title is ink (`inkColor`) while open and muted
  // (`mutedTextColor`) once done; its own mark (a bar, a dot, a colour bar) is its colour
  // (`itemColor`) while open and muted once done.
  [[nodiscard]] Color titleColor(bool isDone) const;
  [[nodiscard]] Color markColor(const std::optional<ColorPair>& itemColorPair, bool isDone) const;

  bool operator==(const WidgetPalette&) const = default;
};

}  // namespace orvel
