#pragma once

// The pending-request overlay: lays the inbox requests over a decoded snapshot so that a tap
// shows before the host app has consumed it. Every step changes only the snapshot in hand and
// writes nothing, and each is safe to repeat at every load: a request whose effect the snapshot
// already holds adds nothing a second time. A load runs them in this order:
// applyRecordRequests, applyTaskCompletions, applyStepCompletions, applyTimerRequests,
// applyQuickActions (the five through applyPendingRequests), finishDueCountdown.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/OrvelWidgetQuickAction.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/inbox/Inbox.h"
#include "model/inbox/OrvelWidgetRecordRequest.h"
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"
#include "model/inbox/OrvelWidgetTimerRequest.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

using TaskCompletionsByTask =
    std::unordered_map<platform::foundation::Uuid, OrvelWidgetTaskCompletionRequest>;
using TaskCompletionsByOccurrence =
    std::unordered_map<std::string, OrvelWidgetTaskCompletionRequest>;
using StepCompletionsByKey = std::unordered_map<std::string, OrvelWidgetStepCompletionRequest>;

// "<series UUID>:<decimal bits of the date as an IEEE double of seconds since 1970>". The
// source task takes no part, so occurrences match on series and date alone.
[[nodiscard]] std::string occurrenceKey(const snapshot::RecurringOccurrence& occurrence);

// "<to-do UUID>|<step UUID>".
[[nodiscard]] std::string stepCompletionKey(const platform::foundation::Uuid& taskID,
                                            const platform::foundation::Uuid& stepID);

// Lays every pending request over `snapshot` in the order above, up to and not including
// finishDueCountdown: the same as calling each step in turn, with one index of the records
// shared by the steps that add, stop or remove records. The quick actions become the snapshot's
// `quickActions`, replacing whatever the host app published there.
void applyPendingRequests(OrvelWidgetSnapshot& snapshot, PendingRequests requests);

// Appends a record (id, template id and kind, occurredAt; no input mode) for every request whose
// `id` no record of the snapshot as given has, in request order.
void applyRecordRequests(OrvelWidgetSnapshot& snapshot,
                         const std::vector<OrvelWidgetRecordRequest>& requests);

// Sets `isDone` and `widgetCompletedAt` of every to-do (default checklist, every checklist,
// agenda) that a request reaches by its `id` or by its occurrence; the latest request wins.
void applyTaskCompletions(OrvelWidgetSnapshot& snapshot,
                          const std::vector<OrvelWidgetTaskCompletionRequest>& requests);

// The request for one to-do: the one filed by task, unless the one filed by occurrence is
// strictly later.
[[nodiscard]] std::optional<OrvelWidgetTaskCompletionRequest> latestTaskCompletion(
    const platform::foundation::Uuid& taskID,
    const std::optional<snapshot::RecurringOccurrence>& occurrence,
    const TaskCompletionsByTask& byTask, const TaskCompletionsByOccurrence& byOccurrence);

// Flips the steps that tick in place and that a request asks to change, in the default
// checklist and every checklist; the latest request per step wins.
void applyStepCompletions(OrvelWidgetSnapshot& snapshot,
                          const std::vector<OrvelWidgetStepCompletionRequest>& requests);

// Lays the requests over the steps of `item`, in place; `completedStepCount` moves by one per
// changed step, saturating, and never below 0.
void applyStepCompletions(snapshot::ChecklistItem& item, const StepCompletionsByKey& requests);

// Each request in order (ascending `requestedAt`) becomes one start or stop action, applied
// alone; a stop applies only to a running timer of the request's template.
void applyTimerRequests(OrvelWidgetSnapshot& snapshot,
                        const std::vector<OrvelWidgetTimerRequest>& requests);

// Applies the actions not yet applied, in list order; a cancel anywhere in the list (applied or
// not) keeps its record from being added. `quickActions` itself is left alone.
void applyQuickActions(OrvelWidgetSnapshot& snapshot,
                       const std::vector<OrvelWidgetQuickAction>& actions);

// Stops the running timer when it fills `recordID`: the record's duration becomes the run time
// up to `stop` (or the countdown's end when earlier), the running stretch is appended to its
// intervals, and the timer goes. Any other timer stays.
void stopRunningTimer(OrvelWidgetSnapshot& snapshot, const platform::foundation::Uuid& recordID,
                      platform::foundation::Date stop);

// A copy in which a countdown whose end is at or before `moment` is stopped at that end.
[[nodiscard]] OrvelWidgetSnapshot finishDueCountdown(OrvelWidgetSnapshot snapshot,
                                                     platform::foundation::Date moment);

}  // namespace orvel
