#pragma once

#include <concepts>

#include "model/WidgetOptions.h"

namespace orvel {

// What every widget configuration shares: the three appearance parameters, read in this order
// by whatever packs them (the widget appearance of an entry). Any configuration with members of
// these names and types qualifies; the intents declare them with the defaults `standard`,
// `full` and `white`.
template <class C>
concept WidgetBackgroundConfiguration = requires(const C& configuration) {
  { configuration.backgroundStyle } -> std::convertible_to<WidgetBackgroundStyle>;
  { configuration.backgroundTransparency } -> std::convertible_to<WidgetBackgroundTransparency>;
  { configuration.textColor } -> std::convertible_to<WidgetTextColor>;
};

}  // namespace orvel
