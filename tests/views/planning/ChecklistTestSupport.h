#pragma once

#include <string>

#include "platform/ui/LayoutNode.h"

namespace orvel::test_support {

// The texts of a laid-out tree as `textsOf` joins them, without the glyphs of system symbols
// (plus, checkmark), which are texts of the icon font's private-use characters.
[[nodiscard]] std::string wordsOf(const platform::ui::LayoutNode& root);

}  // namespace orvel::test_support
