#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/View.h"
#include "widgets/WidgetAppearance.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The colour behind a full-colour widget: for the transparent style a veil, white under dark
// text and black under white text, at opacity 1 - t/100 for the transparency t (0, 10, ..., 100);
// otherwise the theme's background for the colour scheme.
[[nodiscard]] platform::ui::Color widgetBackgroundColor(const WidgetAppearance& appearance,
                                                        const WidgetPalette& palette);

// Gives a widget view's whole content its background. In full colour the widget paints
// `widgetBackgroundColor` itself behind the content and leaves the container background clear;
// in the accented and vibrant modes the theme's background becomes the container background,
// the layer the host removes or tints, and the appearance plays no part.
[[nodiscard]] platform::ui::View widgetBackground(const platform::ui::View& content,
                                                  const WidgetPalette& palette,
                                                  const WidgetAppearance& appearance);

}  // namespace orvel
