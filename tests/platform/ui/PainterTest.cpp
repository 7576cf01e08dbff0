/*
 * Checks what painting makes of a laid-out tree: which operations are listed, in what order, and
 * with which colour, rectangle and flags. The tests build a small view, run it through layout and
 * painting in one helper, and read the operations back by position, so the list's order is part of
 * what they check. Content and container background are separate lists.
 */
#include <gtest/gtest.h>

#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"

namespace platform::ui {
namespace {

// The 14-point font is set last and replaces any default font in the environment passed in.
// Modifiers inside the tree still override it.
DrawList paintTree(const View& root, Size canvas, EnvironmentValues env = EnvironmentValues()) {
  FixedMetricsMeasurer measurer;
  return paint(layout(root, canvas, env.setting<FontKey>(Font::system(14)), measurer));
}

Color fillColor(const DrawOp& op) {
  // `std::get` throws if the operation is no filled shape, so an operation of the wrong kind fails
  // the test instead of giving a colour.
  return std::get<FillShapeOp>(op.op).style.representativeColor();
}

TEST(PainterTest, ForegroundStyleReachesTextsAndShapesWithoutAStyleOfTheirOwn) {
  const Color red = Color::rgb(0xFF0000), blue = Color::rgb(0x0000FF);
  // Children are painted in their order in the stack. The last circle shows that a style of its
  // own wins over the inherited red.
  const DrawList list = paintTree(
      VStack({Text("a"), Fill(Circle()).frame(10, 10), Fill(Circle(), blue).frame(10, 10)})
          .foregroundStyle(red),
      {50, 50});
  ASSERT_EQ(list.content.size(), 3u);
  EXPECT_EQ(std::get<TextLineOp>(list.content[0].op).color, red);
  EXPECT_EQ(fillColor(list.content[1]), red);
  EXPECT_EQ(fillColor(list.content[2]), blue);
}

TEST(PainterTest, PrimaryColourFollowsTheColourScheme) {
  struct Row {
    const char* name;
    widgetkit::ColorScheme scheme;
    Color expected;
  } rows[] = {{"light", widgetkit::ColorScheme::light, Color::black()},
              {"dark", widgetkit::ColorScheme::dark, Color::white()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // No foreground style is set, so the text falls back to the primary colour, which depends on
    // the scheme.
    const DrawList list =
        paintTree(Text("a"), {20, 20}, EnvironmentValues().setting<ColorSchemeKey>(row.scheme));
    ASSERT_EQ(list.content.size(), 1u);
    EXPECT_EQ(std::get<TextLineOp>(list.content[0].op).color, row.expected);
  }
}

TEST(PainterTest, OpacitiesMultiplyDownTheTree) {
  const DrawList list =
      paintTree(View(Color::white().opacity(0.5)).opacity(0.5).opacity(0.8), {10, 10});
  ASSERT_EQ(list.content.size(), 1u);
  // The colour's own opacity counts as well: 0.5 × 0.5 × 0.8 = 0.2.
  EXPECT_DOUBLE_EQ(fillColor(list.content[0]).alpha, 0.2);
}

TEST(PainterTest, BackgroundsDrawBeforeAndOverlaysAfterTheirBase) {
  const Color base = Color::rgb(0x111111), back = Color::rgb(0x222222),
              front = Color::rgb(0x333333);
  const DrawList list =
      paintTree(View(base).frame(10, 10).overlay(View(front)).background(View(back)), {10, 10});
  ASSERT_EQ(list.content.size(), 3u);
  EXPECT_EQ(fillColor(list.content[0]), back);
  EXPECT_EQ(fillColor(list.content[1]), base);
  EXPECT_EQ(fillColor(list.content[2]), front);
}

TEST(PainterTest, StrokeBorderStaysInsideTheFrameAndStrokeIsCentredOnIt) {
  const DrawList list = paintTree(
      HStack(VerticalAlignment::Top, 0,
             {StrokeBorder(Circle(), 2).frame(20, 20), Stroke(Circle(), 2).frame(20, 20)}),
      {40, 20});
  ASSERT_EQ(list.content.size(), 2u);
  EXPECT_EQ(std::get<StrokeShapeOp>(list.content[0].op).rect, (Rect{{1, 1}, {18, 18}}));
  EXPECT_EQ(std::get<StrokeShapeOp>(list.content[1].op).rect, (Rect{{20, 0}, {20, 20}}));
}

TEST(PainterTest, ContainerBackgroundIsItsOwnLayerFillingTheCanvas) {
  const DrawList list = paintTree(Text("a").containerBackground(View(Color::white())), {50, 30});
  ASSERT_EQ(list.background.size(), 1u);
  // The text is far smaller than the canvas, so this rectangle shows that the background follows
  // the canvas and not the view it is attached to.
  EXPECT_EQ(std::get<FillShapeOp>(list.background[0].op).rect, (Rect{{0, 0}, {50, 30}}));
  ASSERT_EQ(list.content.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<TextLineOp>(list.content[0].op));
}

TEST(PainterTest, AccentableMarksEverythingInside) {
  const DrawList list = paintTree(HStack({Text("a").widgetAccentable(), Text("b")}), {50, 20});
  ASSERT_EQ(list.content.size(), 2u);
  EXPECT_TRUE(list.content[0].accentable);
  EXPECT_FALSE(list.content[1].accentable);
}

TEST(PainterTest, LinesLineUpByTheMultilineAlignment) {
  // "abc de" at width 21 breaks into "abc" (21) and "de" (14).
  struct Row {
    const char* name;
    TextAlignment alignment;
    double secondLineX;
  } rows[] = {{"leading", TextAlignment::Leading, 0},
              {"center", TextAlignment::Center, 3.5},
              {"trailing", TextAlignment::Trailing, 7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DrawList list =
        paintTree(Text("abc de").multilineTextAlignment(row.alignment).frame(21, 32), {21, 32});
    ASSERT_EQ(list.content.size(), 2u);
    const auto& second = std::get<TextLineOp>(list.content[1].op);
    EXPECT_EQ(second.text, "de");
    EXPECT_DOUBLE_EQ(second.origin.x, row.secondLineX);
    EXPECT_DOUBLE_EQ(second.origin.y, 16);
  }
}

TEST(PainterTest, MotionTraitsAndUnknownSymbolsDrawNothing) {
  // The symbol name is unknown and the motion modifiers only wrap the text, so the text's line is
  // the single operation left.
  const DrawList list = paintTree(
      HStack({SystemImage("no.such.symbol"), Text("a")
                                                 .transition(Transition::Opacity)
                                                 .contentTransition(ContentTransition::NumericText)
                                                 .animation(Animation{}, 3)}),
      {50, 20});
  ASSERT_EQ(list.content.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<TextLineOp>(list.content[0].op));
}

}  // namespace
}  // namespace platform::ui
