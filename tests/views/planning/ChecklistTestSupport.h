#pragma once

#include <string>
#include <vector>

#include "platform/ui/LayoutNode.h"
#include "platform/ui/Rect.h"

namespace orvel::test_support {

// The texts of a laid-out tree as `textsOf` joins them, without the glyphs of system symbols
// (plus, checkmark), which are texts of the icon font's private-use characters.
[[nodiscard]] std::string wordsOf(const platform::ui::LayoutNode& root);

// A text as it is drawn: what it shows, and where, from its frame's leading edge as far as the
// frame or its widest line reaches (a text cut to nothing still draws its "…").
struct DrawnText {
  std::string text;
  platform::ui::Rect extent;
};

// The drawn texts of a laid-out tree in tree order, without the glyphs of system symbols.
[[nodiscard]] std::vector<DrawnText> drawnTexts(const platform::ui::LayoutNode& root);

// The pairs of drawn texts that overlap, as "first / second".
[[nodiscard]] std::vector<std::string> overlappingTexts(const platform::ui::LayoutNode& root);

// The frames of stacks' children that reach outside `bounds`, each with the first text inside it.
[[nodiscard]] std::vector<std::string> stackChildrenOutside(const platform::ui::LayoutNode& root,
                                                            const platform::ui::Rect& bounds);

}  // namespace orvel::test_support
