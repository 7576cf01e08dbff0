/*
 * Checks views whose content is settled during layout: timer texts that read a clock, the choice
 * between candidate views, grids with fixed columns, and texts made of several coloured runs. The
 * tests lay a view out through one shared helper and inspect the node tree; for the texts they
 * also follow the result into the draw list and the accessibility tree, so that what is drawn and
 * what is read aloud are compared with the same expectation. Widths are counted in glyphs of 7
 * points.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"
#include "platform/ui/Painter.h"

namespace platform::ui {
namespace {

// Every code point is 7 wide and a line 16 high at 14 points (FixedMetricsMeasurer).
EnvironmentValues testEnvironment() {
  return EnvironmentValues().setting<FontKey>(Font::system(14));
}

LayoutNode laidOut(const View& view, Size canvas, EnvironmentValues env = testEnvironment()) {
  // One measurer serves all calls in this file, whereas the default environment is made anew for
  // each call.
  static const FixedMetricsMeasurer measurer;
  return layout(view, canvas, env, measurer);
}

// Finds the first node in depth-first order that holds text runs. It is needed because the text
// under test sits below a frame, and its depth there is no part of what is tested.
const LayoutNode* runsIn(const LayoutNode& node) {
  if (std::holds_alternative<TextRunsNode>(node.node->kind)) return &node;
  for (const LayoutNode& child : node.children) {
    if (const LayoutNode* found = runsIn(child)) return found;
  }
  return nullptr;
}

TEST(TimerTextTest, FormatsTheDistanceAndSaturates) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Seconds are cut, not rounded, so 59.999 still reads 0:59, and the sign is dropped: 3725 and
  // -3725 are both 1 × 3600 + 2 × 60 + 5. Huge and infinite values stop at 1000000000 hours, and a
  // value that is not a number reads as zero.
  struct Row {
    const char* name;
    double seconds;
    const char* text;
  } rows[] = {
      {"nothing left", 0, "0:00"},
      {"under a minute", 59.999, "0:59"},
      {"minutes without a leading zero", 125, "2:05"},
      {"the last second of the first hour", 3599, "59:59"},
      {"from an hour on, hours first", 3600, "1:00:00"},
      {"hours, minutes and seconds", 3725, "1:02:05"},
      {"past the date reads the same distance", -3725, "1:02:05"},
      {"ten hours", 36000, "10:00:00"},
      {"an absurd distance saturates", 1e300, "1000000000:00:00"},
      {"an infinite one too", -kInf, "1000000000:00:00"},
      {"not a number reads nothing left", kNaN, "0:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(timerText(row.seconds), row.text);
  }
}

TEST(TimerTextTest, ReadsTheEnvironmentsClockWhenLaidOut) {
  const foundation::Date start(700000000);
  // A single view serves all three rows. Only the clock in the environment changes, which shows
  // that the text is worked out at layout and not when the view is made.
  const View timer = Text(start, TextDateStyle::Timer);
  struct Row {
    const char* name;
    std::shared_ptr<const foundation::Clock> clock;
    const char* text;
  } rows[] = {
      {"counts up from a start", std::make_shared<foundation::ManualClock>(start + 65), "1:05"},
      {"counts down to an end", std::make_shared<foundation::ManualClock>(start - 3661), "1:01:01"},
      {"without a clock", nullptr, "0:00"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutNode root =
        laidOut(timer, {200, 50}, testEnvironment().setting<ClockKey>(row.clock));
    ASSERT_TRUE(root.text);
    EXPECT_EQ(root.text->lines.at(0).text, row.text);
    // The frame must fit the text of that moment: "1:05" is 4 × 7 = 28 wide and "1:01:01" is 49.
    EXPECT_EQ(root.frame.width(), 7.0 * std::string(row.text).size());
    const DrawList list = paint(root);
    ASSERT_EQ(list.content.size(), 1u);
    EXPECT_EQ(std::get<TextLineOp>(list.content[0].op).text, row.text);
    EXPECT_EQ(accessibilityTree(root).children.at(0).label, row.text);
  }
}

TEST(ViewThatFitsTest, ChoosesTheFirstCandidateWhoseIdealWidthFits) {
  // Candidates 70, 56 and 42 points wide at their ideal size (10, 8 and 6 code points).
  const View wide = Text("0123456789").fixedSize(), middle = Text("01234567").fixedSize(),
             narrow = Text("012345").fixedSize();
  // The candidates have a fixed size, so none can shrink to fit an offer. Order matters: the first
  // that fits wins, even if a later one fits too.
  const View fits = ViewThatFits({wide, middle, narrow});
  struct Row {
    const char* name;
    double offer;
    const View* chosen;
  } rows[] = {
      {"room for the first", 80, &wide},    {"exactly the first's width", 70, &wide},
      {"only the second", 69.5, &middle},   {"only the third", 50, &narrow},
      {"none fits: the last", 10, &narrow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutNode root = laidOut(fits.frame(row.offer, 20), {200, 50});
    // The root is the frame, its child is the choosing view, and that one holds the chosen
    // candidate alone. Comparing node pointers tells which candidate it is without relying on its
    // size.
    const LayoutNode& choice = root.children.at(0);
    ASSERT_EQ(choice.children.size(), 1u);
    EXPECT_EQ(choice.children[0].node, row.chosen->nodePointer());
  }
  // Only the horizontal axis counts: a tall candidate still fits a low offer.
  const View tall = View(Color::black()).frame(10, 100);
  const LayoutNode root = laidOut(ViewThatFits({tall, narrow}).frame(20, 20), {200, 50});
  EXPECT_EQ(root.children.at(0).children.at(0).node, tall.nodePointer());
}

TEST(LazyVGridTest, FixedColumnsRowsAndSpacing) {
  const auto cell = [](double w, double h) { return View(Color::black()).frame(w, h); };
  // Three columns of 20 and two gaps of 3 make 66, centred in 100 at 17, so columns start at 17,
  // 40 and 63. A row is as high as its tallest cell: at 14, the cells of 10 sit 2 down and the
  // next row starts at 14 + 3 = 17. The grid itself keeps the full width of 100, even without
  // children, when its height is 0.
  struct Row {
    const char* name;
    View grid;
    Size gridSize;
    std::vector<Rect> cells;
  } rows[] = {
      {"three columns of 20 with spacing 3, centred in 100",
       LazyVGrid({fixedGridItem(20, 3), fixedGridItem(20, 3), fixedGridItem(20, 3)},
                 HorizontalAlignment::Center, 3,
                 {cell(20, 10), cell(20, 14), cell(20, 10), cell(20, 10)}),
       {100, 27},
       {{{17, 2}, {20, 10}}, {{40, 0}, {20, 14}}, {{63, 2}, {20, 10}}, {{17, 17}, {20, 10}}}},
      {"a smaller cell is centred in its cell; the default spacing is 8",
       LazyVGrid({fixedGridItem(30), fixedGridItem(30)}, HorizontalAlignment::Leading, std::nullopt,
                 {cell(10, 10), cell(30, 20), Group({cell(30, 5)})}),
       {100, 33},
       {{{10, 5}, {10, 10}}, {{38, 0}, {30, 20}}, {{0, 28}, {30, 5}}}},
      {"no children",
       LazyVGrid({fixedGridItem(30)}, HorizontalAlignment::Center, 3, {}),
       {100, 0},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutNode root =
        laidOut(row.grid.frame(FlexibleFrame{.maxWidth = 100, .alignment = Alignment::topLeading}),
                {100, 100});
    const LayoutNode& grid = root.children.at(0);
    EXPECT_EQ(grid.frame.size, row.gridSize);
    ASSERT_EQ(grid.children.size(), row.cells.size());
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
      const Rect& f = grid.children[i].frame;
      // The canvas centres the shorter grid vertically, so the grid's origin is subtracted to
      // compare cells in its own coordinates.
      EXPECT_EQ(f.offsetBy(-grid.frame.minX(), -grid.frame.minY()), row.cells[i]) << "cell " << i;
    }
  }
}

TEST(TextRunsTest, RunsKeepTheirColoursAndWeightsAndCutAtTheEnd) {
  const Color coral = Color::rgb(0xFF6F61), muted = Color::rgb(0x777777);
  const View line =
      Text({{"abc", coral, FontWeight::Medium}, {" · ", muted}, {"defg", std::nullopt}})
          .foregroundStyle(Color::black());
  // The whole line is ten glyphs, or 70. An offer of 56 holds eight, leaving the last run "d" and
  // the ellipsis. One of 23 holds three, and as the ellipsis needs one of them, "abc" becomes
  // "ab…" and the later runs vanish. With scaling allowed, 63 / 70 = 0.9 fits everything uncut.
  struct Row {
    const char* name;
    double offer;
    double minimumScale;
    std::vector<std::string> shown;
    double fontSize;
  } rows[] = {
      {"room for all", 200, 1, {"abc", " · ", "defg"}, 14},
      {"cut in the last run", 56, 1, {"abc", " · ", "d…"}, 14},
      {"no room for an ellipsis in the separator: the run before is cut", 23, 1, {"ab…"}, 14},
      {"cut inside the first run", 20, 1, {"a…"}, 14},
      {"shrinks before it cuts", 63, 0.5, {"abc", " · ", "defg"}, 14 * 0.9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const LayoutNode root =
        laidOut(line.minimumScaleFactor(row.minimumScale).frame(row.offer, 20, Alignment::leading),
                {300, 50});
    const LayoutNode& text = *runsIn(root);
    ASSERT_EQ(text.runs.size(), row.shown.size());
    const DrawList list = paint(root);
    ASSERT_EQ(list.content.size(), row.shown.size());
    for (std::size_t i = 0; i < row.shown.size(); ++i) {
      const auto& op = std::get<TextLineOp>(list.content[i].op);
      EXPECT_EQ(op.text, row.shown[i]);
      EXPECT_NEAR(op.font.size, row.fontSize, 0.05);
      if (i > 0) {
        // Run positions are relative to the text's frame, while the draw list uses canvas
        // coordinates.
        EXPECT_NEAR(op.origin.x, text.frame.minX() + text.runs[i].x, 1e-9);
      }
    }
    const auto& first = std::get<TextLineOp>(list.content[0].op);
    EXPECT_EQ(first.color, coral);
    EXPECT_EQ(first.font.weight, FontWeight::Medium);
    // Later runs exist only in rows where all three survive. The separator has its own colour; the
    // last run has neither colour nor weight, so it takes the inherited style and the regular
    // weight.
    if (row.shown.size() == 3) {
      EXPECT_EQ(std::get<TextLineOp>(list.content[1].op).color, muted);
      EXPECT_EQ(std::get<TextLineOp>(list.content[2].op).color, Color::black())
          << "the foreground style";
      EXPECT_EQ(std::get<TextLineOp>(list.content[2].op).font.weight, FontWeight::Regular);
    }
    EXPECT_LE(text.frame.width(), row.offer);
  }
  EXPECT_EQ(accessibilityTree(laidOut(line, {300, 50})).children.at(0).label, "abc · defg");
}

}  // namespace
}  // namespace platform::ui
