/*
 * Chooses a widget's background colour and the layer that carries it. In full colour mode the
 * colour is stacked behind the content over a clear container background; in other modes the
 * container takes the theme background and the transparency settings have no effect.
 */
#include "widgets/WidgetBackground.h"

#include "platform/foundation/RawEnum.h"

namespace orvel {

using platform::ui::Alignment;
using platform::ui::Color;
using platform::ui::View;

Color widgetBackgroundColor(const WidgetAppearance& appearance, const WidgetPalette& palette) {
  if (!appearance.isTransparent) return palette.paletteColor(palette.theme.background);
  const auto percent = platform::foundation::rawValue(appearance.transparency);
  // The veil opposes the text to keep it readable: white behind dark text, black behind the rest.
  const Color veil =
      appearance.textColor == WidgetTextColor::dark ? Color::white() : Color::black();
  // Transparency is the inverse of opacity: 25 percent gives a veil of 0.75, and 100 makes it
  // invisible.
  return veil.opacity(1.0 - static_cast<double>(percent) / 100.0);
}

View widgetBackground(const View& content, const WidgetPalette& palette,
                      const WidgetAppearance& appearance) {
  if (palette.mode == platform::widgetkit::WidgetRenderingMode::fullColor) {
    return platform::ui::ZStack(Alignment::center,
                                {View(widgetBackgroundColor(appearance, palette)), content})
        .containerBackground(View(Color::clear()), Alignment::center);
  }
  return content.containerBackground(View(palette.paletteColor(palette.theme.background)),
                                     Alignment::center);
}

}  // namespace orvel
