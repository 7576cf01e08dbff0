/*
 * Checks the checklist widget from its sizing rules up to its laid-out content. The first tests
 * call the pure steps in turn: line heights for a family and a height, the lines that fit, and the
 * count of steps left out. Further tests cover which to-dos and steps are listed and what the
 * title and the new-task link say. The last ones lay out the whole widget and look for words, tap
 * targets, overflow and collisions. Entries are built from small snapshots whose ids and titles
 * come from the same digit, so expected texts are easy to trace.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChecklistTestSupport.h"
#include "PlanningTestSupport.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/PinnedTextService.h"
#include "tests/support/UtcDate.h"
#include "views/planning/ChecklistWidgetView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Date;
using platform::widgetkit::WidgetFamily;
using Item = OrvelWidgetSnapshot::ChecklistItem;
using Step = OrvelWidgetSnapshot::ChecklistStep;

const platform::foundation::Calendar kUtc("UTC", "en_US");
// Entries carry this date unless a test replaces it, as the lingering test does to move around the
// moment of a tick.
const Date kNow = test_support::utcDate("2026-03-05T10:00:00Z");

// The digit sets both the id and the title, so "Step a" in a layout and the id made of a's name
// the same step.
Step openStep(char digit) {
  return Step{.id = test_support::uuidOfDigit(digit),
              .title = std::string("Step ") + digit,
              .ticksInPlace = true};
}

// A done to-do made here has no widget completion time, so it does not linger; a test that wants
// lingering sets that time itself.
Item todo(char digit, bool isDone = false) {
  return Item{.id = test_support::uuidOfDigit(digit),
              .title = std::string("To-do ") + digit,
              .isDone = isDone};
}

// A to-do with five open steps that the widget lists.
Item todoWithSteps(char digit) {
  Item item = todo(digit);
  item.steps =
      std::vector<Step>{openStep('a'), openStep('b'), openStep('c'), openStep('d'), openStep('e')};
  return item;
}

// The snapshot is frozen behind a pointer to const, so tests fill in the items first and
// afterwards change only the entry's own switches and date.
OrvelWidgetEntry entryWith(std::vector<Item> items) {
  OrvelWidgetSnapshot snapshot;
  snapshot.checklistTitle = "Today";
  snapshot.checklist = std::move(items);
  return OrvelWidgetEntry{.date = kNow,
                          .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
}

std::vector<std::string> titlesOf(const std::vector<Item>& items) {
  std::vector<std::string> titles;
  for (const Item& item : items) titles.push_back(item.title);
  return titles;
}

// The height is shared only while it is short: 60 points for three to-dos give rows of 20, and
// 92.5 for four give 23.125, but 134 for four still gives 24 and not 33.5. Step lines follow the
// row, with 0.8 * 23.125 = 18.5 rounded to 19. The 60-point case expects 17 where 0.8 * 20 would
// be 16, so that factor is not the only bound. Without a usable height no to-do fits, yet the line
// heights keep their usual values.
TEST(ChecklistWidgetViewTest, LineHeightsShareTheListAmongTheToDosThatFit) {
  struct Row {
    const char* name;
    WidgetFamily family;
    double height;
    double taskLine;
    double stepLine;
    ChecklistLineMetrics expected;
  } rows[] = {
      {"medium: four to-dos at most, rows never lower than 24",
       WidgetFamily::systemMedium,
       134,
       18,
       15,
       {.height = 134, .maxTasks = 4, .rowHeight = 24, .stepHeight = 19}},
      {"large: as many to-dos as the height holds",
       WidgetFamily::systemLarge,
       302,
       18,
       15,
       {.height = 302, .maxTasks = 12, .rowHeight = 24, .stepHeight = 19}},
      {"a short list shrinks the rows to share its height",
       WidgetFamily::systemMedium,
       60,
       18,
       15,
       {.height = 60, .maxTasks = 3, .rowHeight = 20, .stepHeight = 17}},
      {"step lines are 0.8 of a row, halves rounded up",
       WidgetFamily::systemSmall,
       92.5,
       18,
       10,
       {.height = 92.5, .maxTasks = 4, .rowHeight = 23.125, .stepHeight = 19}},
      {"large text makes every line higher",
       WidgetFamily::systemLarge,
       302,
       30,
       25,
       {.height = 302, .maxTasks = 8, .rowHeight = 34, .stepHeight = 27}},
      {"a height below one to-do line holds no to-do",
       WidgetFamily::systemLarge,
       19.9,
       18,
       15,
       {.height = 19.9, .maxTasks = 0, .rowHeight = 24, .stepHeight = 19}},
      {"a negative height counts as none",
       WidgetFamily::systemMedium,
       -5,
       18,
       15,
       {.height = 0, .maxTasks = 0, .rowHeight = 24, .stepHeight = 19}},
      {"a height that is no number counts as none",
       WidgetFamily::systemLarge,
       std::numeric_limits<double>::quiet_NaN(),
       18,
       15,
       {.height = 0, .maxTasks = 0, .rowHeight = 24, .stepHeight = 19}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(checklistLineMetrics(row.family, row.height, row.taskLine, row.stepLine),
              row.expected);
  }
}

// To-do A with five open steps, two of them listed, then to-do B; to-do lines 24 high, step
// lines 19, so all four take 86 points.
TEST(ChecklistWidgetViewTest, FittingStopsAtTheFirstLineThatDoesNotFit) {
  const Item a = todoWithSteps('1');
  const Item b = todo('2');
  const std::vector<ChecklistLine> lines{
      ChecklistLine::task(a), ChecklistLine::step(a, openStep('a'), 5),
      ChecklistLine::step(a, openStep('b'), 5), ChecklistLine::task(b)};
  // A line is kept while the running height is at most half a point over. At 61 points the first
  // two lines take 43, and the next would reach 62, past 61.5, so it is cut and the remaining step
  // shows 5 - 1 = 4. In the case with 20 and 30 the step would reach 50 and stops the list,
  // although to-do B would have fitted at 40.
  struct Row {
    const char* name;
    std::int64_t maxTasks;
    double height;
    double taskHeight;
    double stepHeight;
    std::vector<std::int64_t> more;  // one per kept line
  } rows[] = {
      {"everything fits exactly", 4, 86, 24, 19, {0, 0, 3, 0}},
      {"half a point over still fits", 4, 85.5, 24, 19, {0, 0, 3, 0}},
      {"more than half a point over does not", 4, 85.4, 24, 19, {0, 0, 3}},
      {"a cut second step line moves its count to the first", 4, 61, 24, 19, {0, 4}},
      {"with every step line cut no count is shown", 4, 42, 24, 19, {0}},
      {"the to-do limit stops at the next to-do; its steps stay", 1, 500, 24, 19, {0, 0, 3}},
      {"no to-do allowed: nothing", 0, 500, 24, 19, {}},
      {"a later line that would fit is not taken", 4, 45, 20, 30, {0}},
      {"a height that is no number fits nothing",
       4,
       std::numeric_limits<double>::quiet_NaN(),
       24,
       19,
       {}},
  };
  // Comparisons with NaN are false, so a check that asks whether a line is too high would let
  // every line through; the last row of the table covers that.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto fitted = fitLines(lines, row.maxTasks, row.height, row.taskHeight, row.stepHeight);
    std::vector<std::int64_t> more;
    // The count belongs to a position in the kept list, so both are checked in the same loop.
    for (std::size_t i = 0; i < fitted.size(); ++i) {
      EXPECT_EQ(fitted[i].line, lines[i]) << "the kept lines are the first ones, in order";
      more.push_back(fitted[i].more);
    }
    EXPECT_EQ(more, row.more);
  }
}

// The lingering step is done and therefore not among the 4 open ones. Only step b is subtracted,
// which leaves 4 - 1 = 3 on the last step line. To-do lines, a step line followed by another step
// of the same to-do, and an index past the end all give 0.
TEST(ChecklistWidgetViewTest, TheMoreCountLeavesOutOnlyTheOpenStepsThatAreKept) {
  Item a = todo('1');
  Step lingering = openStep('a');
  lingering.isDone = true;
  const std::vector<ChecklistLine> kept{
      ChecklistLine::task(a), ChecklistLine::step(a, lingering, 4),
      ChecklistLine::step(a, openStep('b'), 4), ChecklistLine::task(todo('2'))};
  struct Row {
    std::size_t index;
    std::int64_t expected;
  } rows[] = {{0, 0}, {1, 0}, {2, 3}, {3, 0}, {9, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(moreStepCount(row.index, kept), row.expected);
  }
  // A host count smaller than the steps shown never gives a negative count.
  EXPECT_EQ(moreStepCount(1, {ChecklistLine::task(a), ChecklistLine::step(a, openStep('b'), 0)}),
            0);
}

// The family limits the step lines to two on medium, three on large and none on small, and the
// switch removes them in any case. The second to-do has the same five steps but is done, so its
// own line alone is expected.
TEST(ChecklistWidgetViewTest, StepLinesFollowTheFamilyAndTheStepsSwitch) {
  Item done = todoWithSteps('2');
  done.isDone = true;
  const OrvelWidgetEntry entry = entryWith({todoWithSteps('1'), done});
  struct Row {
    const char* name;
    WidgetFamily family;
    bool showSteps;
    std::vector<std::string> ids;
  } rows[] = {
      {"medium: two step lines", WidgetFamily::systemMedium, true, {"1", "1|a", "1|b"}},
      {"large: three", WidgetFamily::systemLarge, true, {"1", "1|a", "1|b", "1|c"}},
      {"small: none", WidgetFamily::systemSmall, true, {"1"}},
      {"steps switched off: none", WidgetFamily::systemLarge, false, {"1"}},
  };
  // The shorthand "1|a" holds the to-do's digit at index 0 and the step's digit at index 2; the
  // text made from it has the form that the line ids use.
  const auto idText = [](const std::string& shorthand) {
    std::string text = test_support::uuidOfDigit(shorthand[0]).uuidString();
    if (shorthand.size() > 1) text += "|" + test_support::uuidOfDigit(shorthand[2]).uuidString();
    return text;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChecklistWidgetView view{.entry = entry};
    view.entry.showSteps = row.showSteps;
    view.entry.showCompleted = true;  // the done to-do is listed, without step lines
    std::vector<std::string> expected;
    for (const auto& id : row.ids) expected.push_back(idText(id));
    // The done to-do comes last because completed to-dos follow the open ones.
    expected.push_back(test_support::uuidOfDigit('2').uuidString());
    std::vector<std::string> ids;
    for (const ChecklistLine& line : view.checklistLines(row.family, kUtc)) {
      ids.push_back(line.id());
      if (const auto* step = line.asStep()) {
        // Each step line carries the to-do's full number of open steps, however many lines the
        // family allows, because the more count is worked out from it later.
        EXPECT_EQ(step->openTotal, 5);
      }
    }
    EXPECT_EQ(ids, expected);
  }
}

// A to-do stays visible from its tick up to, but not including, three seconds later: at 2.999 it
// is there and at 3 it is gone. An entry dated before the tick does not show it either. While it
// lingers it keeps its place between its neighbours, but with completed to-dos switched on it
// moves behind the open ones. To-do 3 has no completion time and appears only in that last case.
TEST(ChecklistWidgetViewTest, ACompletedToDoLingersForThreeSecondsFromItsTick) {
  const Date ticked = test_support::utcDate("2026-03-05T09:59:58Z");
  Item lingering = todo('2', true);
  lingering.widgetCompletedAt = ticked;
  const Item doneElsewhere = todo('3', true);
  struct Row {
    const char* name;
    Date date;
    bool showCompleted;
    std::vector<std::string> titles;
  } rows[] = {
      {"at the tick itself", ticked, false, {"To-do 1", "To-do 2", "To-do 4"}},
      {"just before the end", ticked + 2.999, false, {"To-do 1", "To-do 2", "To-do 4"}},
      {"gone three seconds on", ticked + 3, false, {"To-do 1", "To-do 4"}},
      {"not yet ticked at the entry's date", ticked - 1, false, {"To-do 1", "To-do 4"}},
      {"shown completed: open ones first, then the done ones in order",
       ticked + 60,
       true,
       {"To-do 1", "To-do 4", "To-do 2", "To-do 3"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChecklistWidgetView view{.entry = entryWith({todo('1'), lingering, doneElsewhere, todo('4')})};
    view.entry.date = row.date;
    view.entry.showCompleted = row.showCompleted;
    EXPECT_EQ(titlesOf(view.visibleChecklistItems(kUtc)), row.titles);
    // Two of the four to-dos are open, and neither lingering nor the switch for completed ones may
    // change that number.
    EXPECT_EQ(view.openCount(kUtc), 2) << "the count never counts completed to-dos";
  }
}

// A snapshot with one listed page, and a second page that only a checklist refers to, for tests of
// what the widget's selection leads to. A selection is written as the page's id, "|", and then
// either "all" or a plan's id. The snapshot's own plan differs from the selectable one, so a
// mix-up between them shows in the result.
struct SelectionFixture {
  platform::foundation::Uuid work = test_support::uuidOfDigit('a');
  platform::foundation::Uuid unlisted = test_support::uuidOfDigit('b');
  platform::foundation::Uuid releasePlan = test_support::uuidOfDigit('c');
  platform::foundation::Uuid todayPlan = test_support::uuidOfDigit('d');
  platform::foundation::Uuid allPages{};

  // The title and the link depend on the two optional selections together, so tests pass both each
  // time. The two titles have defaults because only the fallback cases need them empty.
  OrvelWidgetEntry entry(std::optional<std::string> checklistID,
                         std::optional<platform::foundation::Uuid> pageID,
                         std::string snapshotTitle = "Today",
                         std::string checklistTitle = "Release") const {
    OrvelWidgetSnapshot snapshot;
    snapshot.pages = std::vector<OrvelWidgetSnapshot::Page>{{.id = work, .title = "Work"}};
    snapshot.checklists = std::vector<OrvelWidgetSnapshot::Checklist>{
        {.pageID = work, .planID = releasePlan, .title = std::move(checklistTitle)},
        {.pageID = unlisted, .planID = todayPlan, .title = "Elsewhere"}};
    snapshot.checklistTitle = std::move(snapshotTitle);
    // This plan is the fallback for the new-task link when nothing is selected.
    snapshot.checklistPlanID = todayPlan;
    return OrvelWidgetEntry{.snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot),
                            .pageID = pageID,
                            .checklistID = std::move(checklistID)};
  }
  std::string all(const platform::foundation::Uuid& page) const {
    return page.uuidString() + "|all";
  }
  std::string release() const { return work.uuidString() + "|" + releasePlan.uuidString(); }
};

// The cases go from a specific selection to none. A whole-page selection takes the page's title
// and falls back to "All" when the snapshot does not list the page. A single checklist takes its
// own title, and without a selection the snapshot's title is used. In these last two an empty
// title becomes "Checklist", so the header is not left blank.
TEST(ChecklistWidgetViewTest, TheTitleNamesThePageTheChecklistOrFallsBack) {
  const SelectionFixture f;
  struct Row {
    const char* name;
    OrvelWidgetEntry entry;
    std::string title;
  } rows[] = {
      {"all checklists of a listed page: the page's title", f.entry(f.all(f.work), std::nullopt),
       "Work"},
      {"all checklists of an unlisted page", f.entry(f.all(f.unlisted), std::nullopt), "All"},
      {"the all-pages identifier", f.entry(std::nullopt, f.allPages), "All"},
      {"a selected checklist: its title", f.entry(f.release(), f.work), "Release"},
      {"a selected checklist without a title", f.entry(f.release(), f.work, "Today", ""),
       "Checklist"},
      {"no selection: the snapshot's checklist title", f.entry(std::nullopt, std::nullopt),
       "Today"},
      {"no selection and an empty title", f.entry(std::nullopt, std::nullopt, ""), "Checklist"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ChecklistWidgetView{.entry = row.entry}.checklistTitle(), row.title);
  }
}

// A new to-do should land where the widget is looking, so the link names the page, or the plan and
// the page, of the selection. Choosing all pages must give no query even though the snapshot has a
// plan, which is used only when nothing is selected. The links are compared whole, so the order of
// plan before page matters too.
TEST(ChecklistWidgetViewTest, ThePlusOpensANewToDoWhereTheWidgetLooks) {
  const SelectionFixture f;
  const std::string work = f.work.uuidString();
  struct Row {
    const char* name;
    OrvelWidgetEntry entry;
    std::string url;
  } rows[] = {
      {"all checklists of a page: that page", f.entry(f.all(f.work), std::nullopt),
       "orvel://new-task?page=" + work},
      {"the all-pages identifier: no query at all", f.entry(std::nullopt, f.allPages),
       "orvel://new-task"},
      {"a selected checklist: its plan and page", f.entry(f.release(), f.work),
       "orvel://new-task?plan=" + f.releasePlan.uuidString() + "&page=" + work},
      {"no selection: the snapshot's plan", f.entry(std::nullopt, std::nullopt),
       "orvel://new-task?plan=" + f.todayPlan.uuidString()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ChecklistWidgetView{.entry = row.entry}.newTaskURL(), row.url);
  }
}

// The family has to be set in the environment as well as matched by the size, since the view's
// limits on to-dos and step lines depend on it.
LayoutNode laidOut(const OrvelWidgetEntry& entry, WidgetFamily family, Size size) {
  static const FixedMetricsMeasurer measurer;
  const EnvironmentValues env =
      EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(family);
  return layout(checklistWidgetView(entry), size, env, measurer);
}

bool contains(const std::string& texts, const std::string& text) {
  return texts.find(text) != std::string::npos;
}

// "No items" speaks about the to-dos the widget may show, not about the space it has. A list too
// low for its only to-do therefore shows neither the to-do nor the message, while a list with just
// a completed to-do does show the message, as completed ones are hidden here.
TEST(ChecklistWidgetViewTest, NoItemsDependsOnTheVisibleToDosNotOnTheLinesThatFit) {
  struct Row {
    const char* name;
    std::vector<Item> items;
    Size size;
    bool showsToDo;
    bool showsNoItems;
  } rows[] = {
      {"nothing to show", {}, {170, 170}, false, true},
      {"only a completed to-do", {todo('1', true)}, {170, 170}, false, true},
      // The small list gets 75 - 8 - 12 - 36 - 4 = 15 points, less than one to-do line.
      {"a to-do in a list too low for one line", {todo('1')}, {170, 75}, false, false},
      {"a to-do that fits", {todo('1')}, {170, 170}, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string texts =
        test_support::wordsOf(laidOut(entryWith(row.items), WidgetFamily::systemSmall, row.size));
    // Each word is checked for presence and for absence, so a case cannot pass by showing both.
    EXPECT_EQ(contains(texts, "To-do 1"), row.showsToDo) << texts;
    EXPECT_EQ(contains(texts, "No items"), row.showsNoItems) << texts;
  }
}

// Of five open steps two are listed, so the second line says 5 - 2 = 3 more. Symbol glyphs are
// left out of the words, which is why neighbouring texts can be matched as one run.
TEST(ChecklistWidgetViewTest, AMediumWidgetShowsTwoStepLinesAndCountsTheRest) {
  const LayoutNode root =
      laidOut(entryWith({todoWithSteps('1'), todo('2')}), WidgetFamily::systemMedium, {364, 170});
  const std::string texts = test_support::wordsOf(root);
  // The bars on both sides of the 2 make sure that the whole count is matched and not one digit of
  // a longer number.
  EXPECT_TRUE(contains(texts, "Today|2|")) << texts;  // the header: title and open count
  EXPECT_TRUE(contains(texts, "To-do 1|Step a|Step b|3 more steps|To-do 2")) << texts;
  EXPECT_FALSE(contains(texts, "Step c")) << texts;

  const auto targets = tapTargets(root);
  ASSERT_FALSE(targets.empty());
  // The link for the widget as a whole comes after the targets of the rows and the header, so it
  // is looked for at the end of the list.
  EXPECT_EQ(targets.back().kind, TapTarget::Kind::WidgetUrl);
  EXPECT_EQ(targets.back().url, "orvel://today");
}

// A step whose progress label is longer than its row: nothing is drawn past the widget's edge
// and no text runs into another, in the fixed metrics and in the real fonts.
TEST(ChecklistWidgetViewTest, ALongProgressLabelStaysInsideTheWidget) {
  Item item = todoWithSteps('1');
  item.title = "Prepare the design review deck";
  (*item.steps)[1].progressLabel = "waiting for the other department to answer";
  const OrvelWidgetEntry entry = entryWith({item, todo('2')});
  const Size medium{364, 170};
  static const FixedMetricsMeasurer fixed;
  const EnvironmentValues env =
      EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(
          WidgetFamily::systemMedium);
  // The table holds references and no copies, so both measurers must outlive the loop; one is a
  // static local and the other is shared by the whole test program.
  const struct {
    const char* name;
    const TextMeasurer& measurer;
  } measurers[] = {{"fixed metrics", fixed}, {"fonts", test_support::pinnedTextService()}};
  for (const auto& measurer : measurers) {
    SCOPED_TRACE(measurer.name);
    const LayoutNode root = layout(checklistWidgetView(entry), medium, env, measurer.measurer);
    const std::string texts = test_support::wordsOf(root);
    // The bar in front shows that the label starts a text of its own and that its first word
    // survives the cut.
    EXPECT_TRUE(contains(texts, "|waiting")) << texts;
    EXPECT_TRUE(contains(texts, "|3 more steps|")) << texts;
    // The bounds are those of the whole widget and not of the row, so this finds content pushed
    // past any of its edges.
    const auto outside = test_support::stackChildrenOutside(root, {{0, 0}, medium});
    EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
    const auto overlapping = test_support::overlappingTexts(root);
    EXPECT_TRUE(overlapping.empty()) << ::testing::PrintToString(overlapping);
  }
}

// A small widget has no step lines, so progress appears as completed over total beside the to-do,
// here "1/6". The total comes from the to-do's own step count and not from its list, which holds
// only five steps.
TEST(ChecklistWidgetViewTest, TheSmallFamilyShowsStepSummariesInsteadOfStepLines) {
  Item item = todoWithSteps('1');
  item.stepCount = 6;
  item.completedStepCount = 1;
  Item done = item;
  done.id = test_support::uuidOfDigit('2');
  done.title = "Done";
  done.isDone = true;
  OrvelWidgetEntry entry = entryWith({item, done});
  entry.showCompleted = true;
  const std::string texts =
      test_support::wordsOf(laidOut(entry, WidgetFamily::systemSmall, {170, 170}));
  EXPECT_TRUE(contains(texts, "To-do 1|1/6|Done")) << texts;
  EXPECT_FALSE(contains(texts, "Step a")) << texts;

  // The same snapshot is laid out again with only the switch changed, so a summary that remains
  // can only come from ignoring the switch.
  entry.showSteps = false;
  EXPECT_FALSE(contains(
      test_support::wordsOf(laidOut(entry, WidgetFamily::systemSmall, {170, 170})), "1/6"));
}

}  // namespace
}  // namespace orvel
