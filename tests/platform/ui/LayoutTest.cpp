/*
 * Lays view trees out with a measurer of fixed metrics, so that every expected frame can be worked
 * out by hand. Most cases come from a table: a row builds its tree, the layout gives a tree of
 * nodes with frames, and the marked views are found in it by node identity and compared. The
 * stacks of each table row must also keep general rules about containment, order and sums. The
 * later tests cover flexible frames, text fitting, inherited settings and the number of
 * measurements.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// A tree to lay out and the views in it whose frames a row checks, by name.
struct Tree {
  View root;
  // Copies of a view share one node, so a copy kept here still identifies the view after it has
  // been placed in the tree.
  std::map<std::string, View> marked;
};

struct Expected {
  std::string name;
  // In canvas coordinates, not relative to the parent.
  Rect frame;
};

struct LayoutCase {
  const char* name;
  std::function<Tree()> build;
  Size canvas;
  std::vector<Expected> frames;
};

// Searches depth first and compares addresses, so two equal-looking views are never confused. The
// result points into the given tree, which must outlive it, and is null when the view has no node
// there.
const LayoutNode* find(const LayoutNode& node, const Node* target) {
  if (node.node.get() == target) return &node;
  for (const LayoutNode& child : node.children) {
    if (const LayoutNode* found = find(child, target)) return found;
  }
  return nullptr;
}

EnvironmentValues testEnvironment() {
  return EnvironmentValues().setting<FontKey>(Font::system(14));
}

constexpr double kTolerance = 1e-6;

void expectFrame(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), kTolerance);
  EXPECT_NEAR(actual.minY(), expected.minY(), kTolerance);
  EXPECT_NEAR(actual.width(), expected.width(), kTolerance);
  EXPECT_NEAR(actual.height(), expected.height(), kTolerance);
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.minX() >= outer.minX() - kTolerance && inner.minY() >= outer.minY() - kTolerance &&
         inner.maxX() <= outer.maxX() + kTolerance && inner.maxY() <= outer.maxY() + kTolerance;
}

// Invariants of every stack: its children lie inside it. Of every linear stack besides: children
// in order along the axis without overlapping, and their sizes plus the spacing between them add
// up to the stack's size.
void checkStacks(const LayoutNode& node) {
  // The recursion comes before the early returns, so stacks nested under frames, padding or other
  // views are checked too.
  for (const LayoutNode& child : node.children) checkStacks(child);
  const auto* stack = std::get_if<StackNode>(&node.node->kind);
  if (!stack) return;
  for (const LayoutNode& child : node.children) {
    EXPECT_TRUE(contains(node.frame, child.frame))
        << "child " << child.frame.minX() << "," << child.frame.minY() << " " << child.frame.width()
        << "x" << child.frame.height() << " outside stack " << node.frame.minX() << ","
        << node.frame.minY() << " " << node.frame.width() << "x" << node.frame.height();
  }
  // Children of a depth stack may overlap and have no sum to check. An empty stack must leave here
  // as well, since its unsigned count minus one would wrap around below.
  if (stack->axis == StackAxis::Depth || node.children.empty()) return;
  const bool horizontal = stack->axis == StackAxis::Horizontal;
  const double spacing = stack->spacing.value_or(kDefaultStackSpacing);
  // There is one gap fewer than there are children: three children with a spacing of 10 start the
  // sum at 20.
  double total = spacing * double(node.children.size() - 1);
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    const Rect& f = node.children[i].frame;
    total += horizontal ? f.width() : f.height();
    if (i > 0) {
      const Rect& before = node.children[i - 1].frame;
      // This only rules out overlap. It is the sum after the loop that catches gaps of the wrong
      // total size.
      EXPECT_GE((horizontal ? f.minX() : f.minY()) + kTolerance,
                horizontal ? before.maxX() : before.maxY());
    }
  }
  EXPECT_NEAR(total, horizontal ? node.frame.width() : node.frame.height(), kTolerance);
}

Tree mark(View root, std::map<std::string, View> marked) {
  return Tree{std::move(root), std::move(marked)};
}

View block(double w, double h) { return View(Color::black()).frame(w, h); }

const std::vector<LayoutCase>& layoutCases() {
  // The table is built once, but each row keeps a function, so its views are made only when the
  // row runs.
  static const std::vector<LayoutCase> cases = {
      {"a rigid child leaves the rest to a flexible one",
       [] {
         // The block takes 50 and the spacing 10, which leaves 140 of the 200 for the colour. The
         // block is centred vertically at (100 − 20) / 2 = 40.
         View a = block(50, 20), b = View(Color::white());
         return mark(HStack(VerticalAlignment::Center, 10, {a, b}), {{"a", a}, {"b", b}});
       },
       {200, 100},
       {{"a", {{0, 40}, {50, 20}}}, {"b", {{60, 0}, {140, 100}}}}},
      {"higher layout priority is served first",
       [] {
         // The second text gets its full 70 first. The 30 left hold four characters, 28 points, so
         // the stack is 98 wide and starts at x = 1.
         View t1 = Text("aaaaaaaaaa"), t2 = Text("bbbbbbbbbb").layoutPriority(1);
         return mark(HStack(VerticalAlignment::Center, 0, {t1, t2}).lineLimit(1),
                     {{"t1", t1}, {"t2", t2}});
       },
       {100, 16},
       {{"t1", {{1, 0}, {28, 16}}}, {"t2", {{29, 0}, {70, 16}}}}},
      {"a spacer takes what the texts leave",
       [] {
         // Two texts of 14 leave 100 − 28 = 72 for the spacer. It has no height, so centring puts
         // it at y = 8.
         View a = Text("ab"), s = Spacer(), c = Text("cd");
         return mark(HStack(VerticalAlignment::Center, 0, {a, s, c}),
                     {{"a", a}, {"s", s}, {"c", c}});
       },
       {100, 16},
       {{"a", {{0, 0}, {14, 16}}}, {"s", {{14, 8}, {72, 0}}}, {"c", {{86, 0}, {14, 16}}}}},
      {"a spacer keeps its minimum length and a text truncates before it",
       [] {
         // With 20 held back the text is offered 40, which fits five characters, 35 points. The
         // spacer then takes the remaining 25, more than its minimum.
         View t = Text("abcdefghij"), s = Spacer(20);
         return mark(HStack(VerticalAlignment::Center, 0, {t, s}).lineLimit(1),
                     {{"t", t}, {"s", s}});
       },
       {60, 16},
       {{"t", {{0, 0}, {35, 16}}}, {"s", {{35, 8}, {25, 0}}}}},
      {"a vertical stack gives a text one line and the colour the rest",
       [] {
         // The text needs 16 and the spacing 4, so the colour gets 80. The text is centred at (50
         // − 14) / 2 = 18.
         View t = Text("ab"), c = View(Color::white());
         return mark(VStack(HorizontalAlignment::Center, 4, {t, c}), {{"t", t}, {"c", c}});
       },
       {50, 100},
       {{"t", {{18, 0}, {14, 16}}}, {"c", {{0, 20}, {50, 80}}}}},
      {"empty and absent views take neither space nor spacing",
       [] {
         View a = block(10, 10), b = block(10, 10);
         // Only two views count here, so there is a single gap: 10 + 10 + 10 = 30, centred in 100
         // at x = 35. A gap for any empty view would widen the stack.
         View stack = HStack(
             VerticalAlignment::Center, 10,
             {a, EmptyView(), If(false, [] { return block(5, 5); }), Group({EmptyView()}), b});
         return mark(stack, {{"stack", stack}, {"a", a}, {"b", b}});
       },
       {100, 10},
       {{"stack", {{35, 0}, {30, 10}}}, {"a", {{35, 0}, {10, 10}}}, {"b", {{55, 0}, {10, 10}}}}},
      {"ForEach children join the stack one by one",
       [] {
         // The stack sees three children, not two: 10 + 20 + 5 plus two gaps of 5 makes 45.
         const std::vector<double> widths{10, 20};
         View stack = HStack(VerticalAlignment::Top, 5,
                             {ForEach(widths, [](double w) { return block(w, w); }), block(5, 5)});
         return mark(stack, {{"stack", stack}});
       },
       {45, 20},
       {{"stack", {{0, 0}, {45, 20}}}}},
      {"a fixed frame is its size whatever the child",
       [] {
         // The text keeps its 42 points and is centred in the 20-point frame, so it starts (20 −
         // 42) / 2 = −11 from the frame's edge at 40, which is 29.
         View t = Text("abcdef");
         View f = t.fixedSize().frame(20, 16);
         return mark(f, {{"f", f}, {"t", t}});
       },
       {100, 16},
       // Frames do not clip: the fixed-size text reaches out of its 20-point frame on both sides.
       {{"f", {{40, 0}, {20, 16}}}, {"t", {{29, 0}, {42, 16}}}}},
      {"a fixed-size child wider than the offer widens its stack, which still holds it",
       [] {
         View t = Text("abcdefghij").fixedSize(), b = block(10, 10);
         View stack = HStack(VerticalAlignment::Center, 0, {t, b});
         return mark(stack.frame(50, 16), {{"stack", stack}, {"t", t}, {"b", b}});
       },
       {50, 16},
       // The stack is as wide as its children, past the offer; the frame centres it, so it is
       // the stack that reaches out of the frame on both sides, never a child out of the stack.
       {{"stack", {{-15, 0}, {80, 16}}}, {"t", {{-15, 0}, {70, 16}}}, {"b", {{55, 3}, {10, 10}}}}},
      {"a narrow fixed frame cuts a one-line text",
       [] {
         // Two characters fit in 20 points, one letter and the ellipsis; at 14 wide they are
         // centred at x = 3.
         View t = Text("abcd");
         return mark(t.lineLimit(1).frame(20, 16), {{"t", t}});
       },
       {20, 16},
       {{"t", {{3, 0}, {14, 16}}}}},
      {"negative padding makes the view smaller than its content",
       [] {
         // The padded size is 40 − 2 × 5 = 30, and the content starts 5 points before it on both
         // axes.
         View content = block(40, 40);
         View padded = content.padding(-5);
         return mark(padded, {{"padded", padded}, {"content", content}});
       },
       {30, 30},
       {{"padded", {{0, 0}, {30, 30}}}, {"content", {{-5, -5}, {40, 40}}}}},
      {"padding on chosen edges only",
       [] {
         View content = block(10, 10);
         View padded = content.padding(Edges::Leading | Edges::Top, 4);
         return mark(padded, {{"padded", padded}, {"content", content}});
       },
       {14, 14},
       {{"padded", {{0, 0}, {14, 14}}}, {"content", {{4, 4}, {10, 10}}}}},
      {"background and overlay are sized by their base",
       [] {
         View t = Text("abc"), back = View(Color::white()), badge = block(4, 4);
         // The background and the overlay get the text's 21 by 16, not the outer frame's 100 by
         // 40, so the badge ends at the text's right edge: 21 − 4 = 17.
         View v = t.background(back).overlay(badge, Alignment::topTrailing);
         return mark(v.frame(100, 40, Alignment::topLeading),
                     {{"t", t}, {"back", back}, {"badge", badge}});
       },
       {100, 40},
       {{"t", {{0, 0}, {21, 16}}}, {"back", {{0, 0}, {21, 16}}}, {"badge", {{17, 0}, {4, 4}}}}},
      {"a geometry reader fills its offer and places its content top-leading",
       [] {
         std::map<std::string, View> marks;
         View reader = GeometryReader([](Size s) { return block(s.width / 2, s.height / 2); });
         return mark(reader, {{"reader", reader}});
       },
       {80, 60},
       {{"reader", {{0, 0}, {80, 60}}}}},
      {"texts of two sizes line up on their first baseline",
       [] {
         // The small text moves down by 12, the distance between the two baselines. Aligning the
         // tops would give 0, the centres 8 and the bottoms 16.
         View big = Text("A").font(Font::system(28)), small = Text("b");
         return mark(HStack(VerticalAlignment::FirstTextBaseline, 0, {big, small})
                         .frame(100, 32, Alignment::topLeading),
                     {{"big", big}, {"small", small}});
       },
       {100, 32},
       {{"big", {{0, 0}, {14, 32}}}, {"small", {{14, 12}, {7, 16}}}}},
      {"a z-stack is as large as its largest child and aligns the others",
       [] {
         View big = block(40, 40), small = block(10, 10);
         return mark(ZStack(Alignment::bottomTrailing, {big, small}),
                     {{"big", big}, {"small", small}});
       },
       {40, 40},
       {{"big", {{0, 0}, {40, 40}}}, {"small", {{30, 30}, {10, 10}}}}},
      {"a text wraps to the width it is offered and stops at its line limit",
       [] {
         // Three characters fit in 21 points, so the text would need three lines but gets two, 32
         // points high. The frame has no maximum height and stays as high as the text, so the
         // canvas centres it at (100 − 32) / 2 = 34.
         View t = Text("ab cd ef");
         return mark(t.lineLimit(2).frame(
                         FlexibleFrame{.maxWidth = 21, .alignment = Alignment::topLeading}),
                     {{"t", t}});
       },
       {21, 100},
       {{"t", {{0, 34}, {21, 32}}}}},
      {"offset moves the drawing, not the layout",
       [] {
         // The mark is on the view inside the offset, whose frame does move, while its neighbour
         // stays at x = 10 as if nothing had shifted.
         View a = block(10, 10), b = block(10, 10);
         return mark(HStack(VerticalAlignment::Center, 0, {a.offset(3, 4), b}),
                     {{"a", a}, {"b", b}});
       },
       {20, 10},
       {{"a", {{3, 4}, {10, 10}}}, {"b", {{10, 0}, {10, 10}}}}},
  };
  return cases;
}

TEST(LayoutTest, FramesMatchKnownAnswers) {
  for (const LayoutCase& row : layoutCases()) {
    SCOPED_TRACE(row.name);
    FixedMetricsMeasurer measurer;
    const Tree tree = row.build();
    const LayoutNode root = layout(tree.root, row.canvas, testEnvironment(), measurer);
    checkStacks(root);
    for (const Expected& expected : row.frames) {
      SCOPED_TRACE(expected.name);
      // A name missing from the marked views makes at() throw, so a misspelt row fails instead of
      // being skipped.
      const LayoutNode* node = find(root, &tree.marked.at(expected.name).node());
      // Stops before the null pointer would be used when a marked view was not laid out.
      ASSERT_NE(node, nullptr);
      expectFrame(node->frame, expected.frame);
    }
  }
}

struct FlexCase {
  const char* name;
  Alignment alignment;
  Point textOrigin;
};

TEST(LayoutTest, FlexibleFrameTakesTheOfferAndAlignsItsChild) {
  // The text leaves 100 − 14 = 86 points across and 50 − 16 = 34 down. Leading and top use none of
  // that, centre uses half (43 and 17), and trailing and bottom use all of it.
  const FlexCase cases[] = {
      {"top leading", Alignment::topLeading, {0, 0}},
      {"top", Alignment::top, {43, 0}},
      {"top trailing", Alignment::topTrailing, {86, 0}},
      {"leading", Alignment::leading, {0, 17}},
      {"center", Alignment::center, {43, 17}},
      {"trailing", Alignment::trailing, {86, 17}},
      {"bottom leading", Alignment::bottomLeading, {0, 34}},
      {"bottom", Alignment::bottom, {43, 34}},
      {"bottom trailing", Alignment::bottomTrailing, {86, 34}},
  };
  for (const FlexCase& row : cases) {
    SCOPED_TRACE(row.name);
    FixedMetricsMeasurer measurer;
    const View text = Text("ab");
    const View framed = text.frame(
        FlexibleFrame{.maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = row.alignment});
    const LayoutNode root = layout(framed, {100, 50}, testEnvironment(), measurer);
    expectFrame(root.frame, {{0, 0}, {100, 50}});
    expectFrame(find(root, &text.node())->frame, {row.textOrigin, {14, 16}});
  }
}

// Asks only for sizes, with no canvas and no placement. A proposal may leave an axis open with
// nullopt, which a canvas size cannot do.
TEST(LayoutTest, FlexibleFrameBoundsAndIdealSize) {
  FixedMetricsMeasurer measurer;
  const auto env = testEnvironment();
  const View text = Text("abcdef");  // 42 wide
  struct Row {
    const char* name;
    FlexibleFrame frame;
    ProposedSize proposal;
    // A height of 32 means the frame's width also reached the text: at 30 points only four of the
    // six characters fit on a line, so it takes two lines. An open width gives the text's own 42,
    // unless an ideal width of 70 is set.
    Size expected;
  } rows[] = {
      {"minimum raises a small child", {.minWidth = 60}, {100, 50}, {60, 16}},
      {"minimum wins over a smaller offer", {.minWidth = 30}, {20, 50}, {30, 32}},
      {"maximum caps the offer", {.maxWidth = 30}, {100, 50}, {30, 32}},
      {"infinite maximum without an offer keeps the ideal",
       {.maxWidth = kInfinity},
       {std::nullopt, 50},
       {42, 16}},
      {"ideal width answers an open offer",
       {.idealWidth = 70, .maxWidth = kInfinity},
       {std::nullopt, 50},
       {70, 16}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Size s = sizeThatFits(text.frame(row.frame), row.proposal, env, measurer);
    EXPECT_NEAR(s.width, row.expected.width, kTolerance);
    EXPECT_NEAR(s.height, row.expected.height, kTolerance);
  }
}

TEST(LayoutTest, FixedSizeOnOneAxisWrapsOnTheOther) {
  FixedMetricsMeasurer measurer;
  const auto env = testEnvironment();
  const View text = Text("ab cd");
  // With only the height fixed, the width of 21 still wraps the text into "ab" and "cd", 14 by 32,
  // past the 5 points of height offered. With the width fixed, the offer of 21 is ignored and all
  // five characters stay on one line.
  EXPECT_EQ(sizeThatFits(text.fixedSize(false, true), {21, 5}, env, measurer), (Size{14, 32}));
  EXPECT_EQ(sizeThatFits(text.fixedSize(true, false), {21, 5}, env, measurer), (Size{35, 16}));
}

TEST(LayoutTest, TextShrinksToItsMinimumScaleThenTruncates) {
  FixedMetricsMeasurer measurer;
  const View text = Text("abcdefghij");  // 70 wide at 14 points
  {
    SCOPED_TRACE("shrinks to fit 50");
    const LayoutNode root =
        layout(text.lineLimit(1).minimumScaleFactor(0.5), {50, 16}, testEnvironment(), measurer);
    const LayoutNode& t = *find(root, &text.node());
    ASSERT_TRUE(t.text);
    EXPECT_FALSE(t.text->truncated);
    EXPECT_EQ(t.text->lines.at(0).text, "abcdefghij");
    EXPECT_LE(t.frame.width(), 50);
    // The lower bound matters as much as the upper: a text shrunk straight to its minimum would
    // fit too, but at only 35 points. The fitting size is 14 × 50 / 70 = 10.
    EXPECT_GT(t.frame.width(), 49.9);
    EXPECT_NEAR(t.text->font.size, 10, 0.02);
  }
  {
    SCOPED_TRACE("truncates at the minimum scale");
    const LayoutNode root =
        layout(text.lineLimit(1).minimumScaleFactor(0.5), {30, 16}, testEnvironment(), measurer);
    const LayoutNode& t = *find(root, &text.node());
    EXPECT_TRUE(t.text->truncated);
    EXPECT_EQ(t.text->lines.at(0).text, "abcdefg\u2026");
    // Half of 14 is 7 points, where a character is 3.5 wide and all ten would need 35. Eight fit
    // in 30, seven letters and the ellipsis, which makes 28.
    EXPECT_DOUBLE_EQ(t.text->font.size, 7);
    EXPECT_DOUBLE_EQ(t.frame.width(), 28);
  }
}

TEST(LayoutTest, StackModifiersReachTheTextsInside) {
  FixedMetricsMeasurer measurer;
  const View inner = Text("abcdefghij");
  const View stack = VStack({inner}).font(Font::system(28)).lineLimit(1);
  // The environment passed in sets no font, so the 28 points can only have come down from the
  // stack. At 14 a character, five fit in 70, so without the inherited line limit the text would
  // wrap instead of being cut.
  const LayoutNode root = layout(stack, {70, 100}, EnvironmentValues(), measurer);
  const LayoutNode& t = *find(root, &inner.node());
  EXPECT_DOUBLE_EQ(t.text->font.size, 28);
  EXPECT_EQ(t.text->lines.size(), 1u);
  EXPECT_TRUE(t.text->truncated);
}

TEST(LayoutTest, SizesAreRememberedSoNestedStacksMeasureOnce) {
  FixedMetricsMeasurer measurer;
  View tree = Text("leaf");
  // Every round wraps the whole tree so far in another stack, so "leaf" ends up eight stacks deep.
  // At three times more per level it alone would be asked 3^8 = 6561 times, well above the limit
  // below.
  for (int depth = 0; depth < 8; ++depth) tree = HStack({tree, Text("x")});
  const auto env = testEnvironment();
  (void)layout(tree, {300, 100}, env, measurer);
  // Without remembering, every level would ask each child three times more than the one above.
  EXPECT_LT(measurer.widthCalls(), 2000);
}

}  // namespace
}  // namespace platform::ui
