/*
 * Checks the functions that write the effect of widget requests into a snapshot: added records,
 * completed tasks and steps, and a timer being started, stopped or finished. They change the
 * snapshot in place, except finishDueCountdown, which returns a changed copy. Small helpers build
 * requests, records and timers from plain numbers; the same number gives the same identifier, and
 * that is what ties a timer or an action to its record. The duration and interval that a stop
 * writes into the record appear again where a start finds an ended countdown and where a due
 * countdown is finished.
 */
#include <limits>

#include <gtest/gtest.h>

#include "model/store/Overlay.h"
#include "tests/model/StoreTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;
using test_support::at;
using test_support::quickTemplate;
using test_support::testUuid;
using Kind = OrvelWidgetQuickAction::Kind;

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();

// The first number names the action itself and record names the record it concerns, so a record
// action and the cancel that undoes it share the second number but not the first.
OrvelWidgetQuickAction quickAction(int id, Kind kind, int record, double date,
                                   const snapshot::QuickTemplate& t = quickTemplate(1),
                                   bool applied = false) {
  OrvelWidgetQuickAction a;
  a.id = testUuid(id);
  a.recordID = testUuid(record);
  a.quickTemplate = t;
  a.kind = kind;
  a.date = at(date);
  a.isApplied = applied;
  return a;
}

snapshot::QuickRecord record(int id, double occurredAt = 0) {
  snapshot::QuickRecord r;
  r.id = testUuid(id);
  r.kind = "kind1";
  r.occurredAt = at(occurredAt);
  return r;
}

// Without startedAt the timer is paused and only pausedElapsed counts. While it runs, startedAt
// already allows for the time before the pause: started at 100 with 30 seconds from before and
// stopped at 160, it has run 60 seconds and not 90.
snapshot::RunningTimer timer(int templateID, int recordID, std::optional<double> startedAt,
                             std::int64_t pausedElapsed = 0,
                             std::optional<std::int64_t> countdown = {}) {
  snapshot::RunningTimer t;
  t.templateID = testUuid(templateID);
  t.recordID = testUuid(recordID);
  if (startedAt) t.startedAt = at(*startedAt);
  t.pausedElapsedSeconds = pausedElapsed;
  t.countdownSeconds = countdown;
  return t;
}

TEST(Overlay, Keys) {
  const Uuid series = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  // The number after the colon is the bit pattern of the Unix time as a double, read as an
  // unsigned integer. For -1 that is hexadecimal BFF0000000000000, which is 13830554455654793216
  // in decimal. Dates therefore share a key only if their Unix times match bit for bit. The UUID
  // is written in upper case although it was parsed from lower case.
  EXPECT_EQ(occurrenceKey({.seriesID = series, .date = Date::fromUnixTime(1704067200)}),
            "0F8FAD5B-D9CB-469F-A165-70867728950E:4744934183866990592");
  // Before 1970 the sign bit is set: the number is 2^63 or more.
  EXPECT_EQ(occurrenceKey({.seriesID = series, .date = Date::fromUnixTime(-1)}),
            "0F8FAD5B-D9CB-469F-A165-70867728950E:13830554455654793216");
  // The source task takes no part.
  EXPECT_EQ(occurrenceKey({.seriesID = series, .date = at(5), .sourceTaskID = testUuid(1)}),
            occurrenceKey({.seriesID = series, .date = at(5)}));
  EXPECT_EQ(stepCompletionKey(testUuid(1), testUuid(2)),
            "00000000-0000-0000-0000-000000000001|00000000-0000-0000-0000-000000000002");
}

TEST(Overlay, RecordRequestsAddOnlyUnpublishedRecords) {
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.records = {record(1)};
  // Before :: the compiler looks only for namespaces, types and templates, so snapshot still names
  // the namespace here although a local variable has the same name.
  snapshot::QuickRecord anonymous;
  anonymous.kind = "note";
  snapshot.records.push_back(anonymous);
  const auto t = quickTemplate(7, "timer");
  const std::vector<OrvelWidgetRecordRequest> requests = {
      {.id = testUuid(1),
       .quickTemplate = t,
       .occurredAt = at(10),
       .workspacePageID = testUuid(50)},
      {.id = testUuid(2),
       .quickTemplate = t,
       .occurredAt = at(20),
       .workspacePageID = std::nullopt},
      // Requests are not compared with each other: both add.
      {.id = testUuid(2),
       .quickTemplate = t,
       .occurredAt = at(30),
       .workspacePageID = std::nullopt},
  };
  applyRecordRequests(snapshot, requests);
  // Two published records plus two added ones; request 1 adds nothing because a record with that
  // identifier is already there.
  ASSERT_EQ(snapshot.records.size(), 4u);
  snapshot::QuickRecord expected;
  expected.id = testUuid(2);
  expected.templateID = t.id;
  expected.kind = t.kind;
  expected.occurredAt = at(20);
  EXPECT_EQ(snapshot.records[2], expected);
  EXPECT_EQ(snapshot.records[2].inputMode, std::nullopt);
  EXPECT_EQ(snapshot.records[3].occurredAt, at(30));
}

TEST(Overlay, TaskCompletions) {
  const Uuid series = testUuid(90);
  const snapshot::RecurringOccurrence occurrence{
      .seriesID = series, .date = at(1000), .sourceTaskID = testUuid(91)};
  // The agenda's copy of the occurrence has another source task and another item id.
  const snapshot::RecurringOccurrence agendaOccurrence{
      .seriesID = series, .date = at(1000), .sourceTaskID = testUuid(92)};
  auto byTask = [](double requestedAt, bool done) {
    return OrvelWidgetTaskCompletionRequest{.taskID = testUuid(1),
                                            .isDone = done,
                                            .requestedAt = at(requestedAt),
                                            .occurrence = std::nullopt};
  };
  // Task 77 belongs to no item, so such a request can take effect only through its occurrence.
  auto byOccurrence = [&](double requestedAt, bool done) {
    return OrvelWidgetTaskCompletionRequest{.taskID = testUuid(77),
                                            .isDone = done,
                                            .requestedAt = at(requestedAt),
                                            .occurrence = occurrence};
  };
  struct Row {
    const char* name;
    std::vector<OrvelWidgetTaskCompletionRequest> requests;
    bool isDone;
    std::optional<Date> completedAt;
  };
  // Requests that reach the same item, by task or by occurrence, compete by requestedAt and not by
  // their place in the list. The occurrence request at 36007 beats the task request at 36005; in
  // the last row both carry 36005 and the request by task decides, so the item is not done.
  const Row rows[] = {
      {"done sets the completion moment", {byTask(5, true)}, true, at(5)},
      {"undone clears the host's completion moment", {byTask(5, false)}, false, std::nullopt},
      {"latest by task wins whatever the order",
       {byTask(9, false), byTask(5, true)},
       false,
       std::nullopt},
      {"occurrence later wins", {byTask(36005, false), byOccurrence(36007, true)}, true, at(36007)},
      {"same moment: task wins",
       {byOccurrence(36005, true), byTask(36005, false)},
       false,
       std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto snapshot = OrvelWidgetSnapshot::empty();
    snapshot::ChecklistItem item;
    item.id = testUuid(1);
    item.occurrence = occurrence;
    item.widgetCompletedAt = at(1);
    item.completedStepCount = 2;
    snapshot.checklist = {item};
    // The same to-do stands in checklist and in checklists, and a request has to change both
    // copies.
    snapshot.checklists = std::vector<snapshot::Checklist>{{.items = {item}}};
    snapshot::AgendaItem agenda;
    agenda.id = testUuid(1);
    agenda.occurrence = occurrence;
    agenda.widgetCompletedAt = at(1);
    snapshot.agenda = {agenda};
    applyTaskCompletions(snapshot, row.requests);
    for (const auto* changed : {&snapshot.checklist[0], &(*snapshot.checklists)[0].items[0]}) {
      EXPECT_EQ(changed->isDone, row.isDone);
      EXPECT_EQ(changed->widgetCompletedAt, row.completedAt);
      EXPECT_EQ(changed->completedStepCount, 2);
    }
    EXPECT_EQ(snapshot.agenda[0].isDone, row.isDone);
    EXPECT_EQ(snapshot.agenda[0].widgetCompletedAt, row.completedAt);
  }

  // A request filed by occurrence reaches every item of that occurrence, whatever its id.
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot::AgendaItem other;
  other.id = testUuid(2);
  other.occurrence = agendaOccurrence;
  snapshot.agenda = {other};
  snapshot::AgendaItem single;
  single.id = testUuid(3);
  snapshot.agenda.push_back(single);
  // Matching uses the series and the date, so the differing source tasks, 91 against 92, do not
  // matter. The item without an occurrence stays undone, and the reached item keeps its own
  // occurrence instead of taking over the request's.
  applyTaskCompletions(snapshot, {byOccurrence(5, true)});
  EXPECT_TRUE(snapshot.agenda[0].isDone);
  EXPECT_FALSE(snapshot.agenda[1].isDone);
  EXPECT_EQ(snapshot.agenda[0].occurrence, agendaOccurrence);
}

TEST(Overlay, StepCompletions) {
  auto step = [](bool done, bool ticks) {
    snapshot::ChecklistStep s;
    s.id = testUuid(2);
    s.isDone = done;
    s.ticksInPlace = ticks;
    if (done) s.widgetCompletedAt = at(1);
    return s;
  };
  struct Row {
    const char* name;
    snapshot::ChecklistStep step;
    std::optional<std::int64_t> count;
    bool requestDone;
    bool stepDone;
    std::optional<Date> completedAt;
    std::optional<std::int64_t> countAfter;
  };
  // The count moves by one only when the step really changes state, and stays between 0 and the
  // largest integer: 1 becomes 2 on a tick, an absent count is taken as 0, and -5 becomes 0 on an
  // untick. When the step is already in the wanted state or does not tick in place, its moment and
  // the count stay as they were.
  const Row rows[] = {
      {"tick", step(false, true), 1, true, true, at(9), 2},
      {"untick", step(true, true), 2, false, false, std::nullopt, 1},
      {"untick from an absent count gives 0", step(true, true), std::nullopt, false, false,
       std::nullopt, 0},
      {"tick from an absent count gives 1", step(false, true), std::nullopt, true, true, at(9), 1},
      {"same state changes nothing", step(true, true), 3, true, true, at(1), 3},
      {"a step that does not tick in place", step(false, false), 1, true, false, std::nullopt, 1},
      {"the host's count saturates", step(false, true), kMaxInt64, true, true, at(9), kMaxInt64},
      {"a negative count is floored at 0", step(true, true), -5, false, false, std::nullopt, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    snapshot::ChecklistItem item;
    item.id = testUuid(1);
    item.steps = std::vector<snapshot::ChecklistStep>{row.step};
    item.completedStepCount = row.count;
    item.stepCount = 3;
    auto snapshot = OrvelWidgetSnapshot::empty();
    snapshot.checklist = {item};
    snapshot.checklists = std::vector<snapshot::Checklist>{{.items = {item}}};
    applyStepCompletions(snapshot, {{.taskID = testUuid(1),
                                     .stepID = testUuid(2),
                                     .isDone = row.requestDone,
                                     .requestedAt = at(9)}});
    for (const auto* changed : {&snapshot.checklist[0], &(*snapshot.checklists)[0].items[0]}) {
      EXPECT_EQ((*changed->steps)[0].isDone, row.stepDone);
      EXPECT_EQ((*changed->steps)[0].widgetCompletedAt, row.completedAt);
      EXPECT_EQ(changed->completedStepCount, row.countAfter);
      EXPECT_EQ(changed->stepCount, 3);
      // The to-do itself stays open even when its only step is ticked.
      EXPECT_FALSE(changed->isDone);
    }
  }
}

TEST(Overlay, StepCompletionsLatestRequestWinsAndOtherToDosAreUntouched) {
  snapshot::ChecklistItem item;
  item.id = testUuid(1);
  snapshot::ChecklistStep s;
  s.id = testUuid(2);
  s.ticksInPlace = true;
  item.steps = std::vector<snapshot::ChecklistStep>{s};
  // Shares the step identifier 2 with the first to-do, so only the task identifier can tell them
  // apart.
  snapshot::ChecklistItem otherToDo = item;
  otherToDo.id = testUuid(3);
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.checklist = {item, otherToDo};
  // The request at 20 wins although it is listed first. It asks for the state the step already
  // has, so the count stays absent and is not written as 0.
  applyStepCompletions(
      snapshot,
      {{.taskID = testUuid(1), .stepID = testUuid(2), .isDone = false, .requestedAt = at(20)},
       {.taskID = testUuid(1), .stepID = testUuid(2), .isDone = true, .requestedAt = at(10)}});
  EXPECT_FALSE((*snapshot.checklist[0].steps)[0].isDone);
  EXPECT_EQ(snapshot.checklist[0].completedStepCount, std::nullopt);
  EXPECT_EQ(snapshot.checklist[1], otherToDo);
}

TEST(Overlay, StopRunningTimer) {
  struct Row {
    const char* name;
    snapshot::RunningTimer timer;
    double stop;
    std::int64_t duration;
    std::vector<DateInterval> intervals;
  };
  // The duration is in whole seconds, while the interval keeps the fraction: 160.5 - 100 gives 60
  // and 60.5. After a pause the interval covers only the last stretch, 160 - 130 = 30, while the
  // duration counts all 60. A countdown of 90 ends the run at 190 however late the stop comes. A
  // timer that was paused, or stopped before its start, gives an empty list of intervals. 1e300 -
  // (-1e300) = 2e300 does not fit an integer, so the duration becomes the largest one.
  const Row rows[] = {
      {"running", timer(1, 5, 100.0, 0), 160.5, 60, {{.start = at(100), .duration = 60.5}}},
      {"running after a pause",
       timer(1, 5, 100.0, 30),
       160,
       60,
       {{.start = at(130), .duration = 30}}},
      {"paused", timer(1, 5, std::nullopt, 42), 500, 42, {}},
      {"stopped before it started", timer(1, 5, 100.0, 0), 50, 0, {}},
      {"countdown ended before the stop",
       timer(1, 5, 100.0, 0, 90),
       500,
       90,
       {{.start = at(100), .duration = 90}}},
      {"run time beyond the integer range",
       timer(1, 5, -1e300, 0),
       1e300,
       kMaxInt64,
       {{.start = at(-1e300), .duration = 2e300}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto snapshot = OrvelWidgetSnapshot::empty();
    snapshot.records = {record(5), record(5)};
    snapshot.runningTimer = row.timer;
    stopRunningTimer(snapshot, testUuid(5), at(row.stop));
    EXPECT_EQ(snapshot.runningTimer, std::nullopt);
    EXPECT_EQ(snapshot.records[0].durationSeconds, row.duration);
    EXPECT_EQ(snapshot.records[0].timeIntervals, row.intervals);
    // Later records with the same id are left alone.
    EXPECT_EQ(snapshot.records[1], record(5));
  }

  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.runningTimer = timer(1, 5, 100.0);
  stopRunningTimer(snapshot, testUuid(6), at(200));
  EXPECT_TRUE(snapshot.runningTimer);
  // A timer whose record is missing is still cleared.
  stopRunningTimer(snapshot, testUuid(5), at(200));
  EXPECT_EQ(snapshot.runningTimer, std::nullopt);
}

TEST(Overlay, QuickActions) {
  struct Row {
    const char* name;
    std::vector<snapshot::QuickRecord> records;
    std::optional<snapshot::RunningTimer> timer;
    std::vector<OrvelWidgetQuickAction> actions;
    std::vector<Uuid> recordIDs;
    std::optional<Uuid> timerRecord;
  };
  // A cancel keeps its record from being added whether it comes before or after the record action,
  // and even when already applied; an applied record action adds nothing. A start is ignored while
  // a timer runs, including a countdown that has not ended: started at 0 with 300 seconds, it
  // still runs at 299. A stop acts only on the timer of its own record, so stopping record 8
  // leaves the timer of record 9 running.
  const Row rows[] = {
      {"record adds one", {}, {}, {quickAction(1, Kind::record, 10, 5)}, {testUuid(10)}, {}},
      {"record already published",
       {record(10)},
       {},
       {quickAction(1, Kind::record, 10, 5)},
       {testUuid(10)},
       {}},
      {"record then cancel",
       {},
       {},
       {quickAction(1, Kind::record, 10, 5), quickAction(2, Kind::cancel, 10, 6)},
       {},
       {}},
      {"cancel then record",
       {},
       {},
       {quickAction(1, Kind::cancel, 10, 5), quickAction(2, Kind::record, 10, 6)},
       {},
       {}},
      {"applied cancel still blocks",
       {},
       {},
       {quickAction(1, Kind::record, 10, 5),
        quickAction(2, Kind::cancel, 10, 6, quickTemplate(1), true)},
       {},
       {}},
      {"applied record adds nothing",
       {},
       {},
       {quickAction(1, Kind::record, 10, 5, quickTemplate(1), true)},
       {},
       {}},
      {"cancel removes the record and its timer",
       {record(10), record(11)},
       timer(1, 10, 0.0),
       {quickAction(1, Kind::cancel, 10, 5)},
       {testUuid(11)},
       {}},
      {"start sets the timer",
       {},
       {},
       {quickAction(1, Kind::start, 10, 5)},
       {testUuid(10)},
       testUuid(10)},
      {"start while another timer runs",
       {record(9)},
       timer(1, 9, 0.0),
       {quickAction(1, Kind::start, 10, 5)},
       {testUuid(9)},
       testUuid(9)},
      {"start while a countdown still runs",
       {record(9)},
       timer(2, 9, 0.0, 0, 300),
       {quickAction(1, Kind::start, 10, 299)},
       {testUuid(9)},
       testUuid(9)},
      {"stop clears the timer",
       {record(9)},
       timer(1, 9, 0.0),
       {quickAction(1, Kind::stop, 9, 5)},
       {testUuid(9)},
       {}},
      {"stop of another record",
       {record(9)},
       timer(1, 9, 0.0),
       {quickAction(1, Kind::stop, 8, 5)},
       {testUuid(9)},
       testUuid(9)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto snapshot = OrvelWidgetSnapshot::empty();
    snapshot.records = row.records;
    snapshot.runningTimer = row.timer;
    applyQuickActions(snapshot, row.actions);
    std::vector<Uuid> ids;
    for (const auto& r : snapshot.records) ids.push_back(*r.id);
    EXPECT_EQ(ids, row.recordIDs);
    EXPECT_EQ(snapshot.runningTimer ? snapshot.runningTimer->recordID : std::nullopt,
              row.timerRecord);
    // The actions are only read; the overlay does not store them in the snapshot.
    EXPECT_EQ(snapshot.quickActions, std::nullopt);

    // Repeating the overlay adds nothing more.
    const auto once = snapshot;
    // On a second pass a start meets its own record and timer, and a cancel finds nothing left to
    // remove, so the snapshot has to stay equal.
    applyQuickActions(snapshot, row.actions);
    EXPECT_EQ(snapshot, once);
  }
}

TEST(Overlay, StartAfterAnEndedCountdownStopsItIntoItsRecord) {
  // 11:50:00 and 12:00:00 as seconds of the day; a 300-second countdown ends at 11:55:00.
  const double start1150 = 42600, at1200 = 43200;
  const auto timerTemplate = quickTemplate(3, "timer");
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.records = {record(9, start1150)};
  snapshot.runningTimer = timer(2, 9, start1150, 0, 300);
  // The countdown is over at 42600 + 300 = 42900, before the start at 43200. The start therefore
  // closes the old timer into record 9 and sets up its own, unlike the start at 299 in the table
  // above.
  applyQuickActions(snapshot, {quickAction(1, Kind::start, 10, at1200, timerTemplate)});

  ASSERT_EQ(snapshot.records.size(), 2u);
  EXPECT_EQ(snapshot.records[0].durationSeconds, 300);
  EXPECT_EQ(snapshot.records[0].timeIntervals,
            (std::vector<DateInterval>{{.start = at(start1150), .duration = 300}}));
  snapshot::QuickRecord added;
  added.id = testUuid(10);
  added.templateID = timerTemplate.id;
  added.kind = timerTemplate.kind;
  added.occurredAt = at(at1200);
  added.inputMode = "timer";
  EXPECT_EQ(snapshot.records[1], added);
  snapshot::RunningTimer expected;
  expected.templateID = timerTemplate.id;
  expected.recordID = testUuid(10);
  expected.occurredAt = at(at1200);
  expected.startedAt = at(at1200);
  EXPECT_EQ(snapshot.runningTimer, expected);
}

TEST(Overlay, TimerRequests) {
  const auto countdownTemplate = quickTemplate(2, "timer", 300);
  // The identifier of a start request becomes that of the record it adds, and so of the timer's
  // record.
  auto request = [](int id, const snapshot::QuickTemplate& t, bool starts, double requestedAt) {
    return OrvelWidgetTimerRequest{.id = testUuid(id),
                                   .quickTemplate = t,
                                   .starts = starts,
                                   .requestedAt = at(requestedAt),
                                   .workspacePageID = std::nullopt};
  };
  struct Row {
    const char* name;
    std::optional<snapshot::RunningTimer> timer;
    std::vector<OrvelWidgetTimerRequest> requests;
    std::size_t records;
    std::optional<Uuid> timerRecord;
  };
  // The snapshot begins with record 9, so 2 means that one record was added. A stop carries an
  // identifier of its own, 11, and finds the timer by its template: it ends the timer of template
  // 2 but not that of template 1. A start at 301 finds the countdown of 300 seconds over and takes
  // its place.
  const Row rows[] = {
      {"start", {}, {request(10, countdownTemplate, true, 5)}, 2, testUuid(10)},
      {"start then stop",
       {},
       {request(10, countdownTemplate, true, 5), request(11, countdownTemplate, false, 8)},
       2,
       {}},
      {"stop of another template's timer",
       timer(1, 9, 0.0),
       {request(11, countdownTemplate, false, 8)},
       1,
       testUuid(9)},
      {"start while a timer runs",
       timer(1, 9, 0.0),
       {request(10, countdownTemplate, true, 5)},
       1,
       testUuid(9)},
      {"start after a countdown ended",
       timer(2, 9, 0.0, 0, 300),
       {request(10, countdownTemplate, true, 301)},
       2,
       testUuid(10)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto snapshot = OrvelWidgetSnapshot::empty();
    snapshot.records = {record(9)};
    snapshot.runningTimer = row.timer;
    applyTimerRequests(snapshot, row.requests);
    EXPECT_EQ(snapshot.records.size(), row.records);
    EXPECT_EQ(snapshot.runningTimer ? snapshot.runningTimer->recordID : std::nullopt,
              row.timerRecord);
    EXPECT_EQ(snapshot.quickActions, std::nullopt);
  }
}

TEST(Overlay, FinishDueCountdown) {
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.records = {record(9)};
  snapshot.runningTimer = timer(2, 9, 100.0, 0, 60);
  // The countdown is due at 100 + 60 = 160; at 159.9 the copy equals its source, and at 160
  // exactly it is finished.
  const auto before = finishDueCountdown(snapshot, at(159.9));
  EXPECT_EQ(before, snapshot);
  const auto atEnd = finishDueCountdown(snapshot, at(160));
  EXPECT_EQ(atEnd.runningTimer, std::nullopt);
  EXPECT_EQ(atEnd.records[0].durationSeconds, 60);
  EXPECT_TRUE(snapshot.runningTimer);  // the receiver is unchanged

  // Paused timers and timers without a countdown stay.
  snapshot.runningTimer = timer(2, 9, std::nullopt, 10, 60);
  // A paused timer has no moment at which it would end, so even a time as late as 1e9 changes
  // nothing.
  EXPECT_EQ(finishDueCountdown(snapshot, at(1e9)), snapshot);
  snapshot.runningTimer = timer(2, 9, 100.0);
  EXPECT_EQ(finishDueCountdown(snapshot, at(1e9)), snapshot);
}

}  // namespace
}  // namespace orvel
