/*
 * Writes widget requests as JSON files in app group folders and reads the pending ones back in a
 * settled order. Each writer finds its folder and ends in `writeRecord`; each reader loads its
 * folder through `readFolder` and then sorts by the time held in the records. The readers that
 * take only a group make a `json::Reader` for that one call. `readPendingRequests` runs the five
 * side by side, giving each its own reader, because every file read overwrites the reader's
 * buffer.
 */
#include "model/inbox/Inbox.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonReader.h"

namespace orvel {

using platform::foundation::AppGroup;
using platform::foundation::Date;
using platform::foundation::FileError;
using platform::foundation::Status;
using platform::foundation::Uuid;
namespace fs = platform::foundation;
namespace json = platform::foundation::json;

namespace {

// These names serve both the folder path and the writers' error for a missing container, so the
// two cannot drift apart.
constexpr const char* kTaskCompletionInbox = "TaskCompletionInbox";
constexpr const char* kStepCompletionInbox = "StepCompletionInbox";
constexpr const char* kQuickActionInbox = "QuickActionInbox";

std::optional<std::filesystem::path> inboxFolder(const AppGroup& group, const char* name) {
  auto container = group.containerURL();
  if (!container) return std::nullopt;
  return *container / name;
}

// Encodes `record` and writes it as "<name>.json" in `folder`, noting the file in the group.
template <class Record>
Status writeRecord(const AppGroup& group, const std::filesystem::path& folder, const Uuid& name,
                   const Record& record) {
  // Encoding comes before the file is touched, so a record that fails here leaves an earlier file
  // of the same name as it was.
  const auto bytes = json::encodeDocument(record);
  if (!bytes) return FileError::fromErrno(EINVAL);
  const std::filesystem::path file = folder / (name.uuidString() + ".json");
  auto status = fs::writeFileAtomically(file, *bytes);
  // Only a write that succeeded is noted; a failed one returns its own status and the group hears
  // nothing of it.
  if (status) group.noteWritten(file);
  return status;
}

// Whether the file name's extension is exactly "json" (a name that is only ".json" has none).
bool isJsonFileName(std::string_view name) { return name.size() > 5 && name.ends_with(".json"); }

// Every decodable record of the folder, in file-name order. The folder is opened once and each
// file read by name into the reader's buffer: nothing is allocated per file beyond its record.
template <class Record>
std::vector<Record> readFolder(const std::optional<std::filesystem::path>& folder,
                               json::Reader& reader) {
  if (!folder) return {};
  const auto opened = fs::Folder::open(*folder);
  if (!opened) return {};
  // The names are views and own no bytes, so `storage` has to stay alive and unchanged until the
  // last file has been read.
  std::string storage;
  std::vector<std::string_view> names;
  if (!opened->list(storage, names)) return {};
  // Filtering first keeps other files out of the sort and lets the reserve below count only
  // candidates.
  std::erase_if(names, [](std::string_view name) { return !isJsonFileName(name); });
  std::sort(names.begin(), names.end());
  std::vector<Record> records;
  records.reserve(names.size());
  for (const auto name : names) {
    // Only regular files are read: opening a FIFO or a device could block the load, which may
    // hold the journal lock; so is no file larger than a record can be.
    const auto size =
        opened->readFileInto(name.data(), reader.buffer(), json::kReadPadding, kMaxRecordBytes);
    if (!size) continue;
    // Decodes the bytes the read above just left in the buffer, so nothing else may use this
    // reader between the two calls. A file that fails either step costs only its own record.
    auto record = reader.decodeBuffer<Record>(*size);
    if (!record) continue;
    records.push_back(std::move(*record));
  }
  return records;
}

// `read(reader)` with a reader of its own, on a thread of its own; on the thread that takes the
// result when no thread can be started.
template <class Read>
auto readAside(Read read) {
  // The reader is made inside the task, so it belongs to whichever thread runs it and no buffer is
  // shared between folders.
  auto task = [read] {
    json::Reader reader;
    return read(reader);
  };
  try {
    // `task` is passed as an lvalue and therefore copied, which leaves it intact for the second
    // attempt below. Both launches give the same future type, so callers need not know which one
    // was used.
    return std::async(std::launch::async, task);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, task);
  }
}

// The sort must be stable: the records arrive in file-name order, and that order settles equal
// keys. With A.json at 10:05 and B.json and C.json both at 10:00, the result is B, C, A.
template <class Record, class Key>
std::vector<Record> sortedBy(std::vector<Record> records, Key key) {
  std::stable_sort(records.begin(), records.end(),
                   [&](const Record& a, const Record& b) { return key(a) < key(b); });
  return records;
}

}  // namespace

std::optional<std::filesystem::path> quickRecordInboxURL(const AppGroup& group) {
  return inboxFolder(group, "QuickRecordInbox");
}

std::optional<std::filesystem::path> quickTimerInboxURL(const AppGroup& group) {
  return inboxFolder(group, "QuickTimerInbox");
}

std::optional<std::filesystem::path> taskCompletionInboxURL(const AppGroup& group) {
  return inboxFolder(group, kTaskCompletionInbox);
}

std::optional<std::filesystem::path> stepCompletionInboxURL(const AppGroup& group) {
  return inboxFolder(group, kStepCompletionInbox);
}

std::optional<std::filesystem::path> quickActionInboxURL(const AppGroup& group) {
  return inboxFolder(group, kQuickActionInbox);
}

Status writeTaskCompletion(const AppGroup& group, const Uuid& taskID, bool isDone, Date requestedAt,
                           const std::optional<snapshot::RecurringOccurrence>& occurrence) {
  const auto folder = taskCompletionInboxURL(group);
  if (!folder) return group.noContainerError(kTaskCompletionInbox);
  if (auto status = fs::createDirectories(*folder); !status) return status;
  // The file is named after the task, so one task has at most one pending completion: ticking and
  // then unticking it leaves a single file, with `isDone` false.
  const OrvelWidgetTaskCompletionRequest request{
      .taskID = taskID, .isDone = isDone, .requestedAt = requestedAt, .occurrence = occurrence};
  return writeRecord(group, *folder, taskID, request);
}

Status writeStepCompletion(const AppGroup& group, const Uuid& taskID, const Uuid& stepID,
                           bool isDone, Date requestedAt) {
  const auto folder = stepCompletionInboxURL(group);
  if (!folder) return group.noContainerError(kStepCompletionInbox);
  if (auto status = fs::createDirectories(*folder); !status) return status;
  // Only the step's identifier names the file; the task it belongs to is found in the record
  // alone.
  const OrvelWidgetStepCompletionRequest request{
      .taskID = taskID, .stepID = stepID, .isDone = isDone, .requestedAt = requestedAt};
  return writeRecord(group, *folder, stepID, request);
}

Status writeQuickAction(const AppGroup& group, const OrvelWidgetQuickAction& action) {
  const auto folder = quickActionInboxURL(group);
  if (!folder) return group.noContainerError(kQuickActionInbox);
  // Named by the action's own identifier, not by `recordID`, so a start and a stop of the same
  // record stay two files as long as their identifiers differ.
  return writeRecord(group, *folder, action.id, action);
}

std::vector<OrvelWidgetRecordRequest> pendingRecordRequests(const AppGroup& group) {
  // The reader ends with this call while the list lives on, so a record type must own its data and
  // never point into the reader's buffers.
  json::Reader reader;
  return pendingRecordRequests(group, reader);
}

std::vector<OrvelWidgetTimerRequest> pendingTimerRequests(const AppGroup& group) {
  json::Reader reader;
  return pendingTimerRequests(group, reader);
}

std::vector<OrvelWidgetTaskCompletionRequest> pendingTaskCompletions(const AppGroup& group) {
  json::Reader reader;
  return pendingTaskCompletions(group, reader);
}

std::vector<OrvelWidgetStepCompletionRequest> pendingStepCompletions(const AppGroup& group) {
  json::Reader reader;
  return pendingStepCompletions(group, reader);
}

std::vector<OrvelWidgetQuickAction> pendingQuickActions(const AppGroup& group) {
  json::Reader reader;
  return pendingQuickActions(group, reader);
}

// Sorted by when the record occurred, whereas the timer and completion requests go by when they
// were asked for.
std::vector<OrvelWidgetRecordRequest> pendingRecordRequests(const AppGroup& group,
                                                            json::Reader& reader) {
  return sortedBy(readFolder<OrvelWidgetRecordRequest>(quickRecordInboxURL(group), reader),
                  [](const OrvelWidgetRecordRequest& r) { return r.occurredAt; });
}

std::vector<OrvelWidgetTimerRequest> pendingTimerRequests(const AppGroup& group,
                                                          json::Reader& reader) {
  return sortedBy(readFolder<OrvelWidgetTimerRequest>(quickTimerInboxURL(group), reader),
                  [](const OrvelWidgetTimerRequest& r) { return r.requestedAt; });
}

std::vector<OrvelWidgetTaskCompletionRequest> pendingTaskCompletions(const AppGroup& group,
                                                                     json::Reader& reader) {
  return sortedBy(
      readFolder<OrvelWidgetTaskCompletionRequest>(taskCompletionInboxURL(group), reader),
      [](const OrvelWidgetTaskCompletionRequest& r) { return r.requestedAt; });
}

std::vector<OrvelWidgetStepCompletionRequest> pendingStepCompletions(const AppGroup& group,
                                                                     json::Reader& reader) {
  return sortedBy(
      readFolder<OrvelWidgetStepCompletionRequest>(stepCompletionInboxURL(group), reader),
      [](const OrvelWidgetStepCompletionRequest& r) { return r.requestedAt; });
}

std::vector<OrvelWidgetQuickAction> pendingQuickActions(const AppGroup& group,
                                                        json::Reader& reader) {
  auto actions = readFolder<OrvelWidgetQuickAction>(quickActionInboxURL(group), reader);
  std::stable_sort(actions.begin(), actions.end(),
                   [](const OrvelWidgetQuickAction& a, const OrvelWidgetQuickAction& b) {
                     // The identifier comes from the record, not the file name, so two actions of
                     // the same moment keep their order whatever their files are called.
                     if (a.date != b.date) return a.date < b.date;
                     // Identifiers order by their bytes, as their upper-case texts do.
                     return a.id < b.id;
                   });
  return actions;
}

// All five reads are launched before this returns. Each lambda holds `group` by reference, and
// copying the lambda into its task copies only that reference.
std::future<PendingRequests> readPendingRequests(const AppGroup& group) {
  auto records = readAside([&group](json::Reader& r) { return pendingRecordRequests(group, r); });
  auto tasks = readAside([&group](json::Reader& r) { return pendingTaskCompletions(group, r); });
  auto steps = readAside([&group](json::Reader& r) { return pendingStepCompletions(group, r); });
  auto timers = readAside([&group](json::Reader& r) { return pendingTimerRequests(group, r); });
  auto actions = readAside([&group](json::Reader& r) { return pendingQuickActions(group, r); });
  // Deferred, so gathering the lists needs no sixth thread: the body runs in whoever calls `get()`
  // or `wait()`. A `wait_for` on the result reports `deferred` rather than ready, so it cannot be
  // used to poll. The futures are moved in because they cannot be copied, and `mutable` is needed
  // because `get()` changes them. Dropping the result unread still waits for the running threads,
  // as futures of `std::launch::async` do when destroyed.
  return std::async(std::launch::deferred, [records = std::move(records), tasks = std::move(tasks),
                                            steps = std::move(steps), timers = std::move(timers),
                                            actions = std::move(actions)]() mutable {
    // The braces evaluate in order, so the waits follow one another, but folders read on threads
    // overlap and cost about as much as the slowest. A folder without a thread is read here, in
    // its turn. An exception thrown in a reader surfaces at its `get()` and reaches the caller.
    return PendingRequests{.records = records.get(),
                           .taskCompletions = tasks.get(),
                           .stepCompletions = steps.get(),
                           .timers = timers.get(),
                           .quickActions = actions.get()};
  });
}

}  // namespace orvel
