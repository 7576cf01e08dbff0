/*
 * Forwards a theme role and its contrast opacity unchanged to the palette, which resolves the
 * colour.
 */
#include "widgets/RoleColor.h"

namespace orvel {

platform::ui::Color roleColor(const WidgetPalette& palette,
                              const OrvelWidgetSnapshot::ColorPair& role, double contrastOpacity) {
  return palette.roleColor(role, contrastOpacity);
}

}  // namespace orvel
