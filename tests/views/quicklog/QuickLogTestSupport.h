#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Color.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/Node.h"
#include "platform/ui/Point.h"
#include "platform/widgetkit/WidgetRenderingMode.h"
#include "tests/support/LayoutTexts.h"
#include "tests/support/PinnedTextService.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel::test_support {

// The catalog of the built bundle (its real atlases and font), built once.
[[nodiscard]] std::shared_ptr<const MingcuteCatalog> builtCatalog();

// `root` painted and drawn at `scale` over an opaque `backdrop` as a host in `mode` shows it: in
// full colour with the widget's own background, in a tinting mode recoloured by the default
// tint and without it.
[[nodiscard]] platform::ui::Bitmap hostPicture(const platform::ui::LayoutNode& root,
                                               platform::ui::Size canvas, double scale,
                                               platform::widgetkit::WidgetRenderingMode mode,
                                               platform::ui::Color backdrop);

// The colour of `picture` at point `at`, as 0xRRGGBB (its pixels are opaque).
[[nodiscard]] std::uint32_t opaquePixel(const platform::ui::Bitmap& picture,
                                        platform::ui::Point at);

// The largest difference between the channels of two 0xRRGGBB colours.
[[nodiscard]] int channelDistance(std::uint32_t a, std::uint32_t b);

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
