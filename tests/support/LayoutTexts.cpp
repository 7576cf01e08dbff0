/*
 * Collects the texts of a laid-out tree by recursive walks that visit a node before its children,
 * so results come in tree order. A node's lines are joined with a space for the whole-tree
 * summary, with nothing for an exact search, and with " / " for the list of cut texts.
 */
#include "tests/support/LayoutTexts.h"

namespace orvel::test_support {

std::string textsOf(const platform::ui::LayoutNode& node) {
  std::string joined;
  if (node.text) {
    for (const auto& line : node.text->lines) joined += (joined.empty() ? "" : " ") + line.text;
  }
  for (const auto& child : node.children) {
    const std::string inner = textsOf(child);
    // A subtree without text adds no separator, so "|" stands only between texts that were found.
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

std::vector<std::string> cutTexts(const platform::ui::LayoutNode& root) {
  std::vector<std::string> cut;
  if (root.text && root.text->truncated) {
    std::string lines;
    for (const auto& line : root.text->lines) lines += (lines.empty() ? "" : " / ") + line.text;
    cut.push_back(lines);
  }
  // Children are searched even below a cut text.
  for (const auto& child : root.children) {
    for (std::string& inner : cutTexts(child)) cut.push_back(std::move(inner));
  }
  return cut;
}

}  // namespace orvel::test_support
