#pragma once

#include "model/WidgetBackgroundConfiguration.h"
#include "model/WidgetOptions.h"

namespace orvel {

// The three appearance settings every widget configuration shares, as an entry carries them.
// The transparency stays a case; it becomes a number only where the background is drawn. The
// default (standard background, `full`, white text) is what a configuration with its parameter
// defaults packs to.
struct WidgetAppearance {
  bool isTransparent = false;
  WidgetBackgroundTransparency transparency = WidgetBackgroundTransparency::full;
  WidgetTextColor textColor = WidgetTextColor::white;

  // Packs the configuration's appearance parameters. Transparency and text colour are kept
  // whatever the style, although only the transparent style draws with them.
  template <WidgetBackgroundConfiguration C>
  [[nodiscard]] static WidgetAppearance fromConfiguration(const C& configuration) {
    return WidgetAppearance{
        .isTransparent = WidgetBackgroundStyle(configuration.backgroundStyle) ==
                         WidgetBackgroundStyle::transparent,
        .transparency = configuration.backgroundTransparency,
        .textColor = configuration.textColor,
    };
  }

  bool operator==(const WidgetAppearance&) const = default;
};

}  // namespace orvel
