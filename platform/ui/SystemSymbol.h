#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/Font.h"

namespace platform::ui {

// The family that system symbols draw with: the open icon set's font, registered under this
// name by the bundle's MingcuteFonts/fonts.conf.
inline constexpr std::string_view kSymbolFontFamily = "MingcuteCoreRegular";

// One system symbol name that the widgets use and the icon set's glyph that stands for it.
struct SystemSymbol {
  std::string_view name;
  // The icon set's name of the glyph (its "_line" style unless the name says "fill").
  std::string_view iconName;
  char32_t codepoint = 0;
};

// Every system symbol the view layer can draw, in a stable order.
[[nodiscard]] std::span<const SystemSymbol> systemSymbols();

// The glyph of the system symbol `name` (exact, case-sensitive); none for a name not in the table.
[[nodiscard]] std::optional<SystemSymbol> systemSymbol(std::string_view name);

// The one-character UTF-8 text that draws `name` in the symbol font; none for an unknown name.
[[nodiscard]] std::optional<std::string> systemSymbolText(std::string_view name);

// The font a symbol is drawn with inside text of `around`: the symbol font at the same point
// size and weight (the font's one weight is emboldened for semibold and bold).
[[nodiscard]] Font symbolFont(const Font& around);

}  // namespace platform::ui
