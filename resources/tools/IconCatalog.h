#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::tools {

// The icon set's catalog as the build step makes it from the npm package: icons from the files
// svg/<category>/<name>_line.svg and _fill.svg, code points from the package's CSS.

struct CatalogIcon {
  std::string name{};
  // Hexadecimal digits, lower case; empty when the CSS does not give one plainly.
  std::string codepoint{};
  // Every folder that holds the icon, sorted; the first names the atlas that holds its glyph.
  std::vector<std::string> categories{};
  // The `_line` drawing in the first category's folder; empty when there is none.
  std::filesystem::path lineSvg{};

  bool operator==(const CatalogIcon&) const = default;
};

// The code points of the `_line` glyphs by icon name, from rules of exactly the form
// `.mgc_<name>_line:before { content: "\<hex>"; }`. A glyph drawn in several parts, named by two
// rules that disagree, or whose content is not one escaped Unicode scalar, is left out.
[[nodiscard]] std::map<std::string, std::string> lineCodepoints(std::string_view css);

// The icons under `svgFolder` (one folder per category), in catalog order: by first category,
// then by name (byte order), so that each atlas holds its icons in catalog order.
[[nodiscard]] std::vector<CatalogIcon> scanIcons(
    const std::filesystem::path& svgFolder, const std::map<std::string, std::string>& codepoints);

// The catalog file: {"icons": [{"name", "codepoint", "categories"}, ...]}.
[[nodiscard]] std::string catalogJson(const std::vector<CatalogIcon>& icons);

}  // namespace orvel::tools
