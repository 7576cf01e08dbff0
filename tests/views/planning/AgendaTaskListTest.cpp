/*
 * Checks the agenda's list of to-dos from row measurement to tap targets. agendaRowHeight measures
 * a row from its text, fittingRowCount decides how many heights fit, and the list shows just those
 * rows; the tests take these steps in that order. The last ones cover the text for an empty day
 * and the two targets of a row, its link and its check toggle. Positions are exact because a fixed
 * measurer and a UTC calendar are used throughout.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/UtcDate.h"
#include "views/planning/AgendaRow.h"
#include "views/planning/AgendaTaskList.h"

namespace orvel {
namespace {

using namespace platform::ui;
using Item = OrvelWidgetSnapshot::AgendaItem;

const platform::foundation::Calendar kUtc("UTC", "en_US");

// At the default 90 minutes the time text runs from 09:00 to 10:30, the 11 code points the height
// cases count on.
Item timedItem(char digit, std::int64_t minutes = 90) {
  return Item{.id = test_support::uuidOfDigit(digit),
              .title = std::string("Task ") + digit,
              .scheduledAt = test_support::utcDate("2026-03-05T09:00:00Z"),
              .durationMinutes = minutes};
}

// Drops the duration along with setting the flag; the scheduled moment stays.
Item allDayItem(char digit) {
  Item item = timedItem(digit);
  item.isAllDay = true;
  item.durationMinutes = std::nullopt;
  return item;
}

// With the fixed measurer a line is 16/14 of the font size high and every code point 7/14 of it
// wide, so "09:00–10:30" (11 code points) at 22 points is 121 wide and 25.14 high.
TEST(AgendaTaskListTest, RowHeightsFollowTheFittingRule) {
  const FixedMetricsMeasurer measurer;
  struct Row {
    const char* name;
    Item item;
    double titleSize;
    // Size of the time text. At 11 points its line rounds up to 13, and 16 + 13 + 6 = 35 lies
    // below the minimum of 44; at 22 points the line rounds up to 26 and the row outgrows it.
    double timeSize;
    // The whole row, including the 44-point check control. A width of 44 + 70 leaves 70 for a text
    // of 121, so it takes two lines: 50.29 rounds up to 51, and 16 + 51 + 6 = 73.
    double width;
    // At a width of 10 nothing is left beside the control, and the text breaks after each code
    // point. Eleven lines round up to 277, which makes the row 299 high.
    double expected;
  } rows[] = {
      {"an all-day item with a small title is 22 high", allDayItem('1'), 14, 11, 300, 22},
      {"an all-day item with a large title: line + 2", allDayItem('1'), 28, 11, 300, 34},
      {"a timed item is never lower than 44", timedItem('1'), 14, 11, 300, 44},
      {"a large time text on one line: 16 + 26 + 6", timedItem('1'), 14, 22, 300, 48},
      {"the same time text wrapped onto two lines adds a line", timedItem('1'), 14, 22, 44 + 70,
       73},
      {"a width below the check control still measures one column", timedItem('1'), 14, 22, 10,
       16 + 6 + std::ceil(11 * 16 * 22 / 14.0)},
      {"a width that is no number measures unwrapped", timedItem('1'), 14, 22,
       std::numeric_limits<double>::quiet_NaN(), 48},
      {"a title size that is no number gives the timed minimum", timedItem('1'),
       std::numeric_limits<double>::quiet_NaN(), 11, 300, 44},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(agendaRowHeight(row.item, row.titleSize, row.timeSize, row.width, measurer, kUtc),
              row.expected);
  }
}

TEST(AgendaTaskListTest, RowsFitWhileTheirRunningTotalStaysWithinTheHeight) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char* name;
    // The count stops at the first row that goes over: with 44, 60 and 22 at 100 the total reaches
    // 104 at the second, and the third stays hidden although 44 + 22 would fit. This keeps the
    // shown rows a prefix of the list.
    std::vector<double> heights;
    double height;
    std::size_t expected;
  } rows[] = {
      {"two of three rows of 44 at 100", {44, 44, 44}, 100, 2},
      {"all three at 132: equality fits", {44, 44, 44}, 132, 3},
      {"a row that does not fit hides the rows after it", {44, 60, 22}, 100, 1},
      {"a negative height shows no row", {22}, -1, 0},
      {"a height that is no number shows no row", {22}, nan, 0},
      {"no rows", {}, 500, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fittingRowCount(row.heights, row.height), row.expected);
  }
}

struct LaidOut {
  LayoutNode root;
  std::vector<TapTarget> targets;
};

LaidOut laidOut(const View& view, Size size) {
  const FixedMetricsMeasurer measurer;
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  LayoutNode root = layout(view, size, env, measurer);
  // Collected before the root is moved into the result.
  std::vector<TapTarget> targets = tapTargets(root);
  return {std::move(root), std::move(targets)};
}

TEST(AgendaTaskListTest, ShowsOnlyTheRowsThatFitEachAsHighAsMeasured) {
  // Three timed rows of 44 need 132 points. In a height of 100 two of them fit, with 88.
  const AgendaTaskList list{.items = {timedItem('1'), timedItem('2'), timedItem('3')}};
  const LaidOut shown = laidOut(list.body(), {200, 100});
  const std::string texts = test_support::textsOf(shown.root);
  EXPECT_NE(texts.find("Task 1"), std::string::npos);
  EXPECT_NE(texts.find("Task 2"), std::string::npos);
  EXPECT_EQ(texts.find("Task 3"), std::string::npos);
  ASSERT_EQ(shown.targets.size(), 4u);  // a check toggle and a task link per row
  for (const TapTarget& target : shown.targets) {
    // A target as high as its row shows that the list draws rows at the measured height and does
    // not stretch them into the 12 points left over.
    EXPECT_EQ(target.frame.size.height, 44);
    EXPECT_LE(target.frame.maxY(), 100);
  }
}

TEST(AgendaTaskListTest, TheEmptyDayTextDependsOnTheDayNotOnTheList) {
  struct Row {
    const char* name;
    bool isEmptyDay;
    bool showsText;
  } rows[] = {{"a day without to-dos", true, true},
              {"a day whose to-dos are all done and hidden", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The list is empty in both rows, so only the flag can make the difference.
    const AgendaTaskList list{.items = {}, .isEmptyDay = row.isEmptyDay};
    const std::string texts = test_support::textsOf(laidOut(list.body(), {200, 100}).root);
    EXPECT_EQ(texts == "No events today", row.showsText) << texts;
    // When the text is not due, nothing else may be drawn in its place.
    EXPECT_EQ(texts.empty(), !row.showsText);
  }
}

TEST(AgendaTaskListTest, ARowLinksToTheSourceTaskAndTogglesItsOwnId) {
  Item occurrence = timedItem('1');
  occurrence.isDone = true;
  // The occurrence, its series and its source task have three different ids, so using the wrong
  // one shows up in the link or the intent.
  occurrence.occurrence =
      OrvelWidgetSnapshot::RecurringOccurrence{.seriesID = test_support::uuidOfDigit('5'),
                                               .date = occurrence.scheduledAt,
                                               .sourceTaskID = test_support::uuidOfDigit('7')};
  struct Row {
    const char* name;
    Item item;
    std::string link;
  } rows[] = {
      {"an occurrence opens its source task", occurrence,
       "orvel://task?id=" + test_support::uuidOfDigit('7').uuidString()},
      {"a plain to-do opens itself", timedItem('2'),
       "orvel://task?id=" + test_support::uuidOfDigit('2').uuidString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row does not measure itself here; the height is given, and matches the 44 it is laid out
    // in.
    const AgendaRow agendaRow{.item = row.item, .height = 44};
    const LaidOut shown = laidOut(agendaRow.body(), {300, 44});
    ASSERT_EQ(shown.targets.size(), 2u);
    // The link comes first in the list of targets although the toggle lies to its left.
    const TapTarget& link = shown.targets[0];
    const TapTarget& toggle = shown.targets[1];
    EXPECT_EQ(link.kind, TapTarget::Kind::Link);
    EXPECT_EQ(link.url, row.link);
    // The link takes the whole row right of the 44-point check control.
    EXPECT_EQ(link.frame.origin.x, 44);
    EXPECT_EQ(link.frame.size.width, 256);
    ASSERT_EQ(toggle.kind, TapTarget::Kind::Toggle);
    EXPECT_EQ(toggle.frame.size.width, 44);
    EXPECT_EQ(toggle.isOn, row.item.isDone);
    ASSERT_TRUE(toggle.intent);
    const auto* intent = toggle.intent->as<ToggleWidgetTaskIntent>();
    // The cast gives null for an intent of another type, and the fields below are read through
    // this pointer.
    ASSERT_NE(intent, nullptr);
    // Unlike the link, the toggle names the occurrence itself, so ticking it does not address the
    // source task.
    EXPECT_EQ(intent->taskID, row.item.id.uuidString());
    // The intent carries the state to reach, not the present one: a done row sends false.
    EXPECT_EQ(intent->isDone, !row.item.isDone);
  }
}

}  // namespace
}  // namespace orvel
