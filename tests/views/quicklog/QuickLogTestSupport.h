#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/LayoutNode.h"
#include "platform/ui/Node.h"
#include "tests/support/LayoutTexts.h"
#include "tests/support/PinnedTextService.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel::test_support {

// The catalog of the built bundle (its real atlases and font), built once.
[[nodiscard]] std::shared_ptr<const MingcuteCatalog> builtCatalog();

// A folder beside the test program for pictures a person looks at; created when missing.
[[nodiscard]] std::filesystem::path renderFolder(const char* name);

// Every laid-out node below `root` (itself included) whose view node holds a `T`, in tree order.
template <class T>
[[nodiscard]] std::vector<const platform::ui::LayoutNode*> nodesOf(
    const platform::ui::LayoutNode& root) {
  std::vector<const platform::ui::LayoutNode*> found;
  const std::function<void(const platform::ui::LayoutNode&)> visit =
      [&](const platform::ui::LayoutNode& node) {
        if (node.node && std::holds_alternative<T>(node.node->kind)) found.push_back(&node);
        for (const auto& child : node.children) visit(child);
      };
  visit(root);
  return found;
}

}  // namespace orvel::test_support
