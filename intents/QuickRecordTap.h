#pragma once

// What a tap on a quick-log template means, decided under the journal lock from the snapshot
// as the widgets now see it and the pending quick actions: log a record, start or stop the
// template's timer, undo the tap before it, or nothing.

#include <optional>
#include <string>

#include "intents/Services.h"
#include "platform/foundation/FileError.h"

namespace orvel {

// A quick action can be undone from `date` on for less than this many seconds.
inline constexpr double kQuickActionUndoWindowSeconds = 5.0;

// Writes at most one quick action for a tap on the template `templateID` (UUID text) in the page
// `workspacePageID` (UUID text; anything else counts as no page):
// - the newest pending action of the template, when it is a `record` or `start` within the undo
//   window whose record the snapshot shows (and, for a timer template, is the running timer's):
//   `cancel` of its record;
// - else a one-tap template logs a `record`; a timer template `start`s when no timer runs and
//   `stop`s its own running timer; another template's timer, or its own timer without a record,
//   writes nothing.
// A template text that is no UUID, a template that is not in the snapshot or does not act from
// the widget: nothing is written. Fails only with the error of the write.
//
// Must be called while the journal lock is held: it loads with `loadSnapshotMergingInboxes`.
[[nodiscard]] platform::foundation::Status handleQuickRecordTap(
    const std::optional<std::string>& templateID, const std::optional<std::string>& workspacePageID,
    const Services& services);

// `handleQuickRecordTap` while the journal lock is held. Fails with the lock's error before the
// handler runs, or with the handler's error once the lock is released; never runs unlocked.
[[nodiscard]] platform::foundation::Status handleQuickRecordTapUnderJournalLock(
    const std::optional<std::string>& templateID, const std::optional<std::string>& workspacePageID,
    const Services& services);

}  // namespace orvel
