#pragma once

#include <string>
#include <vector>

#include "platform/ui/LayoutNode.h"

namespace orvel::test_support {

// Every text of a laid-out tree, in tree order, joined by "|".
[[nodiscard]] std::string textsOf(const platform::ui::LayoutNode& node);

// The first laid-out node whose text is `text`; null when there is none.
[[nodiscard]] const platform::ui::LayoutNode* findText(const platform::ui::LayoutNode& node,
                                                       const std::string& text);

// Every text of a laid-out tree that layout cut with "…", its lines joined by " / ", in tree
// order.
[[nodiscard]] std::vector<std::string> cutTexts(const platform::ui::LayoutNode& root);

}  // namespace orvel::test_support
