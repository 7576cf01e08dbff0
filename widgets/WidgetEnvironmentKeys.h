#pragma once

#include <optional>

#include "ledger/LanguagePreferences.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/ui/EnvironmentValues.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// The environment keys the widgets define, beside the view layer's own.

// What a host hands the views of the world they may read, through the environment rather than a
// global, so that tests give their own.

// The app group's shared defaults; none when the suite cannot be opened (or outside a host).
struct SharedDefaultsKey {
  using Value = std::optional<platform::foundation::SharedDefaults>;
  static Value defaultValue() { return std::nullopt; }
};

// The user's languages, bundle localizations and locale, for settings whose default follows
// the language.
struct LanguagePreferencesKey {
  using Value = LanguagePreferences;
  static Value defaultValue() { return LanguagePreferences{}; }
};

// What carries a widget view's theme and its entry's appearance down to the shared child views
// that are not handed a palette. Set them on a view with `view.environment<WidgetThemeKey>(theme)`;
// read them with `widgetTheme(env)`.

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
