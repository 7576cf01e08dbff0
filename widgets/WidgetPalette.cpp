/*
 * Turns a theme, colour scheme, rendering mode and appearance into the colours widgets draw with.
 * Two factories fill the palette's fields, and the role functions compute from them on demand,
 * caching nothing. They split on `isThemed`: the theme's light and dark pairs on one side, on the
 * other a black or white contrast colour whose opacity alone tells roles apart.
 */
#include "widgets/WidgetPalette.h"

#include "platform/ui/EnvironmentKeys.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel {

using platform::ui::Color;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;

namespace {

// Opacities of the contrast colour per role when the palette is not themed.
constexpr double kPrimaryTextOpacity = 1.0;
constexpr double kAccentOpacity = 0.92;
constexpr double kItemOpacity = 0.88;
constexpr double kMutedStrokeOpacity = 0.76;
constexpr double kMutedTextOpacity = 0.64;
constexpr double kSeparatorOpacity = 0.32;
constexpr double kTodayFillOpacity = 0.24;
// The shade is a veil of the muted text colour.
constexpr double kThemedShadeOpacity = 0.08;
constexpr double kPlainShadeOpacity = 0.14;
constexpr double kTodayWashOpacity = 0.1;
constexpr double kPlainBadgeDiscOpacity = 0.72;

}  // namespace

// Built once on first call and alive until exit, so the returned reference stays valid. Without
// `overdue` and `coral`, those roles take their fixed fallback colours.
const OrvelWidgetSnapshot::Theme& defaultTheme() {
  static const OrvelWidgetSnapshot::Theme kTheme{
      .accent = {.light = 0x3A85F6, .dark = 0x6FA6FF},
      .background = {.light = 0xFFFFFF, .dark = 0x1E1F22},
      .ink = {.light = 0x2E3033, .dark = 0xDCDCE0},
      .mutedInk = {.light = 0x73757B, .dark = 0x888A90},
      .separator = {.light = 0xECECEE, .dark = 0x373940},
      .overdue = std::nullopt,
      .coral = std::nullopt,
  };
  return kTheme;
}

WidgetPalette WidgetPalette::of(const std::optional<OrvelWidgetSnapshot::Theme>& theme,
                                ColorScheme scheme, WidgetRenderingMode mode,
                                const WidgetAppearance& appearance) {
  // The theme is copied in, so the palette may outlive the snapshot it came from.
  return WidgetPalette{
      .theme = theme.value_or(defaultTheme()),
      .scheme = scheme,
      .mode = mode,
      .appearance = appearance,
  };
}

WidgetPalette WidgetPalette::fromEnvironment(const platform::ui::EnvironmentValues& env) {
  return of(widgetTheme(env), env.get<platform::ui::ColorSchemeKey>(),
            env.get<platform::ui::WidgetRenderingModeKey>(), widgetAppearance(env));
}

bool WidgetPalette::isThemed() const {
  return mode == WidgetRenderingMode::fullColor && !appearance.isTransparent;
}

// With the default accent, the dark scheme gives 0x6FA6FF and any other 0x3A85F6.
Color WidgetPalette::paletteColor(const ColorPair& pair) const {
  return Color::rgb(scheme == ColorScheme::dark ? pair.dark : pair.light);
}

// The text colour setting counts only in full colour: dark text in an accented widget still gives
// white.
Color WidgetPalette::contrastColor() const {
  const bool darkText =
      mode == WidgetRenderingMode::fullColor && appearance.textColor == WidgetTextColor::dark;
  return darkText ? Color::black() : Color::white();
}

// Without a theme the pair is ignored, so roles with equal opacities look the same.
Color WidgetPalette::roleColor(const ColorPair& role, double contrastOpacity) const {
  if (!isThemed()) return contrastColor().opacity(contrastOpacity);
  return paletteColor(role);
}

Color WidgetPalette::inkColor() const { return roleColor(theme.ink, kPrimaryTextOpacity); }

Color WidgetPalette::accentColor() const { return roleColor(theme.accent, kAccentOpacity); }

Color WidgetPalette::mutedTextColor() const { return roleColor(theme.mutedInk, kMutedTextOpacity); }

Color WidgetPalette::onAccentColor() const { return isThemed() ? Color::white() : contrastColor(); }

// The fallback is a ready colour rather than a light and dark pair, so this cannot go through
// `roleColor`.
Color WidgetPalette::overdueColor() const {
  if (!isThemed()) return contrastColor().opacity(kAccentOpacity);
  return theme.overdue ? paletteColor(*theme.overdue) : Color::systemRed();
}

Color WidgetPalette::coralColor() const {
  if (!isThemed()) return contrastColor().opacity(kMutedTextOpacity);
  return theme.coral ? paletteColor(*theme.coral) : Color{0.9, 0.42, 0.35, 1};
}

Color WidgetPalette::mutedStrokeColor() const {
  return roleColor(theme.mutedInk, kMutedStrokeOpacity);
}

// Unthemed, items with different colours of their own become indistinguishable.
Color WidgetPalette::itemColor(const std::optional<ColorPair>& pair) const {
  return roleColor(pair.value_or(theme.accent), kItemOpacity);
}

Color WidgetPalette::separatorColor() const {
  return roleColor(theme.separator, kSeparatorOpacity);
}

// Themed, this equals `accentColor`; unthemed it drops from 0.92 to 0.24, so that a number in the
// full contrast colour stands out on it.
Color WidgetPalette::todayFillColor() const { return roleColor(theme.accent, kTodayFillOpacity); }

// `mutedTextColor` has already applied 0.64 when unthemed; this opacity call comes on top of it.
Color WidgetPalette::pastTimeShadeColor() const {
  return mutedTextColor().opacity(isThemed() ? kThemedShadeOpacity : kPlainShadeOpacity);
}

Color WidgetPalette::todayWashColor() const { return accentColor().opacity(kTodayWashOpacity); }

// White even with dark text chosen, because the unthemed full-colour disc is black whatever the
// text colour.
Color WidgetPalette::countBadgeTextColor() const {
  return isThemed() ? paletteColor(theme.ink) : Color::white();
}

Color WidgetPalette::countBadgeDiscColor() const {
  if (isThemed()) return paletteColor(theme.separator);
  const bool tinting = mode != WidgetRenderingMode::fullColor;
  return (tinting ? Color::white() : Color::black()).opacity(kPlainBadgeDiscOpacity);
}

Color WidgetPalette::titleColor(bool isDone) const {
  return isDone ? mutedTextColor() : inkColor();
}

Color WidgetPalette::markColor(const std::optional<ColorPair>& itemColorPair, bool isDone) const {
  return isDone ? mutedTextColor() : itemColor(itemColorPair);
}

}  // namespace orvel
