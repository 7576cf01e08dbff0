#include "model/store/SnapshotStore.h"

#include <cerrno>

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

// Keeps the first problem of the loads `diagnostics` is handed to.
void note(SnapshotDiagnostics* diagnostics, SnapshotProblem problem) {
  if (diagnostics != nullptr && !diagnostics->problem) diagnostics->problem = std::move(problem);
}

// What a failed read of the published snapshot at `path` tells: none when there is no snapshot
// at all (no file, or no folder to hold one).
std::optional<SnapshotProblem> readProblem(std::filesystem::path path, const FileError& error) {
  if (error.code() == FileError::Code::posix) {
    const int code = error.errnoValue();
    if (code == ENOENT || code == ENOTDIR) return std::nullopt;
    if (code == EFBIG) {
      return SnapshotProblem{
          .kind = SnapshotProblem::Kind::tooLarge, .path = std::move(path), .reason = {}};
    }
  }
  return SnapshotProblem{.kind = SnapshotProblem::Kind::unreadable,
                         .path = std::move(path),
                         .reason = error.description()};
}

// The one read of the published snapshot: its bytes straight into the reader's buffer, a value
// larger than kMaxSnapshotBytes refused on its size before any byte is read.
OrvelWidgetSnapshot publishedSnapshot(const AppGroup& group, Reader& reader,
                                      SnapshotDiagnostics* diagnostics) {
  const auto defaults = group.sharedDefaults();
  if (!defaults) return OrvelWidgetSnapshot::empty();
  const auto path = [&] { return defaults->folder() / std::string(kSnapshotDefaultsKey); };
  const auto size = defaults->readDataInto(kSnapshotDefaultsKey, reader.buffer(), kReadPadding,
                                           kMaxSnapshotBytes);
  if (!size) {
    if (auto problem = readProblem(path(), size.error())) note(diagnostics, std::move(*problem));
    return OrvelWidgetSnapshot::empty();
  }
  auto decoded = decodeSnapshot(reader, *size);
  if (!decoded) {
    note(diagnostics, {.kind = SnapshotProblem::Kind::undecodable,
                       .path = path(),
                       .reason = decoded.error().description()});
    return OrvelWidgetSnapshot::empty();
  }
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
  return loadSnapshotMergingInboxes(group, clock, nullptr);
}

OrvelWidgetSnapshot loadSnapshotMergingInboxes(const AppGroup& group, const Clock& clock,
                                               SnapshotDiagnostics* diagnostics) {
  // The inboxes are read while the snapshot is.
  auto pending = readPendingRequests(group);
  Reader reader;
  OrvelWidgetSnapshot snapshot = publishedSnapshot(group, reader, diagnostics);
  // The pending quick-action files replace whatever the host app published as quick actions.
  applyPendingRequests(snapshot, pending.get());
  // Moved, not copied: a load holds one snapshot at a time.
  return finishDueCountdown(std::move(snapshot), clock.now());
}

Result<OrvelWidgetSnapshot> loadSnapshotUnderJournalLock(const AppGroup& group,
                                                         const Clock& clock) {
  return withJournalLock(group, [&] { return loadSnapshotMergingInboxes(group, clock); });
}

OrvelWidgetSnapshot loadSnapshot(const AppGroup& group, const Clock& clock) {
  return loadSnapshot(group, clock, nullptr);
}

OrvelWidgetSnapshot loadSnapshot(const AppGroup& group, const Clock& clock,
                                 SnapshotDiagnostics* diagnostics) {
  auto locked =
      withJournalLock(group, [&] { return loadSnapshotMergingInboxes(group, clock, diagnostics); });
  if (locked) return std::move(*locked);
  return loadSnapshotMergingInboxes(group, clock, diagnostics);
}

}  // namespace orvel
