/*
 * Maps symbol names to glyphs of an icon font through one constant table, and builds the text and
 * font needed to draw them. A lookup scans the table by name, and the text form then encodes the
 * row's code point as UTF-8. The code points are in the private use area, so the text shows the
 * intended glyph only together with the symbol font.
 */
#include "platform/ui/SystemSymbol.h"

#include <algorithm>
#include <array>

namespace platform::ui {
namespace {

// The array size must follow the number of rows: too many rows do not compile, and too few leave
// blank symbols at the end.
constexpr std::array<SystemSymbol, 17> kSymbols{{
    {"plus", "add", 0xE90F},
    {"checkmark", "check", 0xEB81},
    {"checkmark.circle.fill", "check_circle_fill", 0xEB7E},
    {"circle", "round", 0xF2A7},
    {"repeat", "repeat", 0xF261},
    {"arrow.right", "arrow_right", 0xE997},
    {"arrow.uturn.backward", "back", 0xE9D7},
    {"chevron.left", "left", 0xEFF7},
    {"chevron.right", "right", 0xF28F},
    {"cup.and.saucer", "teacup", 0xF441},
    {"book", "book", 0xEA61},
    {"heart", "heart", 0xEF13},
    {"dumbbell", "barbell", 0xE9ED},
    {"moon", "moon", 0xF0E1},
    {"fork.knife", "fork_knife", 0xEE68},
    {"square.and.pencil", "edit", 0xED3B},
    {"music.note", "music", 0xF10B},
}};

// UTF-8 of a code point of the Basic Multilingual Plane's private use area (three bytes).
std::string utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // For example, 0xE90F becomes EE A4 8F: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::span<const SystemSymbol> systemSymbols() { return kSymbols; }

std::optional<SystemSymbol> systemSymbol(std::string_view name) {
  const auto it = std::find_if(kSymbols.begin(), kSymbols.end(),
                               [&](const SystemSymbol& s) { return s.name == name; });
  if (it == kSymbols.end()) return std::nullopt;
  return *it;
}

std::optional<std::string> systemSymbolText(std::string_view name) {
  const auto symbol = systemSymbol(name);
  if (!symbol) return std::nullopt;
  return utf8(symbol->codepoint);
}

// Only size and weight carry over from `around`.
Font symbolFont(const Font& around) {
  Font font = Font::custom(std::string(kSymbolFontFamily), around.size);
  font.weight = around.weight;
  return font;
}

}  // namespace platform::ui
