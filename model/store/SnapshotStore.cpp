#include "model/store/SnapshotStore.h"

#include "model/inbox/Inbox.h"
#include "model/store/Overlay.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/JsonReader.h"

namespace orvel {

using platform::foundation::AppGroup;
using platform::foundation::Clock;
using platform::foundation::FileError;
using platform::foundation::Result;
using platform::foundation::json::kReadPadding;
using platform::foundation::json::Reader;

namespace {

// The one read of the published snapshot: its bytes straight into the reader's buffer, a value
// larger than kMaxSnapshotBytes refused on its size before any byte is read.
OrvelWidgetSnapshot publishedSnapshot(const AppGroup& group, Reader& reader) {
  const auto defaults = group.sharedDefaults();
  if (!defaults) return OrvelWidgetSnapshot::empty();
  const auto size = defaults->readDataInto(kSnapshotDefaultsKey, reader.buffer(), kReadPadding,
                                           kMaxSnapshotBytes);
  if (!size) return OrvelWidgetSnapshot::empty();
  auto decoded = decodeSnapshot(reader, *size);
  if (!decoded) return OrvelWidgetSnapshot::empty();
  return std::move(*decoded);
}

}  // namespace

Result<platform::darwin::FileLock> takeJournalLock(const AppGroup& group) {
  const auto folder = quickActionInboxURL(group);
  if (!folder) return group.noContainerError("QuickActionInbox");
  if (auto status = platform::foundation::createDirectories(*folder); !status) {
    return status.error();
  }
  return platform::darwin::FileLock::acquire(*folder / kJournalLockFileName);
}

OrvelWidgetSnapshot loadSnapshotMergingInboxes(const AppGroup& group, const Clock& clock) {
  // One reader for the snapshot and every inbox file of the load.
  Reader reader;
  OrvelWidgetSnapshot snapshot = publishedSnapshot(group, reader);
  applyRecordRequests(snapshot, pendingRecordRequests(group, reader));
  applyTaskCompletions(snapshot, pendingTaskCompletions(group, reader));
  applyStepCompletions(snapshot, pendingStepCompletions(group, reader));
  applyTimerRequests(snapshot, pendingTimerRequests(group, reader));
  // The pending files replace whatever the host app published as quick actions.
  snapshot.quickActions = pendingQuickActions(group, reader);
  applyQuickActions(snapshot, *snapshot.quickActions);
  // Moved, not copied: a load holds one snapshot at a time.
  return finishDueCountdown(std::move(snapshot), clock.now());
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
