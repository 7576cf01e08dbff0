/*
 * Resolves one palette and uses it for the content, the background and the environment, so child
 * views that rebuild it get the same theme.
 */
#include "widgets/WidgetChrome.h"

#include "platform/ui/EnvironmentKeys.h"
#include "widgets/WidgetBackground.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel {

using namespace platform::ui;

View widgetChrome(const EnvironmentValues& env,
                  const std::optional<OrvelWidgetSnapshot::Theme>& theme,
                  const WidgetAppearance& appearance,
                  const std::function<View(const WidgetPalette&)>& content) {
  const WidgetPalette palette = WidgetPalette::of(theme, env.get<ColorSchemeKey>(),
                                                  env.get<WidgetRenderingModeKey>(), appearance);
  // The palette's theme is already resolved, so children receive `defaultTheme` itself when the
  // snapshot had none.
  return widgetBackground(content(palette), palette, appearance)
      .environment<WidgetThemeKey>(palette.theme)
      .environment<WidgetAppearanceKey>(appearance);
}

}  // namespace orvel
