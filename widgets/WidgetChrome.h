#pragma once

#include <functional>
#include <optional>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/View.h"
#include "widgets/WidgetAppearance.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// What every widget view draws its content in. It works out the view's palette from the
// snapshot's theme (`defaultTheme` without one), the environment's colour scheme and rendering
// mode and the entry's appearance; makes the content with that palette; puts the widget's
// background behind it (`widgetBackground`); and sets the palette's theme and appearance for the
// shared child views that rebuild it (`WidgetPalette::fromEnvironment`).
[[nodiscard]] platform::ui::View widgetChrome(
    const platform::ui::EnvironmentValues& env,
    const std::optional<OrvelWidgetSnapshot::Theme>& theme, const WidgetAppearance& appearance,
    const std::function<platform::ui::View(const WidgetPalette&)>& content);

}  // namespace orvel
