/*
 * Builds an icon catalog from a style sheet and a tree of SVG files. lineCodepoints strips the CSS
 * comments, walks the rules and keeps a code point only where a name's rules agree. Its result is
 * passed to scanIcons, which groups drawings by icon name across category folders, attaches the
 * code points and sorts. catalogJson then writes the icons in the order given. An icon without a
 * code point stays in the catalog with that field empty.
 */
#include "resources/tools/IconCatalog.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace orvel::tools {

namespace {

constexpr std::string_view kSelectorPrefix = ".mgc_";
constexpr std::string_view kLineSuffix = "_line";
constexpr std::string_view kFillSuffix = "_fill";

std::string_view trimmed(std::string_view text) {
  // The cast matters: std::isspace is undefined for negative char values.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string withoutComments(std::string_view css) {
  std::string out;
  for (std::size_t i = 0; i < css.size();) {
    if (css.compare(i, 2, "/*") == 0) {
      const std::size_t end = css.find("*/", i + 2);
      // An unterminated comment swallows the rest of the text.
      if (end == std::string_view::npos) break;
      i = end + 2;
    } else {
      out += css[i++];
    }
  }
  return out;
}

// The icon name of a selector `.mgc_<name>_line:before` (or `::before`).
std::optional<std::string> lineIconName(std::string_view selector) {
  if (!selector.starts_with(kSelectorPrefix)) return std::nullopt;
  selector.remove_prefix(kSelectorPrefix.size());
  // The longer form is tried first, because "::before" also ends with ":before" and would leave a
  // stray colon on the name.
  for (std::string_view pseudo : {"::before", ":before"}) {
    if (selector.ends_with(pseudo)) {
      selector.remove_suffix(pseudo.size());
      break;
    }
    if (pseudo == ":before") return std::nullopt;
  }
  if (!selector.ends_with(kLineSuffix)) return std::nullopt;
  selector.remove_suffix(kLineSuffix.size());
  // Also refuses selector lists and descendants, since a comma, space or dot left in the middle is
  // not a name character.
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  };
  if (selector.empty() || !std::all_of(selector.begin(), selector.end(), isNameChar))
    return std::nullopt;
  return std::string(selector);
}

// The code point of a content value made of exactly one escape, `"\e901"`.
std::optional<std::string> escapedCodepoint(std::string_view value) {
  // A lone quote would otherwise count as both the opening and the closing one, and size - 2 below
  // would wrap around.
  if (value.size() < 2) return std::nullopt;
  const char quote = value.front();
  if ((quote != '"' && quote != '\'') || value.back() != quote) return std::nullopt;
  value = value.substr(1, value.size() - 2);
  if (!value.starts_with('\\')) return std::nullopt;
  value.remove_prefix(1);
  // CSS lets one space end an escape; it is not part of the content.
  if (value.ends_with(' ')) value.remove_suffix(1);
  // At most six digits, so std::stoul below can't overflow.
  if (value.empty() || value.size() > 6) return std::nullopt;
  std::string digits;
  for (char c : value) {
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  const unsigned long scalar = std::stoul(digits, nullptr, 16);
  // Refuses zero, values past U+10FFFF and the surrogates. For example, "\E901" gives 0xe901,
  // which passes and is returned as e901.
  if (scalar == 0 || scalar >= 0x110000 || (scalar >= 0xd800 && scalar <= 0xdfff))
    return std::nullopt;
  return digits;
}

// The one code point that a rule's declarations give.
std::optional<std::string> contentCodepoint(std::string_view body) {
  std::optional<std::string> found;
  int contents = 0;
  while (!body.empty()) {
    const std::size_t end = body.find(';');
    const std::string_view declaration = trimmed(body.substr(0, end));
    body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos || trimmed(declaration.substr(0, colon)) != "content")
      continue;
    ++contents;
    found = escapedCodepoint(trimmed(declaration.substr(colon + 1)));
  }
  // Two content declarations in one rule give nothing, even when they are equal.
  if (contents != 1) return std::nullopt;
  return found;
}

}  // namespace

std::map<std::string, std::string> lineCodepoints(std::string_view cssText) {
  const std::string css = withoutComments(cssText);
  std::map<std::string, std::string> codepoints;
  std::set<std::string> conflicting;
  std::size_t position = 0;
  while (true) {
    const std::size_t open = css.find('{', position);
    if (open == std::string::npos) break;
    const std::size_t close = css.find('}', open);
    if (close == std::string::npos) break;
    // Both views point into css, which outlives them. Calling substr on the string itself would
    // make a temporary and leave them dangling.
    const std::string_view selector =
        trimmed(std::string_view(css).substr(position, open - position));
    const std::string_view body = std::string_view(css).substr(open + 1, close - open - 1);
    position = close + 1;

    const std::optional<std::string> name = lineIconName(selector);
    if (!name) continue;
    const std::optional<std::string> codepoint = contentCodepoint(body);
    // emplace keeps the first value, so later rules for the same name are compared with that one.
    // A rule without a usable code point still enters the name, and the conflicting set takes it
    // out again.
    const auto [existing, added] = codepoints.emplace(*name, codepoint.value_or(""));
    if (!codepoint || (!added && existing->second != *codepoint)) conflicting.insert(*name);
  }
  // Erased only after the last rule: with e901, e902, e901, erasing at the second would let the
  // third add the name again.
  for (const std::string& name : conflicting) codepoints.erase(name);
  return codepoints;
}

std::vector<CatalogIcon> scanIcons(const std::filesystem::path& svgFolder,
                                   const std::map<std::string, std::string>& codepoints) {
  // name -> (categories, line drawings by category)
  std::map<std::string,
           std::pair<std::set<std::string>, std::map<std::string, std::filesystem::path>>>
      found;
  // Directory order is unspecified; the map and sets keyed by name make the result independent of
  // it.
  for (const auto& category : std::filesystem::directory_iterator(svgFolder)) {
    if (!category.is_directory()) continue;
    const std::string categoryName = category.path().filename().string();
    for (const auto& file : std::filesystem::directory_iterator(category.path())) {
      if (!file.is_regular_file() || file.path().extension() != ".svg") continue;
      const std::string stem = file.path().stem().string();
      const bool line = stem.ends_with(kLineSuffix);
      if (!line && !stem.ends_with(kFillSuffix)) continue;
      // Serves both suffixes because they are equally long: "add_fill" has 8 characters, less 5
      // leaves "add".
      const std::string name = stem.substr(0, stem.size() - kLineSuffix.size());
      if (name.empty()) continue;
      auto& [categories, lines] = found[name];
      categories.insert(categoryName);
      if (line) lines[categoryName] = file.path();
    }
  }

  std::vector<CatalogIcon> icons;
  for (const auto& [name, entry] : found) {
    const auto& [categories, lines] = entry;
    CatalogIcon icon{.name = name, .categories = {categories.begin(), categories.end()}};
    if (const auto codepoint = codepoints.find(name); codepoint != codepoints.end()) {
      icon.codepoint = codepoint->second;
    }
    // front() is valid because every entry in found received a category. A line drawing that
    // exists only in a later category is not used, so lineSvg stays empty.
    if (const auto line = lines.find(icon.categories.front()); line != lines.end()) {
      icon.lineSvg = line->second;
    }
    icons.push_back(std::move(icon));
  }
  // The icons arrive in name order from the map, and the stable sort keeps that order within each
  // category.
  std::stable_sort(icons.begin(), icons.end(), [](const CatalogIcon& a, const CatalogIcon& b) {
    return a.categories.front() < b.categories.front();
  });
  return icons;
}

std::string catalogJson(const std::vector<CatalogIcon>& icons) {
  // ordered_json writes keys in insertion order, where plain json would sort them.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CatalogIcon& icon : icons) {
    list.push_back(
        {{"name", icon.name}, {"codepoint", icon.codepoint}, {"categories", icon.categories}});
  }
  nlohmann::ordered_json file;
  file["icons"] = std::move(list);
  return file.dump(1) + "\n";
}

}  // namespace orvel::tools
