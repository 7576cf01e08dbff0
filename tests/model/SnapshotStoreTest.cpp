/*
 * Runs the snapshot loads against a real container in a temporary folder and checks the result
 * when the published document, the inbox files or the journal lock is missing, broken or in use. A
 * test stores an encoded snapshot in the shared defaults and puts request files in the inbox
 * folders; a load decodes the snapshot, merges the pending requests into it and stops a countdown
 * that has ended by the manual clock. loadSnapshot does this under the journal lock and falls back
 * to the same work without it, while loadSnapshotUnderJournalLock reports the lock's error
 * instead. The last tests use a second thread and a second process to show that loads wait for the
 * holder.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/inbox/Inbox.h"
#include "model/store/SnapshotStore.h"
#include "tests/model/StoreTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileLockProbe.h"

namespace orvel {
namespace {

using platform::foundation::AppGroup;
using platform::foundation::FileError;
using platform::foundation::ManualClock;
using platform::foundation::Result;
using platform::foundation::Status;
using test_support::at;
using test_support::encoded;
using test_support::lockIsFree;
using test_support::quickTemplate;
using test_support::StoreFolder;
using test_support::testUuid;

// Uses template 1 whatever the id, so a record merged from this request carries templateID
// testUuid(1) and the kind "kind1".
OrvelWidgetRecordRequest recordRequest(int id, double occurredAt) {
  return {.id = testUuid(id),
          .quickTemplate = quickTemplate(1),
          .occurredAt = at(occurredAt),
          .workspacePageID = std::nullopt};
}

// A snapshot with a countdown that ends at 160 and one record of each kind of request pending.
OrvelWidgetSnapshot publishedWithCountdown() {
  auto snapshot = OrvelWidgetSnapshot::empty();
  snapshot.checklistTitle = "Home";
  // The running timer refers to this record through recordID. It starts without a duration, so a
  // load that stops the countdown can be recognized by the 60 it fills in.
  snapshot::QuickRecord timed;
  timed.id = testUuid(9);
  timed.kind = "kind2";
  snapshot.records = {timed};
  snapshot::RunningTimer timer;
  timer.templateID = testUuid(2);
  timer.recordID = testUuid(9);
  timer.startedAt = at(100);
  timer.countdownSeconds = 60;
  snapshot.runningTimer = timer;
  return snapshot;
}

// GoogleTest builds a new fixture for each test, so containers are not shared between them. The
// clock stands at 1000, long after the countdown of publishedWithCountdown ends at 160, so a load
// finds that countdown over.
class SnapshotStore : public ::testing::Test {
 protected:
  StoreFolder store;
  ManualClock clock{at(1000)};
  std::filesystem::path lockPath() const {
    return store.tmp.path() / "QuickActionInbox" / "journal.lock";
  }
};

TEST_F(SnapshotStore, WithoutAContainerTheLoadStillReadsTheDefaultsAndStopsAnEndedCountdown) {
  // The container folder is never created, while the defaults get a folder of their own. The lock
  // therefore has nowhere to live, yet the published snapshot can still be read.
  const AppGroup group(store.tmp.path() / "missing", "group.orvel.widgets",
                       store.tmp.path() / "defaults");
  ASSERT_TRUE(
      group.sharedDefaults()->setData(kSnapshotDefaultsKey, encoded(publishedWithCountdown())));

  // The locked load must fail rather than create the missing container, which the exists check
  // below confirms.
  const auto locked = loadSnapshotUnderJournalLock(group, clock);
  ASSERT_FALSE(locked);
  EXPECT_EQ(locked.error(), FileError::noSuchFile());
  EXPECT_FALSE(std::filesystem::exists(store.tmp.path() / "missing"));

  const auto snapshot = loadSnapshot(group, clock);
  EXPECT_EQ(snapshot.checklistTitle, "Home");
  EXPECT_EQ(snapshot.runningTimer, std::nullopt);
  // The countdown started at 100 and ran its 60 seconds, so the record gets 60 and not the 900
  // seconds that have passed by the clock's 1000.
  EXPECT_EQ(snapshot.records[0].durationSeconds, 60);
  EXPECT_EQ(snapshot.quickActions, std::vector<OrvelWidgetQuickAction>{});
}

TEST_F(SnapshotStore, AMissingOrBrokenDocumentGivesTheEmptySnapshotWithThePendingRequests) {
  store.writeFile("QuickRecordInbox/r.json", encoded(recordRequest(1, 50)));
  auto expected = OrvelWidgetSnapshot::empty();
  snapshot::QuickRecord added;
  added.id = testUuid(1);
  added.templateID = testUuid(1);
  added.kind = "kind1";
  added.occurredAt = at(50);
  expected.records = {added};
  // With no action files pending, a load gives a present but empty list. That differs from an
  // absent one in the comparison, so the expected value sets it explicitly.
  expected.quickActions = std::vector<OrvelWidgetQuickAction>{};

  // A valid snapshot that a runaway writer padded to one byte more than the bound.
  std::string padded = encoded(publishedWithCountdown());
  // JSON allows trailing spaces, so the text would still decode; its size alone makes the load
  // refuse it. Had it been used, the title "Home" would show in the result.
  padded.resize(kMaxSnapshotBytes + 1, ' ');

  struct Row {
    const char* name;
    std::optional<std::string> stored;
  };
  const Row rows[] = {
      {"nothing stored", std::nullopt},
      {"not JSON", "{not json"},
      {"no checklistTitle", R"({"templates":[],"records":[],"agenda":[],"checklist":[]})"},
      {"a Boolean", "true"},
      {"larger than the bound", padded},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one store, so the row with nothing stored has to come first: later rows
    // overwrite the key but do not clear it.
    if (row.stored) {
      ASSERT_TRUE(store.defaults().setData(kSnapshotDefaultsKey, *row.stored));
    }
    // Both loads see the same request file in row after row, which also shows that loading leaves
    // pending requests in place.
    EXPECT_EQ(loadSnapshotMergingInboxes(store.group, clock), expected);
    EXPECT_EQ(loadSnapshot(store.group, clock), expected);
  }
}

// The store logs nothing; the diagnostics handed to a load say why a published snapshot was not
// used, and stay empty when there is none to use.
TEST_F(SnapshotStore, DiagnosticsSayWhyAPublishedSnapshotWasNotUsed) {
  namespace fs = std::filesystem;
  // The defaults keep a value in a file named after its key, which lets the rows below put a
  // folder or a link where that file belongs.
  const fs::path key = store.defaults().folder() / std::string(kSnapshotDefaultsKey);
  std::string padded = encoded(publishedWithCountdown());
  padded.resize(kMaxSnapshotBytes + 1, ' ');
  using Kind = SnapshotProblem::Kind;
  struct Row {
    const char* name;
    // Puts the row's obstacle or value at the key just before the loads run. It is a callable
    // because the cases need different file operations, not only different bytes.
    std::function<void()> place;
    std::optional<SnapshotProblem> problem;
  };
  // For an unreadable key the reason is the system's error text, and for an undecodable one it is
  // the JSON path of the field with the complaint. The link's target is its own name, resolved in
  // its own folder, so following it never ends.
  const Row rows[] = {
      {"nothing stored", [] {}, std::nullopt},
      {"a good snapshot", [&] { store.publish(publishedWithCountdown()); }, std::nullopt},
      {"a folder at the key", [&] { fs::create_directories(key); },
       SnapshotProblem{.kind = Kind::unreadable, .path = key, .reason = "Is a directory"}},
      {"a link that leads to itself", [&] { fs::create_symlink(kSnapshotDefaultsKey, key); },
       SnapshotProblem{
           .kind = Kind::unreadable, .path = key, .reason = "Too many levels of symbolic links"}},
      {"no checklistTitle",
       [&] {
         // ASSERT_TRUE returns only from the lambda it stands in. A failed store marks the test as
         // failed, but the row's loads still run.
         ASSERT_TRUE(store.defaults().setData(
             kSnapshotDefaultsKey, R"({"templates":[],"records":[],"agenda":[],"checklist":[]})"));
       },
       SnapshotProblem{.kind = Kind::undecodable,
                       .path = key,
                       .reason = "/checklistTitle: missing required field"}},
      {"larger than the bound",
       [&] { ASSERT_TRUE(store.defaults().setData(kSnapshotDefaultsKey, padded)); },
       SnapshotProblem{.kind = Kind::tooLarge, .path = key, .reason = ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The parent folder must exist before a row can place a folder or a link in it. Removing the
    // key then clears what the previous row left, be it a file, a folder or a link; remove_all
    // deletes a link itself, not what it leads to.
    fs::create_directories(key.parent_path());
    fs::remove_all(key);
    row.place();
    // The two loads get separate diagnostics, because one object keeps its first problem and would
    // hide what the second load reports.
    SnapshotDiagnostics locked;
    (void)loadSnapshot(store.group, clock, &locked);
    EXPECT_EQ(locked.problem, row.problem);
    SnapshotDiagnostics unlocked;
    (void)loadSnapshotMergingInboxes(store.group, clock, &unlocked);
    EXPECT_EQ(unlocked.problem, row.problem);
  }
}

TEST_F(SnapshotStore, DiagnosticsKeepTheFirstProblemAndNothingWithoutDefaults) {
  ASSERT_TRUE(store.defaults().setData(kSnapshotDefaultsKey, "{not json"));
  SnapshotDiagnostics diagnostics;
  (void)loadSnapshot(store.group, clock, &diagnostics);
  ASSERT_TRUE(diagnostics.problem);
  // The copy is taken after the first failure. The bytes "true" then fail in another way and the
  // published snapshot loads well, yet the same diagnostics object must still hold this problem:
  // later loads neither replace nor clear it.
  const SnapshotProblem first = *diagnostics.problem;
  ASSERT_TRUE(store.defaults().setData(kSnapshotDefaultsKey, "true"));
  (void)loadSnapshot(store.group, clock, &diagnostics);
  store.publish(publishedWithCountdown());
  (void)loadSnapshot(store.group, clock, &diagnostics);
  EXPECT_EQ(diagnostics.problem, first);

  // A default-constructed group has no defaults and so no key that could fail, and the load
  // reports no problem.
  SnapshotDiagnostics none;
  (void)loadSnapshot(AppGroup{}, clock, &none);
  EXPECT_EQ(none.problem, std::nullopt);
}

// Together with the tests that pad to one byte more, this fixes the bound as inclusive:
// kMaxSnapshotBytes is accepted and kMaxSnapshotBytes + 1 is refused.
TEST_F(SnapshotStore, ASnapshotOfExactlyTheBoundIsRead) {
  std::string padded = encoded(publishedWithCountdown());
  padded.resize(kMaxSnapshotBytes, ' ');
  ASSERT_TRUE(store.defaults().setData(kSnapshotDefaultsKey, padded));
  EXPECT_EQ(loadSnapshot(store.group, clock).checklistTitle, "Home");
}

TEST_F(SnapshotStore,
       RepeatedLoadsGiveEqualSnapshotsAndPendingQuickActionsReplaceThePublishedOnes) {
  auto published = publishedWithCountdown();
  // This action is in the published snapshot but has no file in the inbox, so the load must drop
  // it: the files decide which actions are pending.
  OrvelWidgetQuickAction stale;
  stale.id = testUuid(70);
  stale.quickTemplate = quickTemplate(1);
  published.quickActions = std::vector<OrvelWidgetQuickAction>{stale};
  snapshot::ChecklistItem todo;
  todo.id = testUuid(20);
  published.checklist = {todo};
  store.publish(published);

  store.writeFile("QuickRecordInbox/r.json", encoded(recordRequest(1, 50)));
  store.writeFile("QuickTimerInbox/t.json",
                  encoded(OrvelWidgetTimerRequest{.id = testUuid(30),
                                                  .quickTemplate = quickTemplate(3, "timer"),
                                                  .starts = true,
                                                  .requestedAt = at(500),
                                                  .workspacePageID = std::nullopt}));
  ASSERT_TRUE(writeTaskCompletion(store.group, testUuid(20), true, at(400), std::nullopt));
  std::filesystem::create_directories(store.tmp.path() / "QuickActionInbox");
  OrvelWidgetQuickAction later;
  later.id = testUuid(41);
  later.recordID = testUuid(31);
  later.quickTemplate = quickTemplate(1);
  later.date = at(600);
  // Copies the date 600 from the other action. Its recordID 30 is the id of the timer request
  // above, so the cancel is aimed at the record which that request starts.
  OrvelWidgetQuickAction cancelTimer = later;
  cancelTimer.id = testUuid(40);
  cancelTimer.recordID = testUuid(30);
  cancelTimer.kind = OrvelWidgetQuickAction::Kind::cancel;
  // The action with id 41 is written first and both have the same date, yet the load must return
  // 40 before 41. The order of the result does not depend on the order of writing.
  ASSERT_TRUE(writeQuickAction(store.group, later));
  ASSERT_TRUE(writeQuickAction(store.group, cancelTimer));

  const auto first = loadSnapshot(store.group, clock);
  EXPECT_EQ(first.quickActions, (std::vector<OrvelWidgetQuickAction>{cancelTimer, later}));
  EXPECT_TRUE(first.checklist[0].isDone);
  // The countdown (ended at 160) was stopped by the timer request's start at 500, whose record
  // and timer the cancel then removed; the record request and the record action stay.
  EXPECT_EQ(first.runningTimer, std::nullopt);
  std::vector<platform::foundation::Uuid> ids;
  for (const auto& r : first.records) ids.push_back(*r.id);
  // Record 9 was published, 1 comes from the record request and 31 from the record action. Record
  // 30, started by the timer request, is gone because of the cancel.
  EXPECT_EQ(ids, (std::vector{testUuid(9), testUuid(1), testUuid(31)}));
  // The new timer starts at 500, which is 400 seconds after the old one, but the old one ended by
  // itself at 160. Its record therefore gets the countdown's 60 seconds.
  EXPECT_EQ(first.records[0].durationSeconds, 60);

  // Loading again gives an equal snapshot, so merging is not applied twice. The load without the
  // lock must agree as well.
  EXPECT_EQ(loadSnapshot(store.group, clock), first);
  EXPECT_EQ(loadSnapshotMergingInboxes(store.group, clock), first);
}

TEST_F(SnapshotStore, TheFirstLockedLoadCreatesThePrivateLockFileAndReleasesIt) {
  ASSERT_TRUE(loadSnapshotUnderJournalLock(store.group, clock));
  struct stat info {};
  ASSERT_EQ(::stat(lockPath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  // The mask 0077 selects the permission bits of the group and of others; none may be set, so only
  // the owner has access.
  EXPECT_EQ(info.st_mode & 0077, 0u);
  EXPECT_EQ(info.st_size, 0);
  // The returned result was a temporary and is gone by now, so the lock it may have covered must
  // be free again.
  EXPECT_TRUE(lockIsFree(lockPath()));
}

TEST_F(SnapshotStore, AFolderOrALinkInPlaceOfTheLockFileFallsBackToTheUnlockedLoad) {
  // The link points to this path, which does not exist. If opening the lock followed the link and
  // created the file, it would appear here, and the last check would catch it.
  const auto target = store.tmp.path() / "made-by-the-lock";
  struct Row {
    const char* name;
    bool link;
  };
  for (const Row& row : {Row{"a folder", false}, Row{"a link to a missing file", true}}) {
    SCOPED_TRACE(row.name);
    // A new container for each row keeps the folder of the first case out of the way of the link
    // of the second.
    StoreFolder fresh;
    const auto lock = fresh.tmp.path() / "QuickActionInbox" / "journal.lock";
    if (row.link) {
      std::filesystem::create_directories(lock.parent_path());
      std::filesystem::create_symlink(target, lock);
    } else {
      std::filesystem::create_directories(lock);
    }
    fresh.writeFile("QuickRecordInbox/r.json", encoded(recordRequest(1, 50)));
    const auto locked = loadSnapshotUnderJournalLock(fresh.group, clock);
    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error(), FileError::writeUnknown());
    // The one record comes from the request file, so the fallback still merges the inbox although
    // the lock could not be taken.
    EXPECT_EQ(loadSnapshot(fresh.group, clock).records.size(), 1u);
  }
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(SnapshotStore, WithJournalLockHoldsTheLockForTheBodyAndReturnsItsErrorAfterRelease) {
  bool heldDuringBody = false;
  const Status failed = withJournalLock(store.group, [&]() -> Status {
    // Probes the lock while the body runs; the same probe after the call must find it free, even
    // though the body returned an error.
    heldDuringBody = !lockIsFree(lockPath());
    return FileError::fromErrno(ENOSPC);
  });
  EXPECT_TRUE(heldDuringBody);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), FileError::fromErrno(ENOSPC));
  EXPECT_TRUE(lockIsFree(lockPath()));

  // A body that returns a plain value yields a Result of that type, while one that returns nothing
  // yields a Status, as in the call below.
  const Result<int> value = withJournalLock(store.group, [] { return 7; });
  EXPECT_EQ(*value, 7);
  int calls = 0;
  const AppGroup noContainer(store.tmp.path() / "missing");
  // Without a container the lock cannot be taken, so the body must not run at all: calls stays 0
  // and the caller gets the lock's error.
  const Status refused = withJournalLock(noContainer, [&] { ++calls; });
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), FileError::noSuchFile());
  EXPECT_EQ(calls, 0);
}

TEST_F(SnapshotStore, TwoLoadsInOneProcessRunOneAfterTheOther) {
  // While this thread holds the lock, a load on another thread must wait for it.
  auto lock = takeJournalLock(store.group);
  ASSERT_TRUE(lock);
  std::atomic<bool> released = false;
  std::atomic<bool> loadedAfterRelease = false;
  std::thread other([&] {
    (void)loadSnapshot(store.group, clock);
    loadedAfterRelease = released.load();
  });
  // Gives the other thread time to reach the lock. A load that did not wait would finish in this
  // pause and see released as false; a thread that starts late cannot make the test fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Has to be set before the lock is dropped. In the reverse order the other thread could finish
  // its load in between and still read false.
  released = true;
  { auto dropped = std::move(*lock); }
  other.join();
  EXPECT_TRUE(loadedAfterRelease);
}

// Another process holds the journal lock and publishes a new snapshot before releasing it:
// the load waits for the lock (rather than falling back) and sees the new snapshot.
TEST_F(SnapshotStore, LoadWaitsForTheLockOfAnotherProcess) {
  // Puts a snapshot without the new title in place first, so that a load which did not wait would
  // return something visibly different.
  store.publish(OrvelWidgetSnapshot::empty());
  auto updated = OrvelWidgetSnapshot::empty();
  updated.checklistTitle = "published while locked";
  const std::string updatedBytes = encoded(updated);

  test_support::ChildProcess holder([&](const test_support::ChildProcess::Ready& ready) {
    auto lock = takeJournalLock(store.group);
    // The exit codes 2 and 3 tell a failed lock from a failed store; the parent expects 0 from
    // wait.
    if (!lock) return 2;
    // Signalled only once the lock is held, so the parent's load starts against a held lock. The
    // pause that follows keeps the old snapshot in place long enough for a load that does not wait
    // to read it.
    ready();
    ::usleep(200 * 1000);
    if (!store.defaults().setData(kSnapshotDefaultsKey, updatedBytes)) return 3;
    return 0;  // exiting closes the descriptor and releases the lock
  });
  ASSERT_TRUE(holder.waitUntilReady());
  const auto snapshot = loadSnapshot(store.group, clock);
  EXPECT_EQ(holder.wait(), 0);
  EXPECT_EQ(snapshot.checklistTitle, "published while locked");
}

}  // namespace
}  // namespace orvel
