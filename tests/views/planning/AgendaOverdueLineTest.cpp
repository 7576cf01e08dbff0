/*
 * Checks the overdue line of the agenda, which shows one or two to-dos as chips and otherwise
 * falls back to bars. The first tests pin down the numbers behind that choice, chip width and line
 * height. The others lay the line out and look at what a tap opens and what is read aloud.
 */
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "views/planning/AgendaOverdueLine.h"

namespace orvel {
namespace {

using namespace platform::ui;
using Item = OrvelWidgetSnapshot::AgendaItem;

TEST(AgendaOverdueLineTest, ChipsWhileEachGetsAtLeast24PointsElseBars) {
  struct Row {
    const char* name;
    std::size_t count;
    double width;
    // No value stands for bars. Two chips share what a gap of 5 points leaves: (53 - 5) / 2 = 24
    // is just enough, (50 - 5) / 2 = 22.5 is not.
    std::optional<double> chipWidth;
  } rows[] = {
      {"one item in 100 points: one chip 100 wide", 1, 100, 100},
      {"two items in 53 points: 24 each", 2, 53, 24},
      {"two items in 50 points: 22.5 is too narrow", 2, 50, std::nullopt},
      {"three items always show bars", 3, 1000, std::nullopt},
      {"no items show bars", 0, 1000, std::nullopt},
      {"a width that is no number shows bars", 1, std::numeric_limits<double>::quiet_NaN(),
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(overdueChipWidth(row.count, row.width), row.chipWidth);
  }
}

TEST(AgendaOverdueLineTest, TheLineIsNeverLowerThan22Points) {
  const FixedMetricsMeasurer measurer;
  EXPECT_EQ(overdueLineHeight(10, measurer), 22);  // ceil(11.43) + 2 = 14
  EXPECT_EQ(overdueLineHeight(28, measurer), 34);  // 32 + 2
}

Item overdueItem(char digit, bool isDone = false) {
  return Item{.id = test_support::uuidOfDigit(digit),
              .title = std::string("Late ") + digit,
              .isDone = isDone};
}

struct LaidOut {
  std::vector<TapTarget> targets;
  AccessibilityElement accessibility;
};

// Takes tap targets and accessibility from one layout, so both describe the same picture.
LaidOut laidOut(const AgendaOverdueLine& line, Size size) {
  const FixedMetricsMeasurer measurer;
  const LayoutNode root = layout(line.body(), size, EnvironmentValues(), measurer);
  return {tapTargets(root), accessibilityTree(root)};
}

TEST(AgendaOverdueLineTest, AChipOpensItsToDo) {
  const LaidOut shown = laidOut(AgendaOverdueLine{.items = {overdueItem('1')}}, {100, 22});
  ASSERT_EQ(shown.targets.size(), 1u);
  // A chip links to the single to-do it shows, by its id.
  EXPECT_EQ(shown.targets[0].url, "orvel://task?id=" + test_support::uuidOfDigit('1').uuidString());
  EXPECT_EQ(shown.targets[0].frame, (Rect{{0, 0}, {100, 22}}));
}

TEST(AgendaOverdueLineTest, BarsOpenTheLedgerAndCountOnlyOpenToDos) {
  // Six overdue to-dos, one of them ticked a moment ago and still lingering.
  AgendaOverdueLine line;
  // Only the third item is done, so six items leave five to count.
  for (char digit : std::string("123456")) line.items.push_back(overdueItem(digit, digit == '3'));
  const LaidOut shown = laidOut(line, {200, 22});
  // The bars form one target across the whole line, not one for each to-do.
  ASSERT_EQ(shown.targets.size(), 1u);
  EXPECT_EQ(shown.targets[0].url, "orvel://ledger");
  EXPECT_EQ(shown.targets[0].frame.size.width, 200);
  ASSERT_EQ(shown.accessibility.children.size(), 1u);
  EXPECT_EQ(shown.accessibility.children[0].label, "Overdue 5");
}

}  // namespace
}  // namespace orvel
