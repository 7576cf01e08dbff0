/*
 * Turns a tap into at most one pending quick action. The handler loads the snapshot, finds the
 * template, reads the pending actions and lets `decide` choose the kind and the record; then it
 * writes the action. `decide` looks for a tap to undo first and only then considers logging,
 * starting or stopping. Snapshot, pending actions and write belong together, so they have to
 * happen under one hold of the journal lock.
 */
#include "intents/QuickRecordTap.h"

#include <algorithm>
#include <vector>

#include "intents/ParameterIdentifier.h"
#include "model/OrvelWidgetQuickAction.h"
#include "model/inbox/Inbox.h"
#include "model/store/SnapshotStore.h"

namespace orvel {
namespace {

using platform::foundation::Date;
using platform::foundation::Status;
using platform::foundation::Uuid;
using Kind = OrvelWidgetQuickAction::Kind;

// For `record` and `start` the identifier is new; for `cancel` and `stop` it names the existing
// record.
struct Decision {
  Kind kind;
  Uuid recordID;
};

// The newest pending action of the template when it is a `record` or `start` that can still be
// undone at `now`. Older actions of the template are never looked at.
const OrvelWidgetQuickAction* undoCandidate(const std::vector<OrvelWidgetQuickAction>& pending,
                                            const Uuid& templateID, Date now) {
  // The search runs from the back and takes the first match as the newest, so `pending` has to be
  // ordered from oldest to newest.
  const auto newest = std::find_if(pending.rbegin(), pending.rend(), [&](const auto& action) {
    return action.quickTemplate.id == templateID;
  });
  if (newest == pending.rend()) return nullptr;
  // A newest `cancel` ends the matter: after record and cancel, a third tap logs a new record
  // instead of cancelling again.
  if (newest->kind != Kind::record && newest->kind != Kind::start) return nullptr;
  // With the window of 5.0 seconds, an action 4.9 seconds old passes and one exactly 5 seconds old
  // does not. An action dated after `now`, as when the clock was set back, is refused too.
  if (!(now >= newest->date) || !(now - newest->date < kQuickActionUndoWindowSeconds)) {
    return nullptr;
  }
  // Points into `pending`, so it is valid only as long as the caller's vector is unchanged.
  return &*newest;
}

// The candidate's tap is undone only while its record is still shown, and for a timer template
// only while its timer is the one that runs.
bool isUndoable(const OrvelWidgetQuickAction& candidate, const OrvelWidgetSnapshot& snapshot,
                const OrvelWidgetSnapshot::QuickTemplate& quickTemplate) {
  const bool recordShown =
      std::any_of(snapshot.records.begin(), snapshot.records.end(),
                  [&](const auto& record) { return record.id == candidate.recordID; });
  if (!recordShown) return false;
  if (quickTemplate.inputMode == "oneTap") return true;
  // False when no timer runs, and also when the running timer has no record.
  return snapshot.runningTimer && snapshot.runningTimer->recordID == candidate.recordID;
}

std::optional<Decision> decide(const OrvelWidgetSnapshot& snapshot,
                               const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                               const std::vector<OrvelWidgetQuickAction>& pending, Date now) {
  // Undo has to be tried first, or a quick second tap would log again or stop the timer. For a
  // timer started from the widget, a tap after 2 seconds cancels it, while one after 6 seconds
  // goes on to `stop`.
  if (const auto* candidate = undoCandidate(pending, quickTemplate.id, now);
      candidate && isUndoable(*candidate, snapshot, quickTemplate)) {
    return Decision{Kind::cancel, candidate->recordID};
  }
  if (quickTemplate.inputMode == "oneTap") return Decision{Kind::record, Uuid::random()};
  const auto& timer = snapshot.runningTimer;
  if (!timer) return Decision{Kind::start, Uuid::random()};
  // Only the template's own timer is stopped from the widget, and only when it has a record.
  if (timer->templateID == quickTemplate.id && timer->recordID) {
    return Decision{Kind::stop, *timer->recordID};
  }
  return std::nullopt;
}

}  // namespace

Status handleQuickRecordTap(const std::optional<std::string>& templateID,
                            const std::optional<std::string>& workspacePageID,
                            const Services& services) {
  // One reading serves both the undo window and the action's date, so time spent loading does not
  // shift either.
  const Date now = services.clock.now();
  const OrvelWidgetSnapshot snapshot = loadSnapshotMergingInboxes(services);
  const std::optional<Uuid> id = parsedIdentifier(templateID);
  if (!id) return platform::foundation::ok();
  const auto found = std::find_if(snapshot.templates.begin(), snapshot.templates.end(),
                                  [&](const auto& candidate) { return candidate.id == *id; });
  // Looked up in the fresh snapshot, so a button drawn before the template was removed does
  // nothing.
  if (found == snapshot.templates.end() || !found->actsFromWidget()) {
    return platform::foundation::ok();
  }

  const std::vector<OrvelWidgetQuickAction> pending = pendingQuickActions(services.appGroup);
  const std::optional<Decision> decision = decide(snapshot, *found, pending, now);
  if (!decision) return platform::foundation::ok();

  OrvelWidgetQuickAction action;
  // The action gets its own identifier, separate from the record's: a `record` and its later
  // `cancel` are two actions sharing one `recordID`.
  action.id = Uuid::random();
  action.recordID = decision->recordID;
  // The whole template is stored with the action; its `id` is what `undoCandidate` compares at the
  // next tap.
  action.quickTemplate = *found;
  action.kind = decision->kind;
  action.date = now;
  action.workspacePageID = parsedIdentifier(workspacePageID);
  action.isApplied = false;
  return writeQuickAction(services.appGroup, action);
}

Status handleQuickRecordTapUnderJournalLock(const std::optional<std::string>& templateID,
                                            const std::optional<std::string>& workspacePageID,
                                            const Services& services) {
  return withJournalLock(services.appGroup, [&] {
    return handleQuickRecordTap(templateID, workspacePageID, services);
  });
}

}  // namespace orvel
