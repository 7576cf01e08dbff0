#include "widgets/RoleColor.h"

namespace orvel {

platform::ui::Color roleColor(const WidgetPalette& palette,
                              const OrvelWidgetSnapshot::ColorPair& role, double contrastOpacity) {
  if (palette.isThemed()) return palette.paletteColor(role);
  return palette.contrastColor().opacity(contrastOpacity);
}

}  // namespace orvel
