#pragma once

#include <optional>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/EnvironmentValues.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// The environment values that carry a widget view's theme and its entry's appearance down to the
// shared child views that are not handed a palette. Set them on a view with
// `view.environment<WidgetThemeKey>(theme)`; read them with `widgetTheme(env)`.

// The palette's theme; none outside a widget view (readers then use `defaultTheme`).
struct WidgetThemeKey {
  using Value = std::optional<OrvelWidgetSnapshot::Theme>;
  static Value defaultValue() { return std::nullopt; }
};

// The entry's appearance; by default standard background, `full`, white text.
struct WidgetAppearanceKey {
  using Value = WidgetAppearance;
  static Value defaultValue() { return WidgetAppearance{}; }
};

[[nodiscard]] inline const std::optional<OrvelWidgetSnapshot::Theme>& widgetTheme(
    const platform::ui::EnvironmentValues& env) {
  return env.get<WidgetThemeKey>();
}

[[nodiscard]] inline const WidgetAppearance& widgetAppearance(
    const platform::ui::EnvironmentValues& env) {
  return env.get<WidgetAppearanceKey>();
}

}  // namespace orvel
