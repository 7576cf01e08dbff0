#include "PlanningTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "tests/support/PinnedTextService.h"

namespace orvel::testing {

const platform::ui::TextService& pinnedTextService() {
  return pinnedTextServiceOf(ORVEL_SOURCE_DIR);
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
