#pragma once

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/Color.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The colour of a theme role that has no palette function of its own (`accent`, `ink`,
// `mutedInk`, ...): themed, the role's half for the colour scheme; otherwise the contrast colour
// at the opacity the drawing view gives the role.
[[nodiscard]] platform::ui::Color roleColor(const WidgetPalette& palette,
                                            const OrvelWidgetSnapshot::ColorPair& role,
                                            double contrastOpacity);

}  // namespace orvel
