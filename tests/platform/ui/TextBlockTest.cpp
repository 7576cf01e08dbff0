/*
 * Checks how layoutText breaks, cuts and measures lines, using a measurer with fixed glyph widths
 * so that expected lines can be counted by hand. A table covers the breaking rules, and two
 * further tests cover the cost of a very long text and input that ends inside a UTF-8 sequence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/TextBlock.h"

namespace platform::ui {
namespace {

std::vector<std::string> linesOf(const TextBlock& block) {
  std::vector<std::string> lines;
  for (const TextLine& line : block.lines) lines.push_back(line.text);
  return lines;
}

// Glyphs are 7 wide at 14 points, so a width of 35 holds five characters.
TEST(TextBlockTest, BreaksCutsAndCountsLines) {
  // An empty width means no wrapping, and an empty lineLimit means as many lines as needed. The
  // ellipsis takes a glyph's width too: 63 holds nine glyphs, so "Hello wo" keeps eight characters
  // and the ellipsis is the ninth.
  struct Row {
    const char* name;
    std::string text;
    std::optional<double> width;
    std::optional<std::int64_t> lineLimit;
    std::vector<std::string> lines;
    bool truncated;
  } rows[] = {
      {"fits on one line", "abc", 35, std::nullopt, {"abc"}, false},
      {"wraps at spaces, dropping them at the break",
       "ab cd ef",
       35,
       std::nullopt,
       {"ab cd", "ef"},
       false},
      {"a word wider than the line breaks between characters",
       "abcdefgh",
       35,
       std::nullopt,
       {"abcde", "fgh"},
       false},
      {"ideographs break between each other",
       "\u519c\u5386\u521d\u4e00\u5341\u4e94",
       28,
       std::nullopt,
       {"\u519c\u5386\u521d\u4e00", "\u5341\u4e94"},
       false},
      {"line breaks always break, also CR LF",
       "ab\r\ncd\n\nef",
       std::nullopt,
       std::nullopt,
       {"ab", "cd", "", "ef"},
       false},
      {"the last allowed line ends in an ellipsis, cut inside a word",
       "Hello world again",
       63,
       1,
       {"Hello wo\u2026"},
       true},
      {"a line limit above the lines needed changes nothing", "ab cd", 35, 3, {"ab cd"}, false},
      {"a line limit of zero or less counts as one", "ab cd ef", 35, 0, {"ab c\u2026"}, true},
      {"a newline in a one-line text ends it with an ellipsis",
       "ab\ncd",
       std::nullopt,
       1,
       {"ab\u2026"},
       true},
      {"no room even for the ellipsis keeps the ellipsis", "abc", 3, 1, {"\u2026"}, true},
      {"an empty text has no lines", "", 35, std::nullopt, {}, false},
  };
  FixedMetricsMeasurer measurer;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TextBlock block =
        layoutText(measurer, row.text, Font::system(14), row.width, row.lineLimit);
    EXPECT_EQ(linesOf(block), row.lines);
    EXPECT_EQ(block.truncated, row.truncated);
    // Each line is 16 high with its baseline 12 below its top. The four-line row is therefore 64
    // high and its last baseline is at 3 * 16 + 12 = 60.
    EXPECT_DOUBLE_EQ(block.size.height, 16.0 * double(row.lines.size()));
    // An empty text yields no lines, and back() on an empty vector is undefined.
    if (!row.lines.empty()) {
      EXPECT_DOUBLE_EQ(block.lines.back().baseline, 16.0 * double(row.lines.size() - 1) + 12);
    }
  }
}

TEST(TextBlockTest, ALongTextCostsWhatIsShownNotItsLength) {
  FixedMetricsMeasurer measurer;
  std::string title;
  // Gives 100,000 characters, of which a width of 100 shows 14 glyphs (98 wide): thirteen
  // characters and the ellipsis.
  for (int i = 0; i < 20000; ++i) title += "word ";
  const TextBlock block = layoutText(measurer, title, Font::system(14), 100, 1);
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_EQ(block.lines[0].text, "word word wor\u2026");
  // The measurer is new in this test, so the count belongs to this one layout. Measuring word by
  // word through the whole text would go far beyond the bound.
  EXPECT_LT(measurer.widthCalls(), 100);
}

TEST(TextBlockTest, BrokenUtf8NeverReadsPastTheText) {
  FixedMetricsMeasurer measurer;
  const std::string broken = "ab\xE4\xB8";  // a three-byte sequence cut after two bytes
  // A width of one glyph forces a break wherever one is possible, which brings the breaking code
  // right up to the incomplete sequence.
  const TextBlock block = layoutText(measurer, broken, Font::system(14), 7, std::nullopt);
  EXPECT_FALSE(block.lines.empty());
  std::string joined;
  for (const TextLine& line : block.lines) joined += line.text;
  // Joining the lines must give back the same bytes: none lost, replaced or read from beyond the
  // end.
  EXPECT_EQ(joined, broken);
}

}  // namespace
}  // namespace platform::ui
