/*
 * Checks how environment values are stored, overridden for a subtree and read while views are laid
 * out. Most tests lay out a small view with a fixed-metrics measurer, find the resulting text with
 * findText and read its content or font to see which values reached it. The last test looks at the
 * view's node directly, since motion is recorded there and needs no layout.
 */
#include <gtest/gtest.h>

#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// The type itself is the key: it names the value's type and supplies the default, and nothing has
// to be registered before it is read.
struct AccentNameKey {
  using Value = std::string;
  static Value defaultValue() { return "blue"; }
};

// Searches depth first, a node before its children, and returns the first node with text or null.
// The pointer leads into the given tree, so that tree must outlive it.
const LayoutNode* findText(const LayoutNode& node) {
  if (node.text) return &node;
  for (const LayoutNode& child : node.children) {
    if (const LayoutNode* found = findText(child)) return found;
  }
  return nullptr;
}

TEST(EnvironmentTest, KeysReadTheirDefaultUntilSetAndCopiesStayApart) {
  EnvironmentValues base;
  EXPECT_EQ(base.get<AccentNameKey>(), "blue");
  EXPECT_FALSE(base.get<ReduceMotionKey>());
  EXPECT_EQ(base.get<ColorSchemeKey>(), widgetkit::ColorScheme::light);
  // setting returns a changed copy, which is why calls can be chained and why base still reads
  // "blue" below.
  const EnvironmentValues changed =
      base.setting<AccentNameKey>("coral").setting<ReduceMotionKey>(true);
  EXPECT_EQ(changed.get<AccentNameKey>(), "coral");
  EXPECT_TRUE(changed.get<ReduceMotionKey>());
  EXPECT_EQ(base.get<AccentNameKey>(), "blue");
  EXPECT_EQ(changed.get<CalendarKey>().timeZoneId(), "UTC");
}

TEST(EnvironmentTest, OverridesReachOnlyTheirSubtreeAndReadersRebuildFromThem) {
  FixedMetricsMeasurer measurer;
  const auto reader = [](const EnvironmentValues& env) { return Text(env.get<AccentNameKey>()); };
  // Both views share one reader and differ only in the override, so "blue" in the second shows
  // that nothing leaks to a sibling.
  const View inside = EnvironmentReader(reader).environment<AccentNameKey>("coral");
  const View outside = EnvironmentReader(reader);
  const LayoutNode root =
      layout(HStack({inside, outside}), {200, 50}, EnvironmentValues(), measurer);
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(findText(root.children[0])->text->lines.at(0).text, "coral");
  EXPECT_EQ(findText(root.children[1])->text->lines.at(0).text, "blue");
}

TEST(EnvironmentTest, AnOverrideMeasuredAgainGivesTheSameEnvironmentSoReadersBelowRunOnce) {
  FixedMetricsMeasurer measurer;
  int runs = 0;
  const auto reader = [&runs](const EnvironmentValues& env) {
    ++runs;
    return Text(env.get<AccentNameKey>());
  };
  // The stack measures each child at several proposals, through two overrides each time.
  const View child = EnvironmentReader(reader)
                         .environment<AccentNameKey>("coral")
                         .environment<ReduceMotionKey>(true)
                         .frame(FlexibleFrame{.maxWidth = kInfinity});
  const LayoutNode root =
      layout(HStack({child, Text("fixed"), Spacer()}), {200, 50}, EnvironmentValues(), measurer);
  EXPECT_EQ(findText(root.children.at(0))->text->lines.at(0).text, "coral");
  // A single run means the reader's result was reused for all proposals. If passing through the
  // overrides gave an environment that compared as different, the reader would run again on each
  // measurement.
  EXPECT_EQ(runs, 1);
}

TEST(EnvironmentTest, ReadersMeasureWithTheMeasurerOfTheLayout) {
  FixedMetricsMeasurer measurer;
  const View rows = GeometryReader([](Size size) {
    // size is captured by value because the inner closure is returned inside a view and outlives
    // this call.
    return EnvironmentReader([size](const EnvironmentValues& env) {
      // The test sets no measurer in the environment it passes in, so a non-null one here must
      // have been put there by layout.
      const TextMeasurer* m = env.get<TextMeasurerKey>();
      const double line = m ? m->metrics(Font::system(14)).lineHeight() : 0;
      // The guard keeps a zero line height from producing infinity, whose conversion to int is
      // undefined. With a line of 16 points, 50 / 16 is cut down to 3.
      const int fitting = line > 0 ? int(size.height / line) : 0;
      return Text(std::to_string(fitting) + " rows");
    });
  });
  const LayoutNode root = layout(rows, {100, 50}, EnvironmentValues(), measurer);
  EXPECT_EQ(findText(root)->text->lines.at(0).text, "3 rows");
}

TEST(EnvironmentTest, ScaledMetricsAndTextStyleFontsFollowTheTextSize) {
  const ScaledMetric countSize{.base = 11, .relativeTo = TextStyle::Caption};
  EXPECT_DOUBLE_EQ(countSize.value(DynamicTypeSize::Large), 11)
      << "equal to its base at the default size";
  // Only the direction of scaling is pinned here, so the exact factors can change without breaking
  // the test.
  EXPECT_GT(countSize.value(DynamicTypeSize::XxxLarge), 11);
  EXPECT_LT(countSize.value(DynamicTypeSize::XSmall), 11);

  FixedMetricsMeasurer measurer;
  // Lays out one letter at the given text size and reads back the font size that the layout
  // settled on.
  const auto fontAt = [&](const Font& font, DynamicTypeSize size) {
    const LayoutNode root = layout(Text("a").font(font), {100, 100},
                                   EnvironmentValues().setting<DynamicTypeSizeKey>(size), measurer);
    return findText(root)->text->font.size;
  };
  EXPECT_DOUBLE_EQ(fontAt(Font::system(TextStyle::Body), DynamicTypeSize::Large),
                   baseSize(TextStyle::Body));
  EXPECT_GT(fontAt(Font::system(TextStyle::Body), DynamicTypeSize::XxLarge),
            baseSize(TextStyle::Body));
  EXPECT_DOUBLE_EQ(fontAt(Font::system(14), DynamicTypeSize::XxLarge), 14)
      << "a fixed size stays fixed";
}

TEST(EnvironmentTest, ASymbolTakesItsSizeFromTheFontAround) {
  FixedMetricsMeasurer measurer;
  // The font is set on the stack and not on the image, so the symbol has to inherit it: 20 points
  // give a square of 20.
  const Size s = sizeThatFits(HStack({SystemImage("plus")}).font(Font::system(20)), {},
                              EnvironmentValues(), measurer);
  EXPECT_EQ(s, (Size{20, 20}));
}

TEST(EnvironmentTest, MotionIsRecordedOnTheTree) {
  const View counts =
      Text("Completed 3")
          .contentTransition(ContentTransition::NumericText)
          .animation(Animation{.curve = Animation::Curve::EaseInOut, .duration = 0.28}, 3);
  // Both modifiers are expected in the one outermost TraitsNode. std::get throws if the outer node
  // is of another kind.
  const auto& traits = std::get<TraitsNode>(counts.node().kind);
  EXPECT_EQ(traits.contentTransition, ContentTransition::NumericText);
  // The animation is an optional inside an optional: the outer one tells whether the modifier was
  // used, the inner one whether it names an animation. Passing nullopt below therefore fills the
  // outer and leaves the inner empty.
  ASSERT_TRUE(traits.animation && *traits.animation);
  EXPECT_DOUBLE_EQ((*traits.animation)->duration, 0.28);
  EXPECT_EQ(traits.animationValue, 3);
  const View still = Text("Completed 3").animation(std::nullopt, 3);
  EXPECT_FALSE(*std::get<TraitsNode>(still.node().kind).animation)
      << "reduce motion: keyed on the value, no animation";
}

}  // namespace
}  // namespace platform::ui
