/*
 * Reads laid-out trees for the checklist tests: which texts are drawn, where they lie, and whether
 * any collide or leave their bounds. One recursive walk gathers each text with its extent, and the
 * collision check and the bounds messages build on that list. The plain word list instead filters
 * the joined text of the whole tree, so it has to recognise symbol glyphs by their bytes and not
 * by their node.
 */
#include "ChecklistTestSupport.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "PlanningTestSupport.h"
#include "platform/ui/Node.h"

namespace orvel::test_support {

namespace {

// U+E000 to U+F8FF start with the bytes 0xEE or 0xEF in UTF-8.
bool isPrivateUse(const std::string& text) {
  if (text.empty()) return false;
  const auto lead = static_cast<unsigned char>(text[0]);
  return lead == 0xEE || lead == 0xEF;
}

// Rounding in layout sums can move an edge slightly, so differences up to this size do not count.
constexpr double kTolerance = 1e-6;

// Rectangles that only touch do not overlap: with extents 0 to 10 and 10 to 20, the second start
// is not below 10 less the tolerance.
bool overlap(const platform::ui::Rect& a, const platform::ui::Rect& b) {
  return a.minX() < b.maxX() - kTolerance && b.minX() < a.maxX() - kTolerance &&
         a.minY() < b.maxY() - kTolerance && b.minY() < a.maxY() - kTolerance;
}

std::string firstText(const platform::ui::LayoutNode& node) {
  const std::vector<DrawnText> texts = drawnTexts(node);
  return texts.empty() ? std::string() : texts.front().text;
}

}  // namespace

std::vector<DrawnText> drawnTexts(const platform::ui::LayoutNode& root) {
  std::vector<DrawnText> out;
  // The walk calls itself, so it needs a name with a declared type that the lambda can capture by
  // reference.
  const std::function<void(const platform::ui::LayoutNode&)> visit =
      [&](const platform::ui::LayoutNode& node) {
        if (node.text && !std::holds_alternative<platform::ui::SymbolNode>(node.node->kind)) {
          std::string text;
          double width = node.frame.width();
          for (const auto& line : node.text->lines) {
            text += line.text;
            // A line may be wider than its frame, and taking the wider of the two keeps such
            // overflow visible to the overlap check.
            width = std::max(width, line.width);
          }
          out.push_back({text, {node.frame.origin, {width, node.frame.height()}}});
        }
        for (const auto& child : node.children) visit(child);
      };
  visit(root);
  return out;
}

std::vector<std::string> overlappingTexts(const platform::ui::LayoutNode& root) {
  const std::vector<DrawnText> texts = drawnTexts(root);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (overlap(texts[i].extent, texts[j].extent))
        out.push_back(texts[i].text + " / " + texts[j].text);
    }
  }
  return out;
}

std::vector<std::string> stackChildrenOutside(const platform::ui::LayoutNode& root,
                                              const platform::ui::Rect& bounds) {
  std::vector<std::string> out;
  const std::function<void(const platform::ui::LayoutNode&)> visit =
      [&](const platform::ui::LayoutNode& node) {
        // Only direct children of a stack are measured, but the walk goes on below every node, so
        // nested stacks get their own check.
        if (std::holds_alternative<platform::ui::StackNode>(node.node->kind)) {
          for (const auto& child : node.children) {
            const platform::ui::Rect& f = child.frame;
            if (f.minX() < bounds.minX() - kTolerance || f.minY() < bounds.minY() - kTolerance ||
                f.maxX() > bounds.maxX() + kTolerance || f.maxY() > bounds.maxY() + kTolerance) {
              out.push_back("\"" + firstText(child) + "\" reaches " + std::to_string(f.maxX()));
            }
          }
        }
        for (const auto& child : node.children) visit(child);
      };
  visit(root);
  return out;
}

std::string wordsOf(const platform::ui::LayoutNode& root) {
  const std::string texts = textsOf(root);
  std::string words;
  std::string::size_type start = 0;
  while (start <= texts.size()) {
    // The last piece has no separator after it, so the end is capped at the text's length. For
    // "A|B" the pieces end at 1 and 3, and the next start, 4, ends the loop.
    const auto end = std::min(texts.find('|', start), texts.size());
    const std::string piece = texts.substr(start, end - start);
    if (!piece.empty() && !isPrivateUse(piece)) words += (words.empty() ? "" : "|") + piece;
    start = end + 1;
  }
  return words;
}

}  // namespace orvel::test_support
