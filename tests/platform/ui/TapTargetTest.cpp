/*
 * Lays out small views with fixed text metrics, collects their tap targets and checks which target
 * a point reaches. targetsOf runs the whole path, from layout with a 14-point font to tapTargets.
 * The tests then read the list or pass it to hitTest. The list is ordered topmost first, so
 * indexes run opposite to drawing order.
 */
#include <string>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"
#include "platform/ui/TapTarget.h"

namespace platform::ui {
namespace {

using test_support::NamedIntent;

std::vector<TapTarget> targetsOf(const View& root, Size canvas) {
  FixedMetricsMeasurer measurer;
  return tapTargets(
      layout(root, canvas, EnvironmentValues().setting<FontKey>(Font::system(14)), measurer));
}

View box(double w, double h) { return View(Color::black()).frame(w, h); }

TEST(TapTargetTest, ControlsComeOutWithWhatTheyRun) {
  // Zero spacing and three boxes 10 wide fill the canvas of 30 exactly: link at x 0 to 10, button
  // at 10 to 20, toggle at 20 to 30.
  const auto targets = targetsOf(
      HStack(VerticalAlignment::Top, 0,
             {Link("orvel://task?id=1", box(10, 10)), Button(NamedIntent{"log water"}, box(10, 10)),
              Toggle(true, NamedIntent{"undo"}, box(10, 10))}),
      {30, 10});
  ASSERT_EQ(targets.size(), 3u);
  // Topmost first: later siblings draw over earlier ones.
  EXPECT_EQ(targets[0].kind, TapTarget::Kind::Toggle);
  EXPECT_TRUE(targets[0].isOn);
  // An assertion, because the next line dereferences the intent.
  ASSERT_TRUE(targets[0].intent);
  EXPECT_EQ(targets[0].intent->as<NamedIntent>()->name, "undo");
  EXPECT_EQ(targets[1].kind, TapTarget::Kind::Button);
  ASSERT_TRUE(targets[1].intent);
  EXPECT_EQ(targets[1].intent->as<NamedIntent>()->name, "log water");
  EXPECT_EQ(targets[2].kind, TapTarget::Kind::Link);
  EXPECT_EQ(targets[2].url, "orvel://task?id=1");
  EXPECT_EQ(targets[2].frame, (Rect{{0, 0}, {10, 10}}));
}

TEST(TapTargetTest, HitTestingFindsTheTopmostAndFallsBackToTheWidgetUrl) {
  // The stack centres the small box, so it covers 15 to 25 on both axes of the 40 by 40 canvas.
  // The point {45, 45} lies outside the canvas itself and still gets the widget URL.
  const View root = ZStack({Link("orvel://under", box(40, 40)), Link("orvel://over", box(10, 10))})
                        .widgetURL("orvel://ledger");
  const auto targets = targetsOf(root, {40, 40});
  struct Row {
    const char* name;
    Point point;
    std::string url;
  } rows[] = {{"the small link lies on top", {20, 20}, "orvel://over"},
              {"the large link around it", {2, 2}, "orvel://under"},
              {"outside both: the widget URL", {45, 45}, "orvel://ledger"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto hit = hitTest(targets, row.point);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->url, row.url);
  }
  // The fallback comes after the links, so a search from the front reaches it last.
  EXPECT_EQ(targets.back().kind, TapTarget::Kind::WidgetUrl);
}

TEST(TapTargetTest, ContentShapeAndHitTestingSwitchesAreRespected) {
  // The circle is set on the label inside the link, yet it decides where the link is hit. Its
  // centre is (10, 10) and its radius 10, so (1, 1), about 12.7 away, misses.
  const View round = Link("orvel://round", box(20, 20).contentShape(Circle()));
  const View off = Link("orvel://off", box(20, 20)).allowsHitTesting(false);
  const auto targets = targetsOf(HStack(VerticalAlignment::Top, 0, {round, off}), {40, 20});
  // The link with hit testing off yields no target at all, rather than one that never matches.
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_TRUE(hitTest(targets, {10, 10}));
  EXPECT_FALSE(hitTest(targets, {1, 1})) << "a corner lies outside the circle";
  EXPECT_FALSE(hitTest(targets, {30, 10})) << "hit testing is off there";
}

TEST(TapTargetTest, AControlWithoutAContentShapeIsHitOnItsWholeFrame) {
  // The single glyph is 7 wide and sits at x 37 to 44, so the point (1, 1) below is empty space
  // inside the frame.
  const auto targets =
      targetsOf(Link("orvel://row", Text("a").frame(44, 30, Alignment::trailing)), {44, 30});
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].frame, (Rect{{0, 0}, {44, 30}}));
  EXPECT_TRUE(hitTest(targets, {1, 1}));
}

TEST(TapTargetTest, AToggleStyleDrawsTheMarkForTheStateAndNotTheLabel) {
  // The style ignores the label in its configuration, so the measured width tells which of the two
  // was laid out.
  const ToggleStyle check = [](const ToggleConfiguration& c) {
    return Text(c.isOn ? "on" : "off").contentShape(Rectangle());
  };
  FixedMetricsMeasurer measurer;
  const View toggle = Toggle(true, NamedIntent{"check"}, Text("label")).toggleStyle(check);
  const LayoutNode root =
      layout(toggle, {100, 20}, EnvironmentValues().setting<FontKey>(Font::system(14)), measurer);
  EXPECT_EQ(root.frame.width(), 14) << "the mark \"on\" is 14 wide; the label would be 35";
  const auto targets = tapTargets(root);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].kind, TapTarget::Kind::Toggle);
}

}  // namespace
}  // namespace platform::ui
