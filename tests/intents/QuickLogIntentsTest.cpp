/*
 * Runs the quick-log intents on a prepared world and checks which action, if any, a tap adds to
 * the inbox. `prepare` publishes templates, timer and records and writes the earlier actions; the
 * tap runs through the intent context; `expectTap` then compares the inbox with the prepared state
 * and checks the notification, the widget reloads and the journal lock. A fresh record or start of
 * the same template is undone by the next tap; otherwise the template and the running timer
 * decide. The remaining tests cover failures, an exception under the lock, and two processes
 * tapping at once.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "intents/QuickLogIntents.h"
#include "intents/QuickRecordTap.h"
#include "model/inbox/Inbox.h"
#include "model/store/OrvelWidgetTapReload.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/FileError.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileLockProbe.h"

namespace orvel {
namespace {

using platform::appintents::AnyIntent;
using platform::foundation::Date;
using platform::foundation::FileError;
using platform::foundation::Uuid;
using test_support::at;
using test_support::IntentWorld;
using test_support::quickTemplate;
using test_support::testUuid;
using Kind = OrvelWidgetQuickAction::Kind;
using Kinds = std::vector<std::string>;

// The fixed moment of the tap; the ages in the tables count back from it.
const Date kNow = at(1000);
// Compared as a whole vector, so the order counts, and a kind that is reloaded twice fails the
// test.
const Kinds kQuickLogKinds{"orvel.quickRecordEntry", "orvel.quickRecordWeek"};

const snapshot::QuickTemplate kOneTap = quickTemplate(1, "oneTap");
const snapshot::QuickTemplate kTimer = quickTemplate(2, "timer");
const snapshot::QuickTemplate kOtherTimer = quickTemplate(3, "timer");
const snapshot::QuickTemplate kOtherOneTap = quickTemplate(4, "oneTap");
// One-tap by its input mode, but a tap must write nothing for it because it needs an entry.
const snapshot::QuickTemplate kNeedsEntry = [] {
  auto t = quickTemplate(5, "oneTap");
  t.needsEntry = true;
  return t;
}();
const snapshot::QuickTemplate kNumber = quickTemplate(6, "number");
const Uuid kPage = testUuid(0x60);
const Uuid kTimerRecord = testUuid(0x80);

// `id` names the action and `record` the record it acts on. A cancel or stop has an id of its own
// but repeats the record of the earlier action: below, actions 0x21 and 0x22 both carry record
// 0x91.
OrvelWidgetQuickAction action(int id, const snapshot::QuickTemplate& t, Kind kind, int record,
                              double secondsAgo, bool applied = false) {
  OrvelWidgetQuickAction a;
  a.id = testUuid(id);
  a.recordID = testUuid(record);
  a.quickTemplate = t;
  a.kind = kind;
  // A negative `secondsAgo` gives a date after kNow, as when the clock was set back.
  a.date = kNow - secondsAgo;
  a.isApplied = applied;
  return a;
}

// Either id may be missing. A timer without a template belongs to no button, and one without a
// record cannot be stopped, since a stop has to name its record.
snapshot::RunningTimer runningTimer(std::optional<Uuid> templateID, std::optional<Uuid> recordID) {
  snapshot::RunningTimer t;
  t.templateID = templateID;
  t.recordID = recordID;
  t.startedAt = kNow - 20;
  return t;
}

snapshot::QuickRecord record(const Uuid& id, const snapshot::QuickTemplate& t) {
  snapshot::QuickRecord r;
  r.id = id;
  r.templateID = t.id;
  r.kind = t.kind;
  // The same moment as the start in `runningTimer`, so that the two together describe one run of a
  // timer.
  r.occurredAt = kNow - 20;
  return r;
}

// The state before a tap: the published snapshot and the quick actions already in the inbox.
struct TapState {
  std::vector<OrvelWidgetQuickAction> pending{};
  std::optional<snapshot::RunningTimer> timer{};
  std::vector<snapshot::QuickRecord> records{};
};

void prepare(const IntentWorld& world, const TapState& setup) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  snapshot.templates = {kOneTap, kTimer, kOtherTimer, kOtherOneTap, kNeedsEntry, kNumber};
  snapshot.runningTimer = setup.timer;
  snapshot.records = setup.records;
  world.store.publish(snapshot);
  // Made before the tap, so here the folder's presence says nothing about what the tap did.
  // FailuresPostAndReloadNothing does rely on its absence and therefore does not call this helper.
  std::filesystem::create_directories(world.container() / "QuickActionInbox");
  // ASSERT_TRUE returns from the function it stands in, which is why this helper is void; a
  // failure here leaves `prepare` but does not itself end the calling test.
  for (const auto& a : setup.pending) ASSERT_TRUE(writeQuickAction(world.store.group, a));
}

// The actions in the inbox that were not there before.
std::vector<OrvelWidgetQuickAction> written(const IntentWorld& world, const TapState& setup) {
  std::vector<OrvelWidgetQuickAction> out;
  for (const auto& a : pendingQuickActions(world.store.group)) {
    // Compared by action id, not by record id: a cancel carries the record id of the action it
    // undoes and would otherwise be taken for an old one.
    if (std::none_of(setup.pending.begin(), setup.pending.end(),
                     [&](const auto& before) { return before.id == a.id; })) {
      out.push_back(a);
    }
  }
  return out;
}

// What a tap should have written: its kind and record (none: a new random one), template, page.
struct Expected {
  Kind kind;
  std::optional<Uuid> recordID;
  snapshot::QuickTemplate quickTemplate;
  std::optional<Uuid> page;
};

void expectTap(const IntentWorld& world, const TapState& setup,
               const std::optional<Expected>& expected) {
  const auto actions = written(world, setup);
  // Posted and reloaded after every run that did not fail, written or not; no marker.
  EXPECT_EQ(world.notifier.postedNames(), Kinds{test_support::kWidgetActionName});
  EXPECT_EQ(world.center.reloadedKinds(), kQuickLogKinds);
  // Nothing may be left for later: neither a stored pending reload nor a scheduled job.
  EXPECT_EQ(OrvelWidgetTapReload::loadPending(world.store.defaults()), std::nullopt);
  EXPECT_TRUE(world.scheduler.pendingKeys().empty());
  // A lock that is still held would keep the next tap waiting, so it has to be free whether or not
  // an action was written.
  EXPECT_TRUE(test_support::lockIsFree(world.container() / "QuickActionInbox" / "journal.lock"));
  if (!expected) {
    EXPECT_TRUE(actions.empty());
    return;
  }
  ASSERT_EQ(actions.size(), 1u);
  const OrvelWidgetQuickAction& a = actions[0];
  EXPECT_EQ(a.kind, expected->kind);
  if (expected->recordID) {
    EXPECT_EQ(a.recordID, *expected->recordID);
  } else {
    // The id of a new record is random, so it can only be checked for being set and for differing
    // from the ids already in use. Reusing one would tie the new action to an old record.
    EXPECT_FALSE(a.recordID.isZero());
    for (const auto& before : setup.pending) EXPECT_NE(a.recordID, before.recordID);
    for (const auto& r : setup.records) EXPECT_NE(a.recordID, r.id);
  }
  EXPECT_EQ(a.quickTemplate, expected->quickTemplate);
  EXPECT_EQ(a.date, kNow);
  EXPECT_EQ(a.workspacePageID, expected->page);
  EXPECT_FALSE(a.isApplied);
}

TEST(QuickRecordTap, UndoWindow) {
  struct Row {
    const char* name;
    double secondsAgo;
    // The record that the tap must undo; none when the earlier record is no longer a candidate.
    std::optional<Uuid> cancelled;
  };
  // The window includes age 0 and excludes age 5: at 4.9 s the tap cancels record 0x91, at 5.0 s
  // it writes a new record. An age of -1 lies outside too, so a date in the future does not count
  // as recent.
  const Row rows[] = {
      {"at once", 0, testUuid(0x91)},
      {"4.9 s later", 4.9, testUuid(0x91)},
      {"5.0 s later", 5.0, std::nullopt},
      {"a record dated after now (clock set back)", -1, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(kNow);
    const TapState setup{.pending = {action(0x21, kOneTap, Kind::record, 0x91, row.secondsAgo)}};
    prepare(world, setup);
    ASSERT_TRUE(world.tap(WeekQuickRecordIntent(kOneTap.id, kPage)));
    // One optional sets both fields: with a value, a cancel of that record; without one, a new
    // record with a fresh id.
    expectTap(world, setup,
              Expected{row.cancelled ? Kind::cancel : Kind::record, row.cancelled, kOneTap, kPage});
  }
}

TEST(QuickRecordTap, Decisions) {
  // The id fields hold text, so a value that is no UUID can be assigned after construction.
  WeekQuickRecordIntent garbage;
  garbage.templateID = "not-a-template";
  WeekQuickRecordIntent pageNoUuid(kOneTap.id, std::nullopt);
  pageNoUuid.workspacePageID = "page-1";
  // Template ids are matched regardless of letter case, unlike the checklist ids, so this form
  // must still find kOneTap.
  const std::string lowerOneTap = [] {
    std::string text = kOneTap.id.uuidString();
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return text;
  }();

  struct Row {
    const char* name;
    // An earlier action that is not marked applied counts in the state the tap sees, even if the
    // published snapshot does not have it. Once it is marked applied, the published timer and
    // records stand.
    TapState setup;
    // Type-erased, so that one table can drive the one-tap, week and timer intents.
    AnyIntent tap;
    std::optional<Expected> expected;
  };
  // For a timer the age of its start decides. A start 2 s ago is cancelled and one 10 s ago is
  // stopped, both naming record 0x92, although neither row publishes a running timer: the start in
  // the inbox is enough. Only the newest action of the template is a candidate for undoing, so a
  // stop or cancel that follows a recent start hides it. If the recent start's record 0x92 is not
  // the one the timer runs on, the running timer's record is stopped instead.
  const Row rows[] = {
      {"one-tap, lower-case text: a record in the page",
       {},
       RecordQuickTemplateIntent(lowerOneTap, kPage),
       Expected{Kind::record, {}, kOneTap, kPage}},
      {"one-tap after a cancel: the search stops at the cancel",
       {.pending = {action(0x21, kOneTap, Kind::record, 0x91, 2),
                    action(0x22, kOneTap, Kind::cancel, 0x91, 1)}},
       WeekQuickRecordIntent(kOneTap.id, std::nullopt),
       Expected{Kind::record, {}, kOneTap, std::nullopt}},
      {"one-tap: another template's recent record is no candidate",
       {.pending = {action(0x21, kOtherOneTap, Kind::record, 0x91, 1)}},
       WeekQuickRecordIntent(kOneTap.id, std::nullopt),
       Expected{Kind::record, {}, kOneTap, std::nullopt}},
      {"timer, no timer runs: start",
       {},
       QuickTimerIntent(kTimer.id, true, std::nullopt),
       Expected{Kind::start, {}, kTimer, std::nullopt}},
      {"timer, its start 2 s ago: cancel",
       {.pending = {action(0x21, kTimer, Kind::start, 0x92, 2)}},
       QuickTimerIntent(kTimer.id, false, std::nullopt),
       Expected{Kind::cancel, testUuid(0x92), kTimer, std::nullopt}},
      {"timer, its start 10 s ago: stop",
       {.pending = {action(0x21, kTimer, Kind::start, 0x92, 10)}},
       QuickTimerIntent(kTimer.id, false, std::nullopt),
       Expected{Kind::stop, testUuid(0x92), kTimer, std::nullopt}},
      {"own timer runs, starts=true is not read: stop",
       {.timer = runningTimer(kTimer.id, kTimerRecord), .records = {record(kTimerRecord, kTimer)}},
       QuickTimerIntent(kTimer.id, true, kPage),
       Expected{Kind::stop, kTimerRecord, kTimer, kPage}},
      {"own timer runs without a record: nothing",
       {.timer = runningTimer(kTimer.id, std::nullopt)},
       QuickTimerIntent(kTimer.id, false, {}),
       std::nullopt},
      {"another template's timer runs: nothing",
       {.timer = runningTimer(kOtherTimer.id, kTimerRecord),
        .records = {record(kTimerRecord, kOtherTimer)}},
       QuickTimerIntent(kTimer.id, true, {}),
       std::nullopt},
      {"a timer without a template runs: nothing",
       {.timer = runningTimer(std::nullopt, kTimerRecord)},
       QuickTimerIntent(kTimer.id, true, {}),
       std::nullopt},
      {"a recent start that is no longer the running timer: decided afresh (stop)",
       {.pending = {action(0x21, kTimer, Kind::start, 0x92, 2, /*applied=*/true)},
        .timer = runningTimer(kTimer.id, kTimerRecord),
        .records = {record(testUuid(0x92), kTimer), record(kTimerRecord, kTimer)}},
       QuickTimerIntent(kTimer.id, false, {}),
       Expected{Kind::stop, kTimerRecord, kTimer, {}}},
      {"newest is a stop 1 s old, a start 3 s old before it: no candidate, a new start",
       {.pending = {action(0x21, kTimer, Kind::start, 0x92, 3),
                    action(0x22, kTimer, Kind::stop, 0x92, 1)}},
       QuickTimerIntent(kTimer.id, true, {}),
       Expected{Kind::start, {}, kTimer, {}}},
      {"newest is a stop the snapshot does not show yet: never undone, the timer is stopped",
       {.pending = {action(0x22, kTimer, Kind::stop, 0x92, 1, /*applied=*/true)},
        .timer = runningTimer(kTimer.id, testUuid(0x92)),
        .records = {record(testUuid(0x92), kTimer)}},
       QuickTimerIntent(kTimer.id, false, {}),
       Expected{Kind::stop, testUuid(0x92), kTimer, {}}},
      {"one-tap that needs an entry: nothing",
       {},
       WeekQuickRecordIntent(kNeedsEntry.id, {}),
       std::nullopt},
      {"number template: nothing", {}, WeekQuickRecordIntent(kNumber.id, {}), std::nullopt},
      {"template no longer in the snapshot: nothing",
       {},
       WeekQuickRecordIntent(testUuid(0x99), {}),
       std::nullopt},
      {"week intent, template text no UUID: nothing, still posts and reloads",
       {},
       garbage,
       std::nullopt},
      {"page text no UUID: written without a page",
       {},
       pageNoUuid,
       Expected{Kind::record, {}, kOneTap, std::nullopt}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new world for each row, since an action left by the row before could count as recent.
    IntentWorld world(kNow);
    prepare(world, row.setup);
    ASSERT_TRUE(world.tap(row.tap));
    expectTap(world, row.setup, row.expected);
  }
}

TEST(QuickRecordTap, FailuresPostAndReloadNothing) {
  RecordQuickTemplateIntent noUuid("not-a-uuid", kPage);
  QuickTimerIntent timerNoUuid(kTimer.id, true, std::nullopt);
  timerNoUuid.templateID = "";
  struct Row {
    const char* name;
    AnyIntent tap;
    bool container;
    // Seconds handed straight to Date, so a row can set a moment that cannot be written.
    double now;
    std::optional<FileError> error;  // none: succeeds
  };
  // The one-tap and timer buttons check the template text before they take the lock, so a text
  // that is no UUID succeeds without a trace. The week intent differs: in Decisions the same kind
  // of text still posts and reloads.
  const Row rows[] = {
      {"no container: the lock's error", WeekQuickRecordIntent(kOneTap.id, {}), false, 1000,
       FileError::noSuchFile()},
      {"no container, one-tap button", RecordQuickTemplateIntent(kOneTap.id.uuidString(), {}),
       false, 1000, FileError::noSuchFile()},
      {"no container, timer button", QuickTimerIntent(kTimer.id, true, {}), false, 1000,
       FileError::noSuchFile()},
      // A moment that cannot be coded makes the write fail under the lock.
      {"the write fails", RecordQuickTemplateIntent(kOneTap.id.uuidString(), {}), true,
       std::numeric_limits<double>::infinity(), FileError::fromErrno(EINVAL)},
      {"one-tap button, template text no UUID: nothing locked", noUuid, true, 1000, std::nullopt},
      {"timer button, empty template text: nothing locked", timerNoUuid, true, 1000, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IntentWorld world(Date(row.now));
    // Publishes directly and creates no inbox folder, so that the folder's absence can show that
    // nothing was locked.
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    snapshot.templates = {kOneTap, kTimer};
    world.store.publish(snapshot);
    // The snapshot is in the world's own container either way; the missing one is passed to the
    // tap alone.
    const auto result =
        row.container ? world.tap(row.tap) : world.tap(row.tap, test_support::missingContainer());
    if (row.error) {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error(), *row.error);
    } else {
      EXPECT_TRUE(result);
      EXPECT_FALSE(std::filesystem::exists(world.container() / "QuickActionInbox"));
    }
    // A write that fails may leave the lock file behind, but no action file beside it.
    EXPECT_TRUE(world.filesIn("QuickActionInbox").size() <= 1);  // the lock file at most
    EXPECT_TRUE(world.notifier.postedNames().empty());
    EXPECT_TRUE(world.center.reloadedKinds().empty());
    // Asked only where the tap reached the lock in this world's container and then failed.
    if (row.container && row.error) {
      EXPECT_TRUE(
          test_support::lockIsFree(world.container() / "QuickActionInbox" / "journal.lock"));
    }
  }
}

// A clock that fails while the handler holds the lock.
class ThrowingClock final : public platform::foundation::Clock {
 public:
  // Each reading of the time throws, so the handler is left by an exception and not by an error
  // result.
  Date now() const override { throw std::runtime_error("no time"); }
};

TEST(QuickRecordTap, AnExceptionInTheHandlerReleasesTheLock) {
  IntentWorld world(kNow);
  prepare(world, {});
  const ThrowingClock clock;
  // Built by hand because `world.services()` would hand over the world's own clock; the rest is
  // the same world.
  const Services services{.clock = clock,
                          .calendar = world.calendar,
                          .appGroup = world.store.group,
                          .notifier = world.notifier,
                          .widgetCenter = world.center,
                          .scheduler = world.scheduler};
  EXPECT_THROW(
      (void)handleQuickRecordTapUnderJournalLock(kOneTap.id.uuidString(), std::nullopt, services),
      std::runtime_error);
  // The lock has to be released while the exception unwinds, not only on a normal return;
  // otherwise later taps would wait for it.
  EXPECT_TRUE(test_support::lockIsFree(world.container() / "QuickActionInbox" / "journal.lock"));
}

// Two processes tap the same one-tap template at the same moment: the journal lock orders them,
// so the second sees the first one's record and undoes it. Repeated a few times, each round 10 s
// after the one before, since an unordered pair only sometimes collides.
TEST(QuickRecordTap, TwoProcessesTappingAtOnceGiveOneRecordThenOneCancel) {
  IntentWorld world(kNow);
  prepare(world, {});
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // The rounds run at 1000, 1010, 1020 and 1030. Ten seconds exceed the 5 s undo window, so no
    // action of an earlier round is a candidate, and the date tells the rounds apart below.
    const Date now = kNow + 10.0 * round;
    // Set before either child is created, so both tap at the same moment.
    world.clock.setNow(now);
    // Taken before the children start, so that neither can finish its tap before the other is
    // ready. Moving the lock into the inner block further down releases it at the end of that
    // block, and the two then compete for it.
    auto held = takeJournalLock(world.store.group);
    ASSERT_TRUE(held);
    // Readiness is reported before the tap, because the tap blocks on the lock while the parent
    // still waits to hear from both. The tap's success becomes the exit status.
    auto tapper = [&](const test_support::ChildProcess::Ready& ready) {
      ready();
      return world.tap(WeekQuickRecordIntent(kOneTap.id, std::nullopt)) ? 0 : 1;
    };
    test_support::ChildProcess first(tapper);
    test_support::ChildProcess second(tapper);
    ASSERT_TRUE(first.waitUntilReady());
    ASSERT_TRUE(second.waitUntilReady());
    ::usleep(50 * 1000);  // both now wait for the lock
    { auto released = std::move(*held); }
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);

    std::vector<OrvelWidgetQuickAction> actions = pendingQuickActions(world.store.group);
    // The inbox can still hold the actions of earlier rounds; what remains is this round's pair.
    std::erase_if(actions, [&](const auto& a) { return a.date != now; });
    ASSERT_EQ(actions.size(), 2u);
    // Found by kind, so the test does not depend on the order in which the two actions are listed.
    const auto recordAction = std::find_if(actions.begin(), actions.end(),
                                           [](const auto& a) { return a.kind == Kind::record; });
    const auto cancelAction = std::find_if(actions.begin(), actions.end(),
                                           [](const auto& a) { return a.kind == Kind::cancel; });
    ASSERT_NE(recordAction, actions.end());
    ASSERT_NE(cancelAction, actions.end());
    // Shows that the second process saw the first one's record. Without the lock both could find
    // no recent record and write one each.
    EXPECT_EQ(cancelAction->recordID, recordAction->recordID);
    // With the record undone, the widgets show none.
    EXPECT_TRUE(loadSnapshot(world.store.group, world.clock).records.empty());
  }
}

}  // namespace
}  // namespace orvel
