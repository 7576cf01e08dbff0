/*
 * Splits the joined texts at each bar, drops empty pieces and symbol glyphs, and joins the rest
 * again, so "A||B" becomes "A|B".
 */
#include "ChecklistTestSupport.h"

#include <algorithm>

#include "PlanningTestSupport.h"

namespace orvel::test_support {

namespace {

// U+E000 to U+F8FF start with the bytes 0xEE or 0xEF in UTF-8.
bool isPrivateUse(const std::string& text) {
  if (text.empty()) return false;
  // The cast matters: where char is signed, the byte would be negative and match neither value.
  const auto lead = static_cast<unsigned char>(text[0]);
  return lead == 0xEE || lead == 0xEF;
}

}  // namespace

std::string wordsOf(const platform::ui::LayoutNode& root) {
  const std::string texts = textsOf(root);
  std::string words;
  std::string::size_type start = 0;
  while (start <= texts.size()) {
    // After the last bar the search finds nothing, and the minimum turns that into the end of the
    // string. The start then moves one past the size, which ends the loop.
    const auto end = std::min(texts.find('|', start), texts.size());
    const std::string piece = texts.substr(start, end - start);
    if (!piece.empty() && !isPrivateUse(piece)) words += (words.empty() ? "" : "|") + piece;
    start = end + 1;
  }
  return words;
}

}  // namespace orvel::test_support
