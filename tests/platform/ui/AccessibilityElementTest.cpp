/*
 * Lays out small views with a fixed-metrics measurer and checks the accessibility tree derived
 * from the result. Views go through treeOf, and the tests then compare roles, labels, values and
 * frames of the root's children. The root itself stands for the whole canvas, so a view that
 * yields no element leaves it without children.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"

namespace platform::ui {
namespace {

using Role = AccessibilityElement::Role;

AccessibilityElement treeOf(const View& root, Size canvas = {200, 100}) {
  FixedMetricsMeasurer measurer;
  return accessibilityTree(
      layout(root, canvas, EnvironmentValues().setting<FontKey>(Font::system(14)), measurer));
}

TEST(AccessibilityElementTest, TextsAndControlsInReadingOrder) {
  // The canvas is 70 points wide, room for about 10 characters at 7 points each, so the title of
  // 24 characters is sure to be cut on screen.
  const auto tree = treeOf(VStack({Text("A long title that is cut").lineLimit(1),
                                   Link("orvel://task", HStack({Text("Buy milk"), Text("9:00")})),
                                   Toggle(false, test_support::NamedIntent{}, EmptyView())
                                       .accessibilityLabel("Mark Buy milk complete")}),
                           {70, 100});
  ASSERT_EQ(tree.children.size(), 3u);
  EXPECT_EQ(tree.children[0].role, Role::StaticText);
  EXPECT_EQ(tree.children[0].label, "A long title that is cut")
      << "the whole text, not the cut one";
  EXPECT_EQ(tree.children[1].role, Role::Link);
  EXPECT_EQ(tree.children[1].label, "Buy milk, 9:00");
  EXPECT_EQ(tree.children[2].role, Role::Toggle);
  EXPECT_EQ(tree.children[2].label, "Mark Buy milk complete");
  EXPECT_FALSE(tree.children[2].isOn);
}

TEST(AccessibilityElementTest, ModifiersShapeTheElements) {
  struct Row {
    const char* name;
    View view;
    AccessibilityElement expected;
  };
  // At font size 14 the two characters of "ab" take 14 by 16 points, which is also the canvas, so
  // text rows start at the origin.
  const Rect frame{{0, 0}, {14, 16}};
  // The symbol is 14 points high and centred in a canvas of 16, so its frame starts at y = (16 -
  // 14) / 2 = 1.
  const Row rows[] = {
      {"hidden leaves the subtree out", Text("ab").accessibilityHidden(), {}},
      {"a label replaces a single element's",
       Text("ab").accessibilityLabel("Label").accessibilityValue("3"),
       {.role = Role::StaticText, .label = "Label", .value = "3", .frame = frame}},
      {"a label on a symbol makes an image element",
       SystemImage("repeat").accessibilityLabel("Repeating to-do"),
       {.role = Role::Image, .label = "Repeating to-do", .frame = {{0, 1}, {14, 14}}}},
      {"selected is a trait of the element",
       Text("ab").accessibilitySelected(),
       {.role = Role::StaticText, .label = "ab", .isSelected = true, .frame = frame}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto tree =
        treeOf(row.view.frame(FlexibleFrame{.alignment = Alignment::topLeading}), {14, 16});
    // An empty label marks a row that expects no element at all.
    if (row.expected.label.empty()) {
      EXPECT_TRUE(tree.children.empty());
      continue;
    }
    ASSERT_EQ(tree.children.size(), 1u);
    // The whole element is compared, so a field that the row leaves out must still have its
    // default value.
    EXPECT_EQ(tree.children[0], row.expected);
  }
}

TEST(AccessibilityElementTest, CombineSpeaksChildrenAsOneAndContainKeepsThem) {
  // The same stack is used for all three behaviours: Combine joins the labels with commas, Contain
  // keeps the three elements under a container, and Ignore drops them, so that the label has to
  // come from the modifier.
  const View counts = HStack({Text("Overdue 2"), Text("\u00b7"), Text("Completed 3")});
  const auto combined = treeOf(counts.accessibilityElement(AccessibilityChildBehavior::Combine));
  ASSERT_EQ(combined.children.size(), 1u);
  EXPECT_EQ(combined.children[0].label, "Overdue 2, \u00b7, Completed 3");
  const auto contained = treeOf(counts.accessibilityElement(AccessibilityChildBehavior::Contain));
  ASSERT_EQ(contained.children.size(), 1u);
  EXPECT_EQ(contained.children[0].role, Role::Container);
  EXPECT_EQ(contained.children[0].children.size(), 3u);
  const auto ignored = treeOf(
      counts.accessibilityElement(AccessibilityChildBehavior::Ignore).accessibilityLabel("Counts"));
  ASSERT_EQ(ignored.children.size(), 1u);
  EXPECT_EQ(ignored.children[0].label, "Counts");
}

}  // namespace
}  // namespace platform::ui
