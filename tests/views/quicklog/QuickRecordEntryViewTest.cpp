/*
 * Pins down how the quick-record widget turns a snapshot into a grid of cells: how many templates
 * a family shows, what a tap on a cell does, when an action can be undone and what the status text
 * says. The earlier tests build an entry through snapshotOf and viewOf and ask for the decision
 * alone, with no layout. The later ones pass the view through laidOut and read frames, links and
 * texts from the resulting tree. Dates are counted from kNow, which is also the entry date, so
 * ages and countdowns are exact and nothing depends on the real time.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "QuickLogTestSupport.h"
#include "model/AllPagesID.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/TestUuid.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickLogStatusText.h"
#include "views/quicklog/QuickRecordEntryView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Date;
using platform::foundation::kSecondsPerDay;
using platform::foundation::Uuid;
using platform::widgetkit::WidgetFamily;
using test_support::testUuid;
using Template = OrvelWidgetSnapshot::QuickTemplate;
using Record = OrvelWidgetSnapshot::QuickRecord;
using Timer = OrvelWidgetSnapshot::RunningTimer;
using Action = OrvelWidgetQuickAction;

// The hour matters to the expected texts: a record dated one hour earlier has to read as 8:30 in
// the morning.
const Date kNow = test_support::utcDate("2026-12-21T09:30:00Z");
const platform::foundation::Calendar kUtc("UTC", "en_US");

// Far from the small numbers given to templates, records and actions, so that a page's identifier
// never equals one of theirs.
const Uuid kPage = testUuid(900);

// needsEntry and tapLogsDuration stay at their defaults, with which a tap acts in place. The cases
// that must open the app set one of them or change inputMode.
Template oneTap(int n, const std::string& title = "Water") {
  return {.id = testUuid(n), .title = title, .symbol = "heart", .inputMode = "oneTap"};
}
Template timerTemplate(int n, const std::string& title = "Focus") {
  return {.id = testUuid(n), .title = title, .symbol = "heart", .inputMode = "timer"};
}

// A snapshot with `templates` on one record page.
OrvelWidgetSnapshot snapshotOf(std::vector<Template> templates) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  std::vector<Uuid> ids;
  // The identifiers are read before templates is moved from; after the move the vector can't be
  // relied on to hold them.
  for (const auto& t : templates) ids.push_back(t.id);
  snapshot.templates = std::move(templates);
  snapshot.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{{kPage, ids}};
  return snapshot;
}

// The snapshot ends up in a shared const object of the view's own, so a test that edits its
// snapshot afterwards has to call this again. The entry gets no pageID; with the single page of
// snapshotOf, links and intents are then expected to name kPage.
QuickRecordEntryView viewOf(OrvelWidgetSnapshot snapshot, Date date = kNow) {
  return QuickRecordEntryView{
      .entry = {.date = date, .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)}};
}

// A family shows at most 4 templates when small, 8 when medium and 16 when large, and the list
// keeps its first template. The first two numbers of a shape multiply to the room it offers: 9
// templates on the large family get 4 by 3, with three places free. No templates still give 1 by
// 1. In this table the last field is false only for the large family with up to eight templates.
TEST(QuickRecordEntryViewTest, TheGridShapeFollowsTheFamilyAndTheTemplateCount) {
  struct Row {
    WidgetFamily family;
    int templates;
    std::size_t shown;
    QuickRecordEntryView::GridShape shape;
  } rows[] = {
      {WidgetFamily::systemSmall, 0, 0, {1, 1, true}},
      {WidgetFamily::systemSmall, 1, 1, {1, 1, true}},
      {WidgetFamily::systemSmall, 3, 3, {2, 2, true}},
      {WidgetFamily::systemSmall, 4, 4, {2, 2, true}},
      {WidgetFamily::systemSmall, 7, 4, {2, 2, true}},
      {WidgetFamily::systemMedium, 0, 0, {1, 1, true}},
      {WidgetFamily::systemMedium, 3, 3, {3, 1, true}},
      {WidgetFamily::systemMedium, 7, 7, {4, 2, true}},
      {WidgetFamily::systemMedium, 8, 8, {4, 2, true}},
      {WidgetFamily::systemMedium, 9, 8, {4, 2, true}},
      {WidgetFamily::systemLarge, 0, 0, {1, 1, false}},
      {WidgetFamily::systemLarge, 1, 1, {1, 1, false}},
      {WidgetFamily::systemLarge, 4, 4, {4, 1, false}},
      {WidgetFamily::systemLarge, 8, 8, {4, 2, false}},
      {WidgetFamily::systemLarge, 9, 9, {4, 3, true}},
      {WidgetFamily::systemLarge, 16, 16, {4, 4, true}},
      {WidgetFamily::systemLarge, 17, 16, {4, 4, true}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(fmt::format("family {} with {}", static_cast<int>(row.family), row.templates));
    std::vector<Template> templates;
    for (int i = 0; i < row.templates; ++i) templates.push_back(oneTap(i + 1));
    const auto view = viewOf(snapshotOf(templates));
    const auto shown = view.templates(row.family);
    ASSERT_EQ(shown.size(), row.shown);
    if (!shown.empty()) {
      EXPECT_EQ(shown.front().id, testUuid(1));
    }
    // The shape is asked for the number shown, not the number stored: 17 templates on the large
    // family ask for 16.
    EXPECT_EQ(QuickRecordEntryView::gridShape(row.family, shown.size()), row.shape);
  }
  // For the large family the flag switches between a roomier and a tighter set of measures. The
  // small family has a tight set of its own, starting with 20 where the large one has 22.
  const auto large = QuickRecordEntryView::cellMetrics(WidgetFamily::systemLarge, false);
  EXPECT_EQ(large, (QuickRecordEntryView::CellMetrics{26, 11.96, 32, 13, 10, 7}));
  EXPECT_EQ(QuickRecordEntryView::cellMetrics(WidgetFamily::systemLarge, true),
            (QuickRecordEntryView::CellMetrics{22, 12, 28, 11, 9, 2}));
  EXPECT_EQ(QuickRecordEntryView::cellMetrics(WidgetFamily::systemSmall, true),
            (QuickRecordEntryView::CellMetrics{20, 12, 26, 10, 9, 2}));
}

// A timer cell starts its timer when none counts as running, stops its own running timer if that
// has a record, and otherwise opens the app. Controls are compared whole, so a row that names an
// intent also demands that there is no link, and the other way round.
TEST(QuickRecordEntryViewTest, ACellIsAButtonOnlyWhereTheTapWillAct) {
  const Uuid own = testUuid(1);
  const Uuid other = testUuid(2);
  const std::string link = "orvel://record?id=" + own.uuidString() + "&page=" + kPage.uuidString();
  // One minute before the entry, and used without a countdown, so a timer with this start is still
  // running.
  const Date started = kNow - 60;
  struct Row {
    const char* name;
    Template quickTemplate;
    std::optional<Timer> timer;
    QuickRecordEntryView::CellControl control;
  } rows[] = {
      {"one-tap",
       oneTap(1),
       std::nullopt,
       {.record = RecordQuickTemplateIntent(own.uuidString(), kPage),
        .accessibilityLabel = "Log Water once"}},
      {"one-tap that needs an entry",
       [] {
         Template t = oneTap(1);
         t.needsEntry = true;
         return t;
       }(),
       std::nullopt,
       {.link = link}},
      {"a number template",
       [] {
         Template t = oneTap(1);
         t.inputMode = "number";
         return t;
       }(),
       std::nullopt,
       {.link = link}},
      {"timer, no timer",
       timerTemplate(1),
       std::nullopt,
       {.timer = QuickTimerIntent(own, true, kPage), .accessibilityLabel = "Start Focus"}},
      {"timer that logs a duration",
       [] {
         Template t = timerTemplate(1);
         t.tapLogsDuration = true;
         return t;
       }(),
       std::nullopt,
       {.link = link}},
      {"own timer with a record",
       timerTemplate(1),
       Timer{.templateID = own, .recordID = testUuid(50), .startedAt = started},
       {.timer = QuickTimerIntent(own, false, kPage), .accessibilityLabel = "Stop Focus"}},
      // The handler writes nothing for a timer without a record, so the cell opens the app.
      {"own timer without a record",
       timerTemplate(1),
       Timer{.templateID = own, .startedAt = started},
       {.link = link}},
      {"another template's timer",
       timerTemplate(1),
       Timer{.templateID = other, .recordID = testUuid(50), .startedAt = started},
       {.link = link}},
      {"a timer of no template",
       timerTemplate(1),
       Timer{.recordID = testUuid(50), .startedAt = started},
       {.link = link}},
      // The load stops an ended countdown that has a record, so the handler starts anew.
      {"another template's ended countdown with a record",
       timerTemplate(1),
       Timer{.templateID = other,
             .recordID = testUuid(50),
             .startedAt = kNow - 100,
             .countdownSeconds = 100},
       {.timer = QuickTimerIntent(own, true, kPage), .accessibilityLabel = "Start Focus"}},
      // Without a record nothing stops it: the handler still sees it running.
      {"another template's ended countdown without a record",
       timerTemplate(1),
       Timer{.templateID = other, .startedAt = kNow - 100, .countdownSeconds = 100},
       {.link = link}},
      {"another template's countdown still running",
       timerTemplate(1),
       Timer{.templateID = other,
             .recordID = testUuid(50),
             .startedAt = kNow - 99,
             .countdownSeconds = 100},
       {.link = link}},
      {"own ended countdown with a record",
       timerTemplate(1),
       Timer{.templateID = own,
             .recordID = testUuid(50),
             .startedAt = kNow - 100,
             .countdownSeconds = 100},
       {.timer = QuickTimerIntent(own, true, kPage), .accessibilityLabel = "Start Focus"}},
  };
  // The countdown rows sit on both sides of the boundary: started 100 seconds ago with 100 to run,
  // a countdown has ended at the entry date; started 99 seconds ago, it has one second left and
  // still blocks another template's cell.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot snapshot = snapshotOf({row.quickTemplate});
    snapshot.runningTimer = row.timer;
    EXPECT_EQ(viewOf(snapshot).templateButton(row.quickTemplate), row.control);
  }
}

TEST(QuickRecordEntryViewTest, CellsOfAllPagesNameTheTemplatesOwnPage) {
  OrvelWidgetSnapshot snapshot = snapshotOf({oneTap(1), oneTap(2)});
  const Uuid second = testUuid(901);
  // snapshotOf listed both templates on kPage. The new page takes template 2 and kPage is cut down
  // to template 1, so each template is listed on exactly one page.
  snapshot.recordPages->push_back({second, {testUuid(2)}});
  snapshot.recordPages->front().templateIDs = {testUuid(1)};
  snapshot.defaultRecordPageID = second;
  auto view = viewOf(snapshot);
  view.entry.pageID = allPagesID();
  EXPECT_EQ(view.templatePage(oneTap(1)), kPage);
  EXPECT_EQ(view.templatePage(oneTap(2)), second);
  // The header's link names the page that the all-pages identifier resolves to.
  EXPECT_EQ(view.newRecordLink(), "orvel://new-record?page=" + second.uuidString());
  // A concrete page wins over the search: template 2 is no longer listed on kPage, yet its cell
  // names kPage, because that is the page the entry shows.
  view.entry.pageID = kPage;
  EXPECT_EQ(view.templatePage(oneTap(2)), kPage);
}

// Undo looks at the template's newest action alone, which must be a record or a start with an age
// from 0 up to, but not including, 5 seconds. A record action also needs its record in the
// snapshot. A start needs the running timer to hold the same record and its countdown not to have
// ended: 2 seconds to run, begun 2 seconds ago, is already over.
TEST(QuickRecordEntryViewTest, OnlyTheTemplatesNewestActionOfLessThanFiveSecondsCanBeUndone) {
  const Uuid recordID = testUuid(50);
  const auto action = [&](Action::Kind kind, double age, int templateNumber = 1) {
    Action a;
    // The identifier follows from the age, so two actions in one row differ: ages 3 and 1 give
    // testUuid(90) and testUuid(70). recordID is the same for all of them.
    a.id = testUuid(60 + static_cast<int>(age * 10));
    a.recordID = recordID;
    a.quickTemplate = templateNumber == 1 ? timerTemplate(1) : timerTemplate(templateNumber);
    a.kind = kind;
    a.date = kNow - age;
    return a;
  };
  const Timer ownTimer{.templateID = testUuid(1), .recordID = recordID, .startedAt = kNow - 2};
  struct Row {
    const char* name;
    std::vector<Action> actions;
    bool recordExists;
    std::optional<Timer> timer;
    bool canUndo;
  } rows[] = {
      {"a record 4.9 s old", {action(Action::Kind::record, 4.9)}, true, std::nullopt, true},
      {"a record 5.0 s old", {action(Action::Kind::record, 5.0)}, true, std::nullopt, false},
      {"a record dated in the future",
       {action(Action::Kind::record, -0.5)},
       true,
       std::nullopt,
       false},
      {"a record just now", {action(Action::Kind::record, 0)}, true, std::nullopt, true},
      {"no action", {}, true, std::nullopt, false},
      {"the record is not there", {action(Action::Kind::record, 1)}, false, std::nullopt, false},
      {"the newest is a stop",
       {action(Action::Kind::record, 3), action(Action::Kind::stop, 1)},
       true,
       std::nullopt,
       false},
      {"the newest is a cancel",
       {action(Action::Kind::record, 3), action(Action::Kind::cancel, 1)},
       true,
       std::nullopt,
       false},
      {"another template's newer action",
       {action(Action::Kind::record, 3), action(Action::Kind::stop, 1, 2)},
       true,
       std::nullopt,
       true},
      {"a start of the active timer", {action(Action::Kind::start, 2)}, true, ownTimer, true},
      {"a start without a timer", {action(Action::Kind::start, 2)}, true, std::nullopt, false},
      {"a start of another timer's record",
       {action(Action::Kind::start, 2)},
       true,
       Timer{.templateID = testUuid(1), .recordID = testUuid(51), .startedAt = kNow - 2},
       false},
      {"a start whose countdown has ended",
       {action(Action::Kind::start, 2)},
       true,
       Timer{.templateID = testUuid(1),
             .recordID = recordID,
             .startedAt = kNow - 2,
             .countdownSeconds = 2},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both templates are present in every case, since a row may hold an action of template 2 while
    // the question is put for template 1.
    OrvelWidgetSnapshot snapshot = snapshotOf({timerTemplate(1), timerTemplate(2)});
    snapshot.quickActions = row.actions;
    if (row.recordExists) snapshot.records.push_back(Record{.id = recordID, .kind = "focus"});
    snapshot.runningTimer = row.timer;
    EXPECT_EQ(viewOf(snapshot).canUndo(timerTemplate(1)), row.canUndo);
  }
  // An undoable start keeps the stop request but says "Undo".
  OrvelWidgetSnapshot snapshot = snapshotOf({timerTemplate(1)});
  snapshot.quickActions = std::vector<Action>{action(Action::Kind::start, 2)};
  snapshot.records.push_back(Record{.id = recordID, .kind = "focus"});
  snapshot.runningTimer = ownTimer;
  const auto control = viewOf(snapshot).templateButton(timerTemplate(1));
  EXPECT_EQ(control.timer, QuickTimerIntent(testUuid(1), false, kPage));
  EXPECT_EQ(control.accessibilityLabel, "Undo Focus");
}

// Durations are cut down, never rounded up: 119 seconds read as 1m and 3599 as 59m. Seconds show
// only below one minute, and a full hour drops its zero minutes. A record of 0 seconds reads the
// same as no record.
TEST(QuickLogStatusTextTest, SaysWhatTheTemplateLoggedToday) {
  // In kUtc this is 08:30 on the entry's day, while yesterday is 09:30 the day before and must not
  // count as today.
  const Date morning = kNow - 3600;
  const Date yesterday = kNow - kSecondsPerDay;
  // The mode is matched by exact letter case: "Rating" is not "rating", so that row falls back to
  // the plain count of today's records.
  const auto withMode = [](const std::string& mode) {
    Template t = oneTap(1);
    t.inputMode = mode;
    return t;
  };
  const auto timed = [&](std::int64_t seconds) {
    return Record{.id = testUuid(70),
                  .templateID = testUuid(1),
                  .kind = "focus",
                  .occurredAt = morning,
                  .durationSeconds = seconds};
  };
  Template kilos = withMode("number");
  // The spaces and the line break around the unit must not reach the text. The value comes from
  // the template itself, so "Current 2.5 kg" needs no record at all.
  kilos.numberUnit = "  kg\n";
  kilos.latestNumberValue = 2.5;
  Template pages = withMode("number");
  // With this meaning today's records are added up, 12.5 + 3 = 15.5, and no records give 0 and not
  // "No value yet".
  pages.numberMeaning = "increment";
  pages.numberUnit = "pages";
  struct Row {
    const char* name;
    Template quickTemplate;
    std::vector<Record> records;
    const char* text;
  } rows[] = {
      {"timer, 59 s", withMode("timer"), {timed(59)}, "Today 59s"},
      {"timer, 60 s", withMode("timer"), {timed(60)}, "Today 1m"},
      {"timer, 119 s", withMode("timer"), {timed(119)}, "Today 1m"},
      {"timer, 3599 s", withMode("timer"), {timed(3599)}, "Today 59m"},
      {"timer, 3600 s", withMode("timer"), {timed(3600)}, "Today 1h"},
      {"timer, 3660 s", withMode("timer"), {timed(3660)}, "Today 1h 1m"},
      {"timer, nothing today", withMode("timer"), {}, "No time today"},
      {"timer, 0 s", withMode("timer"), {timed(0)}, "No time today"},
      {"rating with a name",
       withMode("rating"),
       {Record{
           .templateID = testUuid(1), .occurredAt = morning, .rating = 4, .ratingName = "Good"}},
       "Today Good"},
      {"rating without a name",
       withMode("rating"),
       {Record{.templateID = testUuid(1), .occurredAt = morning, .rating = 4}},
       "Today 4/5"},
      {"rating yesterday",
       withMode("rating"),
       {Record{.templateID = testUuid(1), .occurredAt = yesterday, .rating = 4}},
       "Not rated today"},
      {"note at a time",
       withMode("note"),
       {Record{.templateID = testUuid(1), .occurredAt = morning}},
       "Last 8:30\u202fAM"},
      {"note all day",
       withMode("note"),
       {Record{.templateID = testUuid(1), .occurredAt = morning, .isAllDay = true}},
       "Last All day"},
      {"no note", withMode("note"), {}, "No note today"},
      {"increment without records", pages, {}, "Today 0 pages"},
      {"increment",
       pages,
       {Record{.templateID = testUuid(1),
               .occurredAt = morning,
               .numberValue = 12.5,
               .numberMeaning = "increment",
               .numberUnit = "pages"},
        Record{.templateID = testUuid(1),
               .occurredAt = morning,
               .numberValue = 3,
               .numberMeaning = "increment",
               .numberUnit = "pages"}},
       "Today 15.5 pages"},
      {"current value", kilos, {}, "Current 2.5 kg"},
      {"no value yet", withMode("number"), {}, "No value yet"},
      {"one-tap",
       withMode("oneTap"),
       {Record{.templateID = testUuid(1), .occurredAt = morning},
        Record{.templateID = testUuid(1), .occurredAt = morning},
        Record{.templateID = testUuid(1), .occurredAt = yesterday}},
       "2 today"},
      {"another letter case counts",
       withMode("Rating"),
       {Record{.templateID = testUuid(1), .occurredAt = morning, .rating = 4}},
       "1 today"},
      {"one-tap without records", withMode("oneTap"), {}, "0 today"},
  };
  // The clock stands at the entry date, so "today" is the same day by either of them.
  const platform::foundation::ManualClock clock(kNow);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OrvelWidgetSnapshot snapshot = snapshotOf({row.quickTemplate});
    snapshot.records = row.records;
    const auto view = viewOf(snapshot);
    EXPECT_EQ(quickLogStatusText(row.quickTemplate, view.entry, kUtc, clock), row.text);
  }
}

// Sets no ClockKey, so a running timer is read at the entry's date. The fixed metrics keep frames
// independent of real fonts, which lets the tests compare them exactly.
LayoutNode laidOut(const QuickRecordEntryView& view, Size size, WidgetFamily family) {
  static const FixedMetricsMeasurer measurer;
  const EnvironmentValues env =
      EnvironmentValues().setting<CalendarKey>(kUtc).setting<WidgetFamilyKey>(family);
  return layout(view.body(), size, env, measurer);
}

// Keeps the targets of one kind. tapTargets lists the topmost first, which for cells side by side
// means the last one comes first, hence the reversal at the end.
std::vector<TapTarget> targetsOf(const LayoutNode& root, TapTarget::Kind kind) {
  std::vector<TapTarget> found;
  for (const TapTarget& target : tapTargets(root)) {
    if (target.kind == kind) found.push_back(target);
  }
  std::reverse(found.begin(), found.end());  // reading order
  return found;
}

// In width, 170 less 20 of padding is 150, or 75 for each of two columns. In height, (128 - 2) / 2
// = 63, so the second row starts at 32 + 63 + 2 = 97. The third cell is alone in its row and must
// still be 75 wide, not 150.
TEST(QuickRecordEntryViewTest, CellsShareTheGridAndALastRowKeepsTheirWidth) {
  const auto view = viewOf(snapshotOf({oneTap(1), oneTap(2), oneTap(3)}));
  const LayoutNode root = laidOut(view, {170, 170}, WidgetFamily::systemSmall);
  // 10 points of padding on each side, the 18-point header and 4 points under it; two rows of
  // cells 2 points apart share the 128 points left.
  const auto buttons = targetsOf(root, TapTarget::Kind::Button);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0].frame, (Rect{{10, 32}, {75, 63}}));
  EXPECT_EQ(buttons[1].frame, (Rect{{85, 32}, {75, 63}}));
  EXPECT_EQ(buttons[2].frame, (Rect{{10, 97}, {75, 63}}));
  const auto links = targetsOf(root, TapTarget::Kind::Link);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].url, "orvel://new-record?page=" + kPage.uuidString());
  EXPECT_EQ(links[0].frame.maxX(), 160);

  // A grid area lower than its row gaps gives cells of no height.
  const auto many = viewOf(snapshotOf({oneTap(1), oneTap(2), oneTap(3)}));
  // 40 points less 20 of padding and 22 for the header with its gap leave -2, so the height has to
  // stop at zero and not turn negative.
  for (const TapTarget& button :
       targetsOf(laidOut(many, {170, 40}, WidgetFamily::systemSmall), TapTarget::Kind::Button)) {
    EXPECT_EQ(button.frame.height(), 0);
  }
}

// The header's link and the prompt are two targets with one address, the header first in reading
// order. The prompt's frame is what the paddings leave: 364 - 2 * 18 = 328 wide and 170 - 32 - 10
// = 128 high.
TEST(QuickRecordEntryViewTest, AnEmptyPageOffersToAddQuickLogs) {
  const auto view = viewOf(snapshotOf({}));
  const LayoutNode root = laidOut(view, {364, 170}, WidgetFamily::systemMedium);
  const auto links = targetsOf(root, TapTarget::Kind::Link);
  ASSERT_EQ(links.size(), 2u);
  const std::string newRecord = "orvel://new-record?page=" + kPage.uuidString();
  EXPECT_EQ(links[0].url, newRecord);
  EXPECT_EQ(links[1].url, newRecord);
  // Under the header it fills the grid: 18 points in, 10 from the top plus 22 of header.
  EXPECT_EQ(links[1].frame, (Rect{{18, 32}, {328, 128}}));
  EXPECT_NE(test_support::textsOf(root).find("Add quick logs"), std::string::npos);
}

// Both families are laid out at the same size, so only the family in the environment can make the
// difference. The timer began 125 seconds before the entry date and therefore reads 2:05. "0
// today" is the status of the one-tap template; it must be missing from the small family and
// present on the medium one.
TEST(QuickRecordEntryViewTest, TheSmallFamilyShowsOnlyTheRunningTimersText) {
  OrvelWidgetSnapshot snapshot = snapshotOf({oneTap(1), timerTemplate(2)});
  snapshot.runningTimer =
      Timer{.templateID = testUuid(2), .recordID = testUuid(50), .startedAt = kNow - 125};
  for (const WidgetFamily family : {WidgetFamily::systemSmall, WidgetFamily::systemMedium}) {
    SCOPED_TRACE(static_cast<int>(family));
    const LayoutNode root = laidOut(viewOf(snapshot), {364, 170}, family);
    // Without a host clock the timer reads at the entry's date.
    const std::string texts = test_support::textsOf(root);
    EXPECT_NE(texts.find("Focus|2:05"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("0 today") != std::string::npos, family != WidgetFamily::systemSmall)
        << texts;
  }
}

}  // namespace
}  // namespace orvel
