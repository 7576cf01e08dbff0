#include "model/store/SnapshotStore.h"

#include "model/inbox/Inbox.h"
#include "model/store/Overlay.h"
#include "platform/foundation/FileSystem.h"

namespace orvel {

using platform::foundation::AppGroup;
using platform::foundation::Clock;
using platform::foundation::FileError;
using platform::foundation::Result;

namespace {

OrvelWidgetSnapshot publishedSnapshot(const AppGroup& group) {
  const auto defaults = group.sharedDefaults();
  if (!defaults) return OrvelWidgetSnapshot::empty();
  const auto bytes = defaults->readData(kSnapshotDefaultsKey, kMaxSnapshotBytes);
  if (!bytes) return OrvelWidgetSnapshot::empty();
  auto decoded = decodeSnapshot(*bytes);
  if (!decoded) return OrvelWidgetSnapshot::empty();
  return std::move(*decoded);
}

}  // namespace

Result<platform::darwin::FileLock> takeJournalLock(const AppGroup& group) {
  const auto folder = quickActionInboxURL(group);
  if (!folder) return FileError::noSuchFile();
  if (auto status = platform::foundation::createDirectories(*folder); !status) {
    return status.error();
  }
  return platform::darwin::FileLock::acquire(*folder / kJournalLockFileName);
}

OrvelWidgetSnapshot loadSnapshotMergingInboxes(const AppGroup& group, const Clock& clock) {
  OrvelWidgetSnapshot snapshot = publishedSnapshot(group);
  applyRecordRequests(snapshot, pendingRecordRequests(group));
  applyTaskCompletions(snapshot, pendingTaskCompletions(group));
  applyStepCompletions(snapshot, pendingStepCompletions(group));
  applyTimerRequests(snapshot, pendingTimerRequests(group));
  // The pending files replace whatever the host app published as quick actions.
  snapshot.quickActions = pendingQuickActions(group);
  applyQuickActions(snapshot, *snapshot.quickActions);
  return finishDueCountdown(snapshot, clock.now());
}

Result<OrvelWidgetSnapshot> loadSnapshotUnderJournalLock(const AppGroup& group,
                                                         const Clock& clock) {
  return withJournalLock(group, [&] { return loadSnapshotMergingInboxes(group, clock); });
}

OrvelWidgetSnapshot loadSnapshot(const AppGroup& group, const Clock& clock) {
  auto locked = loadSnapshotUnderJournalLock(group, clock);
  if (locked) return std::move(*locked);
  return loadSnapshotMergingInboxes(group, clock);
}

}  // namespace orvel
