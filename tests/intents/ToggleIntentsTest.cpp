/*
 * Checks what a tap on a to-do or a step leaves behind: a request file in an inbox folder, a
 * marker for a pending reload, a posted notification name and a delayed widget reload. Each table
 * row that taps runs in an IntentWorld of its own, so it sees only its own tap. The snapshot
 * published before a tap decides whether the to-do may be changed and which occurrence its request
 * names. The request comes first: without it none of the others happens, while a marker that
 * cannot be written does not undo the tap.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/ToggleWidgetStepIntent.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "model/inbox/Inbox.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "platform/foundation/FileError.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/UtcDate.h"

namespace orvel {
namespace {

using platform::appintents::AnyIntent;
using platform::foundation::Date;
using platform::foundation::FileError;
using platform::foundation::Uuid;
using test_support::IntentWorld;
using test_support::testUuid;
using test_support::utcDate;
using Occurrence = OrvelWidgetSnapshot::RecurringOccurrence;
using Kinds = std::vector<std::string>;

// The order counts, because markers and reload lists are compared as vectors.
const Kinds kTaskKinds{"orvel.agenda", "orvel.checklist", "orvel.timeline"};
const Uuid kTask = testUuid(0x70);
const Uuid kStep = testUuid(0x71);
// 10:30 in Berlin.
const Date kNow = utcDate("2026-12-21T09:30:00Z");

// The date is the same for all; only the series number tells which list an occurrence was taken
// from.
Occurrence occurrence(int series) {
  return Occurrence{.seriesID = testUuid(series), .date = utcDate("2026-12-01T00:00:00Z")};
}

OrvelWidgetSnapshot::AgendaItem agendaItem(Date at, std::optional<Occurrence> occ) {
  OrvelWidgetSnapshot::AgendaItem item;
  item.id = kTask;
  item.title = "Water plants";
  item.scheduledAt = at;
  item.occurrence = std::move(occ);
  return item;
}

OrvelWidgetSnapshot::ChecklistItem checklistItem(std::optional<Date> at,
                                                 std::optional<Occurrence> occ) {
  OrvelWidgetSnapshot::ChecklistItem item;
  item.id = kTask;
  item.title = "Water plants";
  item.scheduledAt = at;
  item.occurrence = std::move(occ);
  return item;
}

OrvelWidgetSnapshot withChecklists(std::vector<OrvelWidgetSnapshot::ChecklistItem> items) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  // The empty checklist comes first, so a lookup that stops at the first checklist finds nothing.
  snapshot.checklists = std::vector<OrvelWidgetSnapshot::Checklist>{
      {.pageID = testUuid(1), .planID = testUuid(2), .title = "Empty", .items = {}},
      {.pageID = testUuid(1), .planID = testUuid(3), .title = "Home", .items = std::move(items)}};
  return snapshot;
}

// Nothing of a tap is left behind: no request, no marker, no notification, no delayed reload.
void expectNoTrace(const IntentWorld& world) {
  EXPECT_TRUE(world.filesIn("TaskCompletionInbox").empty());
  EXPECT_TRUE(world.filesIn("StepCompletionInbox").empty());
  EXPECT_EQ(OrvelWidgetTapReload::loadPending(world.store.defaults()), std::nullopt);
  EXPECT_TRUE(world.notifier.postedNames().empty());
  EXPECT_TRUE(world.scheduler.pendingKeys().empty());
}

// A tap is held back when an occurrence is found for the to-do and its scheduled moment falls on a
// later calendar day in Berlin. The moment comes from the agenda, then from the checklists, then
// from the single checklist; the occurrence comes from the agenda or the checklists, never from
// the single checklist. The moment and the occurrence can therefore come from different items.
TEST(ToggleWidgetTaskIntent, FutureDayGuardAndOccurrenceLookup) {
  const Occurrence fromAgenda = occurrence(0x51);
  const Occurrence fromChecklists = occurrence(0x52);
  const Occurrence fromChecklist = occurrence(0x53);
  struct Row {
    const char* name;
    OrvelWidgetSnapshot snapshot;
    bool written;
    std::optional<Occurrence> occurrence;
  };
  // Takes the snapshot by value and adds to it, so a row can put an agenda item on top of the
  // checklists it passes in.
  auto agenda = [](Date at, std::optional<Occurrence> occ,
                   OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty()) {
    snapshot.agenda.push_back(agendaItem(at, std::move(occ)));
    return snapshot;
  };
  auto single = [](std::optional<Date> at, std::optional<Occurrence> occ,
                   OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty()) {
    snapshot.checklist.push_back(checklistItem(at, std::move(occ)));
    return snapshot;
  };
  // Now is 21 December, 10:30 in Berlin. 23:30Z on the 21st is 00:30 on the 22nd there, so that
  // tap is held back although the UTC day is the same; 22:00Z is 23:00 on the 21st and passes.
  // With the agenda at 12:00Z on the 21st and the checklists item on the 30th, the agenda's moment
  // lets the tap through and the request names the checklists item's occurrence.
  const Row rows[] = {
      {"occurrence tomorrow: held back", agenda(utcDate("2026-12-22T08:00:00Z"), fromAgenda), false,
       std::nullopt},
      {"occurrence after midnight in Berlin, same day in UTC: held back",
       agenda(utcDate("2026-12-21T23:30:00Z"), fromAgenda), false, std::nullopt},
      {"occurrence later today", agenda(utcDate("2026-12-21T22:00:00Z"), fromAgenda), true,
       fromAgenda},
      {"occurrence yesterday", agenda(utcDate("2026-12-20T08:00:00Z"), fromAgenda), true,
       fromAgenda},
      {"no occurrence, next week", agenda(utcDate("2026-12-28T08:00:00Z"), std::nullopt), true,
       std::nullopt},
      {"only in checklists, occurrence in the future: held back",
       withChecklists({checklistItem(utcDate("2026-12-23T08:00:00Z"), fromChecklists)}), false,
       std::nullopt},
      {"only in the single checklist, in the future: no occurrence looked up",
       single(utcDate("2026-12-23T08:00:00Z"), fromChecklist), true, std::nullopt},
      {"agenda item without occurrence: the checklists item's is written",
       agenda(utcDate("2026-12-21T12:00:00Z"), std::nullopt,
              withChecklists({checklistItem(utcDate("2026-12-30T08:00:00Z"), fromChecklists)})),
       true, fromChecklists},
      {"the agenda's scheduled moment decides, not the checklists item's",
       agenda(utcDate("2026-12-24T12:00:00Z"), std::nullopt,
              withChecklists({checklistItem(utcDate("2026-12-20T08:00:00Z"), fromChecklists)})),
       false, std::nullopt},
      {"undated checklists item: the single checklist gives the moment",
       single(utcDate("2026-12-23T08:00:00Z"), std::nullopt,
              withChecklists({checklistItem(std::nullopt, fromChecklists)})),
       false, std::nullopt},
      {"unknown to-do: written without occurrence", OrvelWidgetSnapshot::empty(), true,
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(kNow);
    world.store.publish(row.snapshot);
    ASSERT_TRUE(world.tap(ToggleWidgetTaskIntent(kTask, true)));
    // A held-back tap still succeeds; the lack of any trace is the only sign of it.
    if (!row.written) {
      expectNoTrace(world);
      continue;
    }
    const auto requests = pendingTaskCompletions(world.store.group);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(
        requests[0],
        (OrvelWidgetTaskCompletionRequest{
            .taskID = kTask, .isDone = true, .requestedAt = kNow, .occurrence = row.occurrence}));
    EXPECT_EQ(OrvelWidgetTapReload::loadPending(world.store.defaults()),
              (OrvelWidgetTapReload::Pending{kTaskKinds, kNow}));
    EXPECT_EQ(world.notifier.postedNames(), Kinds{test_support::kWidgetActionName});
    EXPECT_EQ(world.scheduler.pendingKeys().size(), 1u);
  }
}

TEST(ToggleIntents, IdentifiersThatAreNoUuidsDoNothingAndSucceed) {
  struct Row {
    const char* name;
    AnyIntent intent;
  };
  ToggleWidgetTaskIntent task;
  task.taskID = "not-a-uuid";
  task.isDone = true;
  // isDone is left unset, which is not read as false: the tap does nothing.
  ToggleWidgetTaskIntent noState;
  noState.taskID = kTask.uuidString();
  // Both identifiers have to parse. One bad one is enough to stop the tap, whichever it is.
  ToggleWidgetStepIntent badStep(kTask, kStep, true);
  badStep.stepID = "6F9619FF-8B86-D011-B42D";
  ToggleWidgetStepIntent badTask(kTask, kStep, true);
  badTask.taskID = "";
  const Row rows[] = {
      {"to-do text", task},
      {"blank to-do intent", ToggleWidgetTaskIntent{}},
      {"to-do without a done state", noState},
      {"valid to-do, truncated step", badStep},
      {"empty to-do text", badTask},
      {"blank step intent", ToggleWidgetStepIntent{}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(kNow);
    EXPECT_TRUE(world.tap(row.intent));
    expectNoTrace(world);
  }
}

TEST(ToggleIntents, AFailedWriteLeavesTheIntentUnchangedAndNothingFollows) {
  struct Row {
    const char* name;
    AnyIntent intent;
    bool container;
    // A plain file where the inbox folder belongs.
    const char* blockedFolder;
    // Without a value the row requires a failure but accepts whichever error it is.
    std::optional<FileError> error;
  };
  const Row rows[] = {
      {"to-do, no container", ToggleWidgetTaskIntent(kTask, true), false, nullptr,
       FileError::noSuchFile()},
      {"step, no container", ToggleWidgetStepIntent(kTask, kStep, false), false, nullptr,
       FileError::noSuchFile()},
      {"to-do, inbox folder is a file", ToggleWidgetTaskIntent(kTask, true), true,
       "TaskCompletionInbox", std::nullopt},
      {"step, inbox folder is a file", ToggleWidgetStepIntent(kTask, kStep, true), true,
       "StepCompletionInbox", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(kNow);
    // Has to come before the tap, which would otherwise create the folder itself.
    if (row.blockedFolder) world.store.writeFile(row.blockedFolder, "");
    const auto result = row.container ? world.tap(row.intent)
                                      : world.tap(row.intent, test_support::missingContainer());
    ASSERT_FALSE(result);
    if (row.error) {
      EXPECT_EQ(result.error(), *row.error);
    }
    EXPECT_EQ(OrvelWidgetTapReload::loadPending(world.store.defaults()), std::nullopt);
    EXPECT_TRUE(world.notifier.postedNames().empty());
    EXPECT_TRUE(world.scheduler.pendingKeys().empty());
  }
}

// The request is written, so the tap succeeds and its reload still comes; the marker that a
// folder at its path keeps from being written is noted once, with its path.
TEST(ToggleIntents, AMarkerThatCannotBeWrittenIsNotedAndTheTapSucceeds) {
  IntentWorld world(kNow);
  const auto marker =
      world.store.defaults().folder() / std::string(OrvelWidgetTapReload::kDefaultsKey);
  std::filesystem::create_directories(marker);
  ASSERT_TRUE(world.tap(ToggleWidgetTaskIntent(kTask, true)));
  EXPECT_EQ(world.filesIn("TaskCompletionInbox"), Kinds{kTask.uuidString() + ".json"});
  EXPECT_EQ(world.notifier.postedNames(), Kinds{test_support::kWidgetActionName});
  ASSERT_EQ(world.writes.failedWrites.size(), 1u);
  EXPECT_EQ(world.writes.failedWrites[0].what, "the tap-reload marker");
  EXPECT_EQ(world.writes.failedWrites[0].error.path(), marker);
}

TEST(ToggleWidgetStepIntent, WritesTheStepAndMarksTheChecklistOnly) {
  IntentWorld world(kNow);
  ASSERT_TRUE(world.tap(ToggleWidgetStepIntent(kTask, kStep, true)));
  // The file is named by the step, not by its to-do, so steps of one to-do do not replace each
  // other.
  EXPECT_EQ(world.filesIn("StepCompletionInbox"), Kinds{kStep.uuidString() + ".json"});
  const auto requests = pendingStepCompletions(world.store.group);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0],
            (OrvelWidgetStepCompletionRequest{
                .taskID = kTask, .stepID = kStep, .isDone = true, .requestedAt = kNow}));
  EXPECT_EQ(world.notifier.postedNames(), Kinds{test_support::kWidgetActionName});
  // The reload is due 4 s after the tap, so this advance just reaches it.
  world.scheduler.advance(4);
  EXPECT_EQ(world.center.reloadedKinds(), Kinds{"orvel.checklist"});
}

TEST(ToggleWidgetTaskIntent, TwoTapsOneSecondApartGiveOneRequestAndOneReloadAfterTheSecond) {
  IntentWorld world(kNow);
  ASSERT_TRUE(world.tap(ToggleWidgetTaskIntent(kTask, true)));
  world.scheduler.advance(1);
  ASSERT_TRUE(world.tap(ToggleWidgetTaskIntent(kTask, false)));

  const auto requests = pendingTaskCompletions(world.store.group);
  // Both taps write to the file named by the to-do, so the second request replaces the first, and
  // its state and moment are the ones kept.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].isDone);
  EXPECT_EQ(requests[0].requestedAt, kNow + 1);
  EXPECT_EQ(world.notifier.postedNames().size(), 2u);

  // advance is the time since the step before; reloaded is everything reloaded since the start,
  // not just in this step.
  struct Step {
    double advance;
    Kinds reloaded;
  };
  // The first tap is at T and the second at T+1, so the rows reach T+1+2.75 = T+3.75, then T+4,
  // T+4.75, T+5 and T+15. The second tap moves the marker's moment to T+1, which is why the task
  // due at T+4 reloads nothing. Quarter seconds are exact in binary, so the sums land on the due
  // moments without rounding.
  const Step steps[] = {
      {2.75, {}},          // T+3.75: nothing is due
      {0.25, {}},          // T+4: the first tap's task finds the marker not yet due
      {0.75, {}},          // T+4.75
      {0.25, kTaskKinds},  // T+5, 4 s after the second tap: the three kinds, once
      {10, kTaskKinds},    // and never again
  };
  for (const Step& step : steps) {
    world.scheduler.advance(step.advance);
    SCOPED_TRACE(world.clock.now() - kNow);
    EXPECT_EQ(world.center.reloadedKinds(), step.reloaded);
  }
  // The reload uses the marker up; were it left, it would still ask for a reload that has been
  // done.
  EXPECT_EQ(OrvelWidgetTapReload::loadPending(world.store.defaults()), std::nullopt);
  EXPECT_TRUE(world.scheduler.pendingKeys().empty());
}

}  // namespace
}  // namespace orvel
