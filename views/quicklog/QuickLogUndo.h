#pragma once

#include <optional>

#include "model/OrvelWidgetQuickAction.h"
#include "model/OrvelWidgetSnapshot.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The undo window of a quick-log tap, in seconds.
inline constexpr double kQuickLogUndoSeconds = 5;

// The template's quick action that a tap of either quick-log widget would undo: only the
// template's newest action counts, and it must be a record or a start, dated at most
// `kQuickLogUndoSeconds` (exclusive) before the entry's date and not after it, with its record in
// the snapshot. A start must still be the record of `runningTimer`, the timer the calling view
// counts as running. None otherwise.
[[nodiscard]] std::optional<OrvelWidgetQuickAction> undoableQuickAction(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry,
    const std::optional<OrvelWidgetSnapshot::RunningTimer>& runningTimer);

}  // namespace orvel
