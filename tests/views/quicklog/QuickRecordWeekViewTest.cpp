/*
 * Covers the week widget from its single decisions up to the finished layout. The first tests call
 * static functions of QuickRecordWeekView for the row height, the symbol's control, undo, the
 * active timer and one day's cell, mostly with entries made by entryOf. The later ones lay out the
 * whole view through laidOut and check tap targets, header letters and what a screen reader meets.
 * kNow serves as the clock and, unless a test replaces it, as the entry date, so nothing depends
 * on the real time. Identifiers made from one character tie templates, timers, actions and records
 * together.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WeekTestSupport.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickRecordWeekView.h"
#include "widgets/DeepLink.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::ManualClock;
using platform::widgetkit::WidgetFamily;
using test_support::utcDate;
using Action = OrvelWidgetQuickAction;
using Template = OrvelWidgetSnapshot::QuickTemplate;
using Timer = OrvelWidgetSnapshot::RunningTimer;

const Calendar kBerlin("Europe/Berlin", "en_US");
// Thursday 5 March 2026, 13:00 in Berlin.
const Date kNow = utcDate("2026-03-05T12:00:00Z");

Template timerTemplate(char digit) { return test_support::weekTemplate(digit, "timer"); }

// Builds an entry dated kNow that selects every given template for the week, in the given order,
// which is also the order of the rows. The snapshot becomes shared and const at the end, so it has
// to be complete by then.
OrvelWidgetEntry entryOf(std::vector<Template> templates,
                         std::vector<OrvelWidgetSnapshot::QuickRecord> records = {},
                         std::optional<Timer> timer = std::nullopt,
                         std::vector<Action> actions = {}) {
  OrvelWidgetSnapshot snapshot;
  OrvelWidgetEntry entry{.date = kNow};
  // The identifiers must be read before templates is moved into the snapshot.
  for (const Template& t : templates) entry.weekTemplateIDs.push_back(t.id);
  snapshot.templates = std::move(templates);
  snapshot.records = std::move(records);
  snapshot.runningTimer = std::move(timer);
  // Without actions the field stays unset and does not become an empty list.
  if (!actions.empty()) snapshot.quickActions = std::move(actions);
  entry.snapshot = std::make_shared<const OrvelWidgetSnapshot>(std::move(snapshot));
  return entry;
}

// The last argument names the record that the action points to. Whether that record exists depends
// on what the test hands to entryOf, which lets a case point to one that is gone.
Action actionOf(const Template& t, Action::Kind kind, Date date, char record) {
  return Action{.recordID = test_support::uuidOfDigit(record),
                .quickTemplate = t,
                .kind = kind,
                .date = date};
}

// The identifier is replaced after the record is made, so that an action's recordID can find it.
OrvelWidgetSnapshot::QuickRecord recordWithID(char templateDigit, char id) {
  OrvelWidgetSnapshot::QuickRecord record = test_support::countRecord(templateDigit, kNow - 1);
  record.id = test_support::uuidOfDigit(id);
  return record;
}

// Header and paddings take 26 points, so 180 gives (180 - 26) / 4 = 38.5 for four rows and 154 for
// one. A count of zero is treated like one, which avoids dividing by zero. A height of 20 would
// leave -6 and NaN would spread into the layout, so both give 0.
TEST(QuickRecordWeekViewTest, RowsShareWhatTheHeaderAndPaddingsLeave) {
  struct Row {
    double height;
    std::size_t count;
    double expected;
  } rows[] = {{180, 4, 38.5},
              {180, 1, 154},
              {180, 0, 154},
              {20, 4, 0},
              {std::numeric_limits<double>::quiet_NaN(), 2, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.height) + " / " + std::to_string(row.count));
    EXPECT_DOUBLE_EQ(QuickRecordWeekView::rowHeight(row.height, row.count), row.expected);
  }
}

// A button is expected for a one-tap template that needs no entry, even while another template's
// timer runs, and for a timer template when no timer exists or its own has a record. The other
// cases get a link that opens the template, and the label says "Open".
TEST(QuickRecordWeekViewTest, TheSymbolActsOnlyWhereTheTapWillAct) {
  const Template oneTap = test_support::weekTemplate('1', "oneTap");
  Template needsEntry = test_support::weekTemplate('2', "oneTap");
  needsEntry.needsEntry = true;
  const Template note = test_support::weekTemplate('3', "note");
  const Template timer = timerTemplate('4');
  const Template otherTimer = timerTemplate('5');
  Template logsDuration = timerTemplate('6');
  logsDuration.tapLogsDuration = true;
  const Timer own{
      .templateID = timer.id, .recordID = test_support::uuidOfDigit('a'), .startedAt = kNow - 60};
  const Timer ownWithoutRecord{.templateID = timer.id, .startedAt = kNow - 60};
  const Timer others{.templateID = otherTimer.id,
                     .recordID = test_support::uuidOfDigit('b'),
                     .startedAt = kNow - 60};
  // Started 600 seconds ago with 300 to run, so it ended 300 seconds before the entry. The symbol
  // still has to say "Stop" here, although activeTimer does not count an ended countdown as
  // active.
  const Timer ownEnded{.templateID = timer.id,
                       .recordID = test_support::uuidOfDigit('a'),
                       .startedAt = kNow - 600,
                       .countdownSeconds = 300};
  const std::string button = "button";
  struct Row {
    const char* name;
    Template quickTemplate;
    std::optional<Timer> timer;
    const char* kind;
    std::string label;
  } rows[] = {
      {"one-tap", oneTap, std::nullopt, "button", "Log oneTap 1 once"},
      {"one-tap while a timer runs", oneTap, others, "button", "Log oneTap 1 once"},
      {"one-tap that needs an entry", needsEntry, std::nullopt, "link", "Open oneTap 2"},
      {"note", note, std::nullopt, "link", "Open note 3"},
      {"timer, no timer runs", timer, std::nullopt, "button", "Start timer 4"},
      {"timer, its own timer with a record", timer, own, "button", "Stop timer 4"},
      {"timer, its own ended countdown with a record", timer, ownEnded, "button", "Stop timer 4"},
      {"timer, its own timer without a record", timer, ownWithoutRecord, "link", "Open timer 4"},
      {"timer, another template's timer", timer, others, "link", "Open timer 4"},
      {"timer that logs a duration", logsDuration, std::nullopt, "link", "Open timer 6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const OrvelWidgetEntry entry = entryOf({row.quickTemplate}, {}, row.timer);
    const WeekSymbolControl control = QuickRecordWeekView::symbolControl(row.quickTemplate, entry);
    EXPECT_EQ(control.accessibilityLabel, row.label);
    if (std::string(row.kind) == "button") {
      // An assertion that ends the test, because intent and url each belong to one kind of control
      // and would say nothing about the other.
      ASSERT_EQ(control.kind, WeekSymbolControl::Kind::button);
      EXPECT_EQ(control.intent, WeekQuickRecordIntent(row.quickTemplate.id, std::nullopt));
    } else {
      ASSERT_EQ(control.kind, WeekSymbolControl::Kind::link);
      EXPECT_EQ(control.url, deepLink("record", row.quickTemplate.id));
    }
  }
}

// An age of 4.9 seconds can be undone, exactly 5 cannot, and neither can an action dated after the
// entry. A stop hides the fresh record before it, because the search does not go back to an older
// action of the same template. Actions of other templates are passed over.
TEST(QuickRecordWeekViewTest, OnlyTheTemplatesNewestFreshActionIsUndone) {
  const Template oneTap = test_support::weekTemplate('1', "oneTap");
  const Template timer = timerTemplate('4');
  const Timer running{
      .templateID = timer.id, .recordID = test_support::uuidOfDigit('a'), .startedAt = kNow - 3};
  struct Row {
    const char* name;
    Template quickTemplate;
    std::vector<Action> actions;
    std::optional<Timer> timer;
    bool undoable;
  } rows[] = {
      {"a record 4.9 s old",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow - 4.9, 'c')},
       std::nullopt,
       true},
      {"a record 5 s old",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow - 5, 'c')},
       std::nullopt,
       false},
      {"a record dated after the entry",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow + 1, 'c')},
       std::nullopt,
       false},
      {"a stop after a fresh record",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow - 2, 'c'),
        actionOf(oneTap, Action::Kind::stop, kNow - 1, 'c')},
       std::nullopt,
       false},
      {"another template's newer action changes nothing",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow - 2, 'c'),
        actionOf(timer, Action::Kind::stop, kNow - 1, 'a')},
       std::nullopt,
       true},
      {"a record action whose record is gone",
       oneTap,
       {actionOf(oneTap, Action::Kind::record, kNow - 2, 'd')},
       std::nullopt,
       false},
      {"a start of the running timer's record",
       timer,
       {actionOf(timer, Action::Kind::start, kNow - 3, 'a')},
       running,
       true},
      {"a start of another record",
       timer,
       {actionOf(timer, Action::Kind::start, kNow - 3, 'c')},
       running,
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Every case has record 'c' of template 1 and record 'a' of template 4, so 'd' stands for a
    // record that is gone. In the last case 'c' does exist, but the running timer holds 'a', and
    // the start can't be undone.
    const OrvelWidgetEntry entry =
        entryOf({row.quickTemplate}, {recordWithID('1', 'c'), recordWithID('4', 'a')}, row.timer,
                row.actions);
    EXPECT_EQ(QuickRecordWeekView::undoableAction(row.quickTemplate, entry).has_value(),
              row.undoable);
    const std::string label = QuickRecordWeekView::actionLabel(row.quickTemplate, entry);
    // rfind from position 0 can match only at the very start, so this tests for a prefix. The
    // label has to agree with undoableAction in every case, or it would announce something other
    // than an undo.
    EXPECT_EQ(label.rfind("Undo ", 0) == 0, row.undoable) << label;
  }
}

// A countdown ends at the very second it reaches its length: begun 60 seconds ago, 61 seconds
// still run and 60 are over. The paused timer has no start to count from and stays active, even
// though its 30 elapsed seconds exceed the countdown of 10.
TEST(QuickRecordWeekViewTest, ACountdownThatHasEndedIsNoLongerActive) {
  const Template timer = timerTemplate('4');
  struct Row {
    const char* name;
    Timer timer;
    bool active;
  } rows[] = {
      {"counting up", {.templateID = timer.id, .startedAt = kNow - 60}, true},
      {"counting down",
       {.templateID = timer.id, .startedAt = kNow - 60, .countdownSeconds = 61},
       true},
      {"ends at the entry date",
       {.templateID = timer.id, .startedAt = kNow - 60, .countdownSeconds = 60},
       false},
      {"paused",
       {.templateID = timer.id, .pausedElapsedSeconds = 30, .countdownSeconds = 10},
       true},
      {"another template's",
       {.templateID = test_support::uuidOfDigit('9'), .startedAt = kNow - 60},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const OrvelWidgetEntry entry = entryOf({timer}, {}, row.timer);
    EXPECT_EQ(QuickRecordWeekView::activeTimer(timer, entry).has_value(), row.active);
  }
}

TEST(QuickRecordWeekViewTest, CellsOfPastTodayAndFutureDays) {
  const Template timer = timerTemplate('4');
  const Timer running{
      .templateID = timer.id, .recordID = test_support::uuidOfDigit('a'), .startedAt = kNow - 10};
  // Tuesday's 5400 seconds show as "1.5h". The second record lies on Saturday, two days after the
  // entry, and its 600 seconds must not show up in the cell.
  OrvelWidgetEntry entry =
      entryOf({timer},
              {test_support::timerRecord('4', utcDate("2026-03-03T09:00:00Z"), 5400),
               test_support::timerRecord('4', utcDate("2026-03-07T09:00:00Z"), 600)},
              running);
  entry.weekCellShape = WidgetHeatCellShape::circle;
  entry.weekShowsValues = true;
  const ManualClock clock(kNow);
  const WeekContext context{.entry = entry, .calendar = kBerlin, .clock = clock};
  const WidgetPalette palette =
      WidgetPalette::of(std::nullopt, platform::widgetkit::ColorScheme::light,
                        platform::widgetkit::WidgetRenderingMode::fullColor, {});
  struct Row {
    const char* name;
    const char* day;
    std::optional<std::string> value;
    bool accentable;
    const char* label;
    const char* spoken;
    double fillAlpha;
  } rows[] = {
      {"a past day with time", "2026-03-03T00:00:00Z", "1.5h", true, "Mar 3", "1 hour, 30 minutes",
       0.64},
      {"a past day without", "2026-03-04T00:00:00Z", std::nullopt, false, "Mar 4", "No records",
       0.18},
      {"today while the timer runs", "2026-03-05T00:00:00Z", std::nullopt, true, "Mar 5",
       "Timer running", 1.0},
      {"a future day with a record", "2026-03-07T00:00:00Z", std::nullopt, false, "Mar 7",
       "No records", 0.1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Midnight UTC is 01:00 in Berlin at this time of year, so the start of 3 March there is 23:00
    // UTC on 2 March. Passing the UTC moment itself would not be a day start in this calendar.
    const Date day = kBerlin.startOfDay(utcDate(row.day)).value();
    const WeekCell cell = QuickRecordWeekView::cell(timer, day, context, palette);
    EXPECT_EQ(cell.mark.value, row.value);
    EXPECT_EQ(cell.isAccentable, row.accentable);
    EXPECT_EQ(cell.accessibilityLabel, row.label);
    EXPECT_EQ(cell.accessibilityValue, row.spoken);
    // The fill tells the states apart: 0.1 for a future day, 0.18 for a past day without records,
    // 0.64 for the recorded time and 1 while the timer runs.
    EXPECT_NEAR(cell.mark.fill.alpha, row.fillAlpha, 1e-9);
    EXPECT_EQ(cell.mark.size, 20);
  }
  // Plus marks never carry a value.
  entry.weekCellShape = WidgetHeatCellShape::plus;
  // The same Tuesday gave "1.5h" as a circle. The context made above is used again and has to see
  // the new shape, so it must refer to entry and not hold a copy.
  const Date tuesday = kBerlin.startOfDay(utcDate("2026-03-03T00:00:00Z")).value();
  EXPECT_EQ(QuickRecordWeekView::cell(timer, tuesday, context, palette).mark.value, std::nullopt);
}

// The week view laid out in a medium widget with the fixed-metrics measurer.
LayoutNode laidOut(const OrvelWidgetEntry& entry, const Calendar& calendar = kBerlin,
                   Size size = {364, 180}) {
  static const FixedMetricsMeasurer measurer;
  // The clock is pinned to kNow and does not follow entry.date, so a test can move the date on its
  // own.
  const EnvironmentValues env = EnvironmentValues()
                                    .setting<CalendarKey>(calendar)
                                    .setting<WidgetFamilyKey>(WidgetFamily::systemMedium)
                                    .setting<ClockKey>(std::make_shared<const ManualClock>(kNow));
  return layout(quickRecordWeekView(entry), size, env, measurer);
}

// Picks the header's texts by their place: no taller than the header and starting above 8 + 14 =
// 22, where the first row begins. A text node without lines adds an empty string and is not
// skipped, so blank columns still count.
std::vector<std::string> headerTexts(const LayoutNode& node) {
  std::vector<std::string> texts;
  // A lambda can't call itself by name, so it is handed itself as the first argument.
  const auto visit = [&](const auto& self, const LayoutNode& n) -> void {
    if (n.text && n.frame.size.height <= QuickRecordWeekView::kHeaderHeight + 0.01 &&
        n.frame.origin.y < 8 + QuickRecordWeekView::kHeaderHeight) {
      texts.push_back(n.text->lines.empty() ? "" : n.text->lines.front().text);
    }
    for (const LayoutNode& child : n.children) self(self, child);
  };
  visit(visit, node);
  return texts;
}

TEST(QuickRecordWeekViewTest, EachRowHasOneSymbolControlAndTwoHistoryLinks) {
  const Template water = test_support::weekTemplate('1', "oneTap");
  const Template focus = timerTemplate('4');
  const Template mood = test_support::weekTemplate('6', "rating");
  const Template reading = test_support::numberTemplate('3', "increment", "pages");
  // This timer belongs to a template outside the entry. It keeps focus from starting its own, so
  // the symbol of that row is a link and water's is the only button.
  const Timer runsElsewhere{.templateID = test_support::uuidOfDigit('9'), .startedAt = kNow - 60};
  const OrvelWidgetEntry entry = entryOf({water, focus, mood, reading}, {}, runsElsewhere);
  const LayoutNode root = laidOut(entry);

  std::vector<std::string> expected;
  for (const Template& t : {water, focus, mood, reading}) {
    const std::string history = deepLink("record-history", t.id);
    expected.push_back(t.id == water.id ? "button" : deepLink("record", t.id));
    // The title and the day cells are separate targets that share one address, so it is expected
    // twice in a row.
    expected.push_back(history);
    expected.push_back(history);
  }
  // Tap targets come topmost first; the rows do not overlap, so reading order is the frame order.
  std::vector<TapTarget> targets = tapTargets(root);
  // The pair compares the vertical position first and the horizontal one second, which gives rows
  // from top to bottom and, within a row, symbol, title and cells.
  std::sort(targets.begin(), targets.end(), [](const TapTarget& a, const TapTarget& b) {
    return std::pair(a.frame.origin.y, a.frame.origin.x) <
           std::pair(b.frame.origin.y, b.frame.origin.x);
  });
  std::vector<std::string> found;
  for (const TapTarget& target : targets) {
    found.push_back(target.kind == TapTarget::Kind::Button ? "button" : target.url);
  }
  EXPECT_EQ(found, expected);
  // Four rows of (180 - 26) / 4 points under the 14-point header.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(i);
    // i / 3 is a whole-number division that yields the row: targets 3 to 5 are in row 1, which
    // starts at 22 + 38.5 = 60.5.
    EXPECT_NEAR(targets[i].frame.origin.y, 8 + 14 + 38.5 * static_cast<double>(i / 3), 1e-9);
    EXPECT_NEAR(targets[i].frame.size.height, 38.5, 1e-9);
  }
  // From the left come 12 points of padding, 44 for the symbol and 62 for the title, so the cells
  // start at 118 and take the remaining 234.
  EXPECT_NEAR(targets[0].frame.size.width, 44, 1e-9);
  EXPECT_NEAR(targets[1].frame.size.width, 62, 1e-9);
  EXPECT_NEAR(targets[2].frame.origin.x, 12 + 106, 1e-9);
  EXPECT_NEAR(targets[2].frame.size.width, 364 - 24 - 106, 1e-9);
}

// Weeks in en_US begin on Sunday, yet the header has to start on Monday there too. Only the
// letters follow the locale: Dienstag and Donnerstag give D where English has T.
TEST(QuickRecordWeekViewTest, TheHeaderRunsMondayToSundayInEveryLocale) {
  const OrvelWidgetEntry entry = entryOf({test_support::weekTemplate('1', "oneTap")});
  const std::vector<std::string> english{"M", "T", "W", "T", "F", "S", "S"};
  EXPECT_EQ(headerTexts(laidOut(entry, Calendar("America/New_York", "en_US"))), english);
  EXPECT_EQ(headerTexts(laidOut(entry, Calendar("Europe/Berlin", "de_DE"))),
            (std::vector<std::string>{"M", "D", "M", "D", "F", "S", "S"}));
}

// The seven columns come from the entry date and not from the templates, so their letters stay
// while there is no row to tap.
TEST(QuickRecordWeekViewTest, WithoutTemplatesOnlyTheHeaderShows) {
  const LayoutNode root = laidOut(entryOf({}));
  EXPECT_TRUE(tapTargets(root).empty());
  EXPECT_EQ(headerTexts(root).size(), 7u);
}

TEST(QuickRecordWeekViewTest, ScreenReadersMeetTheSymbolTheTitleAndTheDays) {
  const Template water = test_support::weekTemplate('1', "oneTap");
  const OrvelWidgetEntry entry = entryOf({water});
  std::vector<std::pair<AccessibilityElement::Role, std::string>> controls;
  for (const AccessibilityElement& element : accessibilityTree(laidOut(entry)).children) {
    // Plain text is passed over, which leaves the controls in the order in which a screen reader
    // meets them.
    if (element.role == AccessibilityElement::Role::StaticText) continue;
    controls.emplace_back(element.role, element.label);
  }
  using Role = AccessibilityElement::Role;
  // The seven days form a single link with a joined label, from Monday 2 March to Sunday 8 March,
  // so one row takes three steps and not nine.
  const std::vector<std::pair<Role, std::string>> expected{
      {Role::Button, "Log oneTap 1 once"},
      {Role::Link, "oneTap 1"},
      {Role::Link, "Mar 2, Mar 3, Mar 4, Mar 5, Mar 6, Mar 7, Mar 8"}};
  EXPECT_EQ(controls, expected);
}

TEST(QuickRecordWeekViewTest, DaysTheCalendarCannotFormKeepBlankColumns) {
  OrvelWidgetEntry entry = entryOf({test_support::weekTemplate('1', "oneTap")});
  // A finite date so far away that the calendar can't form its week. The clock still stands at
  // kNow, so the empty letters show that the columns follow the entry date.
  entry.date = Date(1e300);
  const LayoutNode root = laidOut(entry);
  EXPECT_EQ(headerTexts(root), std::vector<std::string>(7, ""));
  // The row keeps its three controls; the cells' link still spans the seven blank columns.
  std::vector<TapTarget> targets = tapTargets(root);
  ASSERT_EQ(targets.size(), 3u);
  // The first target is the topmost one, here the cells' link. Its 234 points are the same width
  // as in an ordinary week.
  EXPECT_NEAR(targets.front().frame.size.width, 364 - 24 - 106, 1e-9);
}

}  // namespace
}  // namespace orvel
