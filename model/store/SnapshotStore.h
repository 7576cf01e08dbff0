#pragma once

// The store: the one way the extension obtains a snapshot, and the journal lock that orders its
// reads and quick-action writes against the host app.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/OrvelWidgetSnapshot.h"
#include "model/ReadBounds.h"
#include "platform/darwin/FileLock.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileError.h"

namespace orvel {

// The shared-defaults key under which the host app publishes the snapshot's JSON.
inline constexpr std::string_view kSnapshotDefaultsKey = "orvel.widgets.snapshot.v1";
// The lock file, directly inside the quick-action inbox.
inline constexpr std::string_view kJournalLockFileName = "journal.lock";

// Creates the quick-action inbox when missing and takes the exclusive lock on its
// "journal.lock", waiting as long as another holder keeps it. Errors: no container
// `FileError::noSuchFile()` (nothing created); the folder creation's own error; a lock file that
// cannot be opened or locked `FileError::writeUnknown()`.
[[nodiscard]] platform::foundation::Result<platform::darwin::FileLock> takeJournalLock(
    const platform::foundation::AppGroup& group);

namespace detail {
template <class T>
struct IsFileResult : std::false_type {};
template <class T>
struct IsFileResult<platform::foundation::Expected<T, platform::foundation::FileError>>
    : std::true_type {};
}  // namespace detail

// Runs `body` while the journal lock is held and returns what it returns: a body returning a
// `Result<T>` or `Status` passes it through, one returning a plain value gets it wrapped, and a
// `void` body gives a `Status`. The lock's error comes before the body runs; the body's error
// comes back only after the lock is released. Not re-entrant: a body must never take the lock
// again (it would wait for itself).
template <class Body>
auto withJournalLock(const platform::foundation::AppGroup& group, Body&& body) {
  using Value = std::invoke_result_t<Body&>;
  using Outcome = std::conditional_t<std::is_void_v<Value>, platform::foundation::Status,
                                     std::conditional_t<detail::IsFileResult<Value>::value, Value,
                                                        platform::foundation::Result<Value>>>;
  auto lock = takeJournalLock(group);
  if (!lock) return Outcome(lock.error());
  if constexpr (std::is_void_v<Value>) {
    body();
    return platform::foundation::ok();
  } else {
    return Outcome(body());
  }
}

// Why a load took the empty snapshot although a published one exists.
struct SnapshotProblem {
  enum class Kind {
    // Reading it failed: a folder or a link loop at its path, an I/O error.
    unreadable,
    // Its bytes are no snapshot.
    undecodable,
    // It holds more than `kMaxSnapshotBytes`, so none of it was read.
    tooLarge,
  };
  Kind kind = Kind::unreadable;
  // The published snapshot's file.
  std::filesystem::path path;
  // For `unreadable` the system's error text, for `undecodable` the first broken rule
  // ("/templates/0/id: expected a string"); empty for `tooLarge`.
  std::string reason;

  bool operator==(const SnapshotProblem&) const = default;
};

// The store logs nothing: a caller that wants to tell why a load drew nothing hands this to the
// loads and reads it afterwards. It keeps the first problem met, so the several loads of one
// request (which meet the same file) leave one; it stays empty while the loads find no
// container, no published snapshot or a good one.
struct SnapshotDiagnostics {
  std::optional<SnapshotProblem> problem;
};

// The published snapshot (or `OrvelWidgetSnapshot::empty()` when there is none, it cannot be
// read, it is larger than `kMaxSnapshotBytes` or it does not decode) with every pending request
// laid over it, in the overlay's fixed order, and a countdown that has ended by `clock.now()`
// stopped. Takes no lock and never fails.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshotMergingInboxes(
    const platform::foundation::AppGroup& group, const platform::foundation::Clock& clock);
// The same, noting in `diagnostics` (when given) why a published snapshot was not used.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshotMergingInboxes(
    const platform::foundation::AppGroup& group, const platform::foundation::Clock& clock,
    SnapshotDiagnostics* diagnostics);

// `loadSnapshotMergingInboxes` under the journal lock; fails with the lock's errors.
[[nodiscard]] platform::foundation::Result<OrvelWidgetSnapshot> loadSnapshotUnderJournalLock(
    const platform::foundation::AppGroup& group, const platform::foundation::Clock& clock);

// The locked load, or, when the lock cannot be taken, the same load without it. Never fails.
// Code that already holds the journal lock must call `loadSnapshotMergingInboxes` instead.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshot(const platform::foundation::AppGroup& group,
                                               const platform::foundation::Clock& clock);
// The same, noting in `diagnostics` (when given) why a published snapshot was not used.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshot(const platform::foundation::AppGroup& group,
                                               const platform::foundation::Clock& clock,
                                               SnapshotDiagnostics* diagnostics);

}  // namespace orvel
