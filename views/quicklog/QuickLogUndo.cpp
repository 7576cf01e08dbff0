/*
 * Passes the template's newest quick action through a chain of checks, any of which can end in
 * none. There is no fallback to an older action, so a newest action of another kind hides an
 * earlier record or start.
 */
#include "views/quicklog/QuickLogUndo.h"

#include <algorithm>

namespace orvel {

std::optional<OrvelWidgetQuickAction> undoableQuickAction(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry,
    const std::optional<OrvelWidgetSnapshot::RunningTimer>& runningTimer) {
  const OrvelWidgetSnapshot& snapshot = *entry.snapshot;
  if (!snapshot.quickActions) return std::nullopt;
  const auto& actions = *snapshot.quickActions;
  // The reverse search takes the last match as the newest, which relies on the list running from
  // oldest to newest.
  const auto newest =
      std::find_if(actions.rbegin(), actions.rend(), [&](const OrvelWidgetQuickAction& action) {
        return action.quickTemplate.id == quickTemplate.id;
      });
  if (newest == actions.rend()) return std::nullopt;
  using Kind = OrvelWidgetQuickAction::Kind;
  if (newest->kind != Kind::record && newest->kind != Kind::start) return std::nullopt;
  const double age = entry.date - newest->date;
  // An age of 4.9 seconds passes and exactly 5 does not. The negated form also turns away an age
  // that is not a number.
  if (!(age >= 0 && age < kQuickLogUndoSeconds)) return std::nullopt;
  const bool recordExists = std::any_of(snapshot.records.begin(), snapshot.records.end(),
                                        [&](const OrvelWidgetSnapshot::QuickRecord& record) {
                                          return record.id == newest->recordID;
                                        });
  if (!recordExists) return std::nullopt;
  // A start whose timer has stopped or given way to another can no longer be undone, even within
  // the time window.
  if (newest->kind == Kind::start &&
      !(runningTimer && runningTimer->recordID == newest->recordID)) {
    return std::nullopt;
  }
  return *newest;
}

}  // namespace orvel
