#include "PlanningTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"

namespace orvel::testing {

const platform::ui::TextService& pinnedTextService() {
  static const platform::ui::TextService* service = [] {
    const std::filesystem::path fonts =
        std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf";
    // The icon font that system symbols draw with, when the build has made the bundle beside
    // the test program's working folder (the build folder under ctest).
    std::vector<std::filesystem::path> more;
    const std::filesystem::path icons =
        std::filesystem::current_path() / "bundle/MingcuteFonts/fonts.conf";
    if (std::filesystem::exists(icons)) more.push_back(icons);
    auto loaded = platform::ui::TextService::load(fonts, more);
    if (!loaded) {
      std::cerr << "cannot load " << fonts << "\n";
      std::abort();
    }
    return std::move(loaded).value().release();
  }();
  return *service;
}

std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot() {
  const std::filesystem::path path =
      std::filesystem::path(ORVEL_SOURCE_DIR) /
      "examples/app-group/Library/Preferences/group.orvel.widgets/orvel.widgets.snapshot.v1";
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto decoded = platform::foundation::json::decodeDocument<OrvelWidgetSnapshot>(bytes);
  if (!decoded) {
    std::cerr << "cannot decode " << path << "\n";
    std::abort();
  }
  return std::make_shared<const OrvelWidgetSnapshot>(std::move(decoded).value());
}

platform::foundation::Uuid uuidOf(char digit) {
  const std::string d(1, digit);
  auto parsed = platform::foundation::Uuid::parse(d + d + d + d + d + d + d + d + "-" + d + d + d +
                                                  d + "-" + d + d + d + d + "-" + d + d + d + d +
                                                  "-" + std::string(12, digit));
  return parsed.value();
}

std::string textsOf(const platform::ui::LayoutNode& node) {
  std::string joined;
  if (node.text) {
    for (const auto& line : node.text->lines) joined += (joined.empty() ? "" : " ") + line.text;
  }
  for (const auto& child : node.children) {
    const std::string inner = textsOf(child);
    if (inner.empty()) continue;
    joined += (joined.empty() ? "" : "|") + inner;
  }
  return joined;
}

const platform::ui::LayoutNode* findText(const platform::ui::LayoutNode& node,
                                         const std::string& text) {
  if (node.text) {
    std::string whole;
    for (const auto& line : node.text->lines) whole += line.text;
    if (whole == text) return &node;
  }
  for (const auto& child : node.children) {
    if (const auto* found = findText(child, text)) return found;
  }
  return nullptr;
}

}  // namespace orvel::testing
