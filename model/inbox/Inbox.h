#pragma once

// The inbox: one JSON file per pending request, in five folders of the app group container.
// The widgets write to-do completions, step completions and quick actions; the host app writes
// record and timer requests; the host app alone consumes (removes) files. Nothing here ever
// deletes, renames or edits a file once written.

#include <filesystem>
#include <future>
#include <optional>
#include <vector>

#include "model/OrvelWidgetQuickAction.h"
#include "model/ReadBounds.h"
#include "model/inbox/OrvelWidgetRecordRequest.h"
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"
#include "model/inbox/OrvelWidgetTimerRequest.h"
#include "model/snapshot/RecurringOccurrence.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/Uuid.h"

namespace platform::foundation::json {
class Reader;
}  // namespace platform::foundation::json

namespace orvel {

// ---- Folders: the container plus the folder name; absent without a container. Nothing is
// looked up on disk beyond the container itself. ----
[[nodiscard]] std::optional<std::filesystem::path> quickRecordInboxURL(
    const platform::foundation::AppGroup& group);
[[nodiscard]] std::optional<std::filesystem::path> quickTimerInboxURL(
    const platform::foundation::AppGroup& group);
[[nodiscard]] std::optional<std::filesystem::path> taskCompletionInboxURL(
    const platform::foundation::AppGroup& group);
[[nodiscard]] std::optional<std::filesystem::path> stepCompletionInboxURL(
    const platform::foundation::AppGroup& group);
// Also the home of the journal lock file.
[[nodiscard]] std::optional<std::filesystem::path> quickActionInboxURL(
    const platform::foundation::AppGroup& group);

// ---- Writers. Each writes one file named "<UUID>.json" atomically, replacing any earlier file
// of that name whole. Without a container: `FileError::noSuchFile()`, nothing touched. A record
// that cannot be encoded (a non-finite date): EINVAL. Otherwise the file operation's error. ----

// File `taskID`.json in "TaskCompletionInbox", which is created when missing. Takes no lock.
[[nodiscard]] platform::foundation::Status writeTaskCompletion(
    const platform::foundation::AppGroup& group, const platform::foundation::Uuid& taskID,
    bool isDone, platform::foundation::Date requestedAt,
    const std::optional<snapshot::RecurringOccurrence>& occurrence);

// File `stepID`.json in "StepCompletionInbox", which is created when missing. Takes no lock.
[[nodiscard]] platform::foundation::Status writeStepCompletion(
    const platform::foundation::AppGroup& group, const platform::foundation::Uuid& taskID,
    const platform::foundation::Uuid& stepID, bool isDone, platform::foundation::Date requestedAt);

// File `id`.json in "QuickActionInbox", unchanged. The caller holds the journal lock, whose
// taking created the folder; a missing folder fails the write.
[[nodiscard]] platform::foundation::Status writeQuickAction(
    const platform::foundation::AppGroup& group, const OrvelWidgetQuickAction& action);

// ---- Readers. Each takes every regular file whose extension is exactly "json", skips (and
// leaves in place) what cannot be read or decoded or is larger than `kMaxRecordBytes`, and never
// fails. The names are sorted before the stable sort below, so records with equal keys come in
// file-name order. ----

// Ascending `occurredAt`.
[[nodiscard]] std::vector<OrvelWidgetRecordRequest> pendingRecordRequests(
    const platform::foundation::AppGroup& group);
// Ascending `requestedAt`.
[[nodiscard]] std::vector<OrvelWidgetTimerRequest> pendingTimerRequests(
    const platform::foundation::AppGroup& group);
// Ascending `requestedAt`.
[[nodiscard]] std::vector<OrvelWidgetTaskCompletionRequest> pendingTaskCompletions(
    const platform::foundation::AppGroup& group);
// Ascending `requestedAt`.
[[nodiscard]] std::vector<OrvelWidgetStepCompletionRequest> pendingStepCompletions(
    const platform::foundation::AppGroup& group);
// Ascending `date`, then ascending upper-case `id` text: a fixed order for any two actions.
[[nodiscard]] std::vector<OrvelWidgetQuickAction> pendingQuickActions(
    const platform::foundation::AppGroup& group);

// The same, reading every file with `reader`, whose buffers one load reuses for all its files.
[[nodiscard]] std::vector<OrvelWidgetRecordRequest> pendingRecordRequests(
    const platform::foundation::AppGroup& group, platform::foundation::json::Reader& reader);
[[nodiscard]] std::vector<OrvelWidgetTimerRequest> pendingTimerRequests(
    const platform::foundation::AppGroup& group, platform::foundation::json::Reader& reader);
[[nodiscard]] std::vector<OrvelWidgetTaskCompletionRequest> pendingTaskCompletions(
    const platform::foundation::AppGroup& group, platform::foundation::json::Reader& reader);
[[nodiscard]] std::vector<OrvelWidgetStepCompletionRequest> pendingStepCompletions(
    const platform::foundation::AppGroup& group, platform::foundation::json::Reader& reader);
[[nodiscard]] std::vector<OrvelWidgetQuickAction> pendingQuickActions(
    const platform::foundation::AppGroup& group, platform::foundation::json::Reader& reader);

// Every pending request of the five inboxes, each list as its reader above returns it.
struct PendingRequests {
  std::vector<OrvelWidgetRecordRequest> records;
  std::vector<OrvelWidgetTaskCompletionRequest> taskCompletions;
  std::vector<OrvelWidgetStepCompletionRequest> stepCompletions;
  std::vector<OrvelWidgetTimerRequest> timers;
  std::vector<OrvelWidgetQuickAction> quickActions;
};

// The five readers' lists, read while the caller goes on: each folder on a thread of its own
// with a reader of its own, since a load's many small files cost mostly the system's time to
// open and read each. A folder whose thread cannot be started is read when the result is taken.
// Each list is the one its reader above returns. `group` must outlive the result.
[[nodiscard]] std::future<PendingRequests> readPendingRequests(
    const platform::foundation::AppGroup& group);

}  // namespace orvel
