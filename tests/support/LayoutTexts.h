#pragma once

#include <string>

#include "platform/ui/LayoutNode.h"

namespace orvel::test_support {

// Every text of a laid-out tree, in tree order, joined by "|".
[[nodiscard]] std::string textsOf(const platform::ui::LayoutNode& node);

// The first laid-out node whose text is `text`; null when there is none.
[[nodiscard]] const platform::ui::LayoutNode* findText(const platform::ui::LayoutNode& node,
                                                       const std::string& text);

}  // namespace orvel::test_support
