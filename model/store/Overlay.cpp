#include "model/store/Overlay.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace orvel {

using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;

namespace {

constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinInt64 = std::numeric_limits<std::int64_t>::min();

// `value` plus `delta` (1 or -1) without overflowing: the host app's count is outside input.
std::int64_t saturatingStep(std::int64_t value, int delta) {
  if (delta > 0) return value == kMaxInt64 ? value : value + 1;
  return value == kMinInt64 ? value : value - 1;
}

// Whole seconds from `start` to `end`, truncated toward zero; 0 when negative or not a number,
// and at most the largest 64-bit integer, so the conversion is always defined.
std::int64_t wholeSecondsBetween(Date start, Date end) {
  const double seconds = end - start;
  if (!(seconds > 0)) return 0;
  if (seconds >= 9223372036854775808.0) return kMaxInt64;
  return static_cast<std::int64_t>(std::trunc(seconds));
}

template <class Request>
std::vector<Request> sortedByRequestedAt(std::vector<Request> requests) {
  std::stable_sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) {
    return a.requestedAt < b.requestedAt;
  });
  return requests;
}

template <class Item>
void applyCompletion(Item& item, const TaskCompletionsByTask& byTask,
                     const TaskCompletionsByOccurrence& byOccurrence) {
  const auto request = latestTaskCompletion(item.id, item.occurrence, byTask, byOccurrence);
  if (!request) return;
  item.isDone = request->isDone;
  item.widgetCompletedAt =
      request->isDone ? std::optional<Date>(request->requestedAt) : std::nullopt;
}

// The record a record or start action adds.
snapshot::QuickRecord recordOfAction(const OrvelWidgetQuickAction& action) {
  snapshot::QuickRecord record;
  record.id = action.recordID;
  record.templateID = action.template_.id;
  record.kind = action.template_.kind;
  record.occurredAt = action.date;
  record.inputMode = action.template_.inputMode;
  return record;
}

// The timer a start action sets.
snapshot::RunningTimer timerOfStart(const OrvelWidgetQuickAction& action) {
  snapshot::RunningTimer timer;
  timer.templateID = action.template_.id;
  timer.recordID = action.recordID;
  timer.occurredAt = action.date;
  timer.startedAt = action.date;
  timer.pausedElapsedSeconds = 0;
  timer.countdownSeconds = action.template_.countdownSeconds;
  return timer;
}

// Stops the snapshot's countdown when it has ended at or before `moment`.
void stopEndedCountdown(OrvelWidgetSnapshot& snapshot, Date moment) {
  if (!snapshot.runningTimer || !snapshot.runningTimer->recordID) return;
  const auto end = snapshot.runningTimer->countdownEnd();
  if (!end || !(*end <= moment)) return;
  const Uuid recordID = *snapshot.runningTimer->recordID;
  stopRunningTimer(snapshot, recordID, *end);
}

OrvelWidgetQuickAction actionOfTimerRequest(const OrvelWidgetTimerRequest& request,
                                            OrvelWidgetQuickAction::Kind kind,
                                            const Uuid& recordID) {
  OrvelWidgetQuickAction action;
  action.id = Uuid::random();
  action.recordID = recordID;
  action.template_ = request.template_;
  action.kind = kind;
  action.date = request.requestedAt;
  action.workspacePageID = request.workspacePageID;
  action.isApplied = false;
  return action;
}

}  // namespace

std::string occurrenceKey(const snapshot::RecurringOccurrence& occurrence) {
  const auto bits = std::bit_cast<std::uint64_t>(occurrence.date.timeIntervalSince1970());
  return occurrence.seriesID.uuidString() + ":" + std::to_string(bits);
}

std::string stepCompletionKey(const Uuid& taskID, const Uuid& stepID) {
  return taskID.uuidString() + "|" + stepID.uuidString();
}

void applyRecordRequests(OrvelWidgetSnapshot& snapshot,
                         const std::vector<OrvelWidgetRecordRequest>& requests) {
  std::unordered_set<Uuid> published;
  for (const auto& record : snapshot.records) {
    if (record.id) published.insert(*record.id);
  }
  for (const auto& request : requests) {
    if (published.contains(request.id)) continue;
    snapshot::QuickRecord record;
    record.id = request.id;
    record.templateID = request.template_.id;
    record.kind = request.template_.kind;
    record.occurredAt = request.occurredAt;
    snapshot.records.push_back(std::move(record));
  }
}

void applyTaskCompletions(OrvelWidgetSnapshot& snapshot,
                          const std::vector<OrvelWidgetTaskCompletionRequest>& requests) {
  if (requests.empty()) return;
  TaskCompletionsByTask byTask;
  TaskCompletionsByOccurrence byOccurrence;
  for (const auto& request : sortedByRequestedAt(requests)) {
    byTask.insert_or_assign(request.taskID, request);
    if (request.occurrence)
      byOccurrence.insert_or_assign(occurrenceKey(*request.occurrence), request);
  }
  for (auto& item : snapshot.checklist) applyCompletion(item, byTask, byOccurrence);
  if (snapshot.checklists) {
    for (auto& checklist : *snapshot.checklists) {
      for (auto& item : checklist.items) applyCompletion(item, byTask, byOccurrence);
    }
  }
  for (auto& item : snapshot.agenda) applyCompletion(item, byTask, byOccurrence);
}

std::optional<OrvelWidgetTaskCompletionRequest> latestTaskCompletion(
    const Uuid& taskID, const std::optional<snapshot::RecurringOccurrence>& occurrence,
    const TaskCompletionsByTask& byTask, const TaskCompletionsByOccurrence& byOccurrence) {
  std::optional<OrvelWidgetTaskCompletionRequest> byTaskCandidate;
  if (const auto it = byTask.find(taskID); it != byTask.end()) byTaskCandidate = it->second;
  std::optional<OrvelWidgetTaskCompletionRequest> byOccurrenceCandidate;
  if (occurrence) {
    if (const auto it = byOccurrence.find(occurrenceKey(*occurrence)); it != byOccurrence.end()) {
      byOccurrenceCandidate = it->second;
    }
  }
  if (!byTaskCandidate) return byOccurrenceCandidate;
  if (byOccurrenceCandidate && byOccurrenceCandidate->requestedAt > byTaskCandidate->requestedAt) {
    return byOccurrenceCandidate;
  }
  return byTaskCandidate;
}

void applyStepCompletions(OrvelWidgetSnapshot& snapshot,
                          const std::vector<OrvelWidgetStepCompletionRequest>& requests) {
  StepCompletionsByKey byKey;
  for (const auto& request : sortedByRequestedAt(requests)) {
    byKey.insert_or_assign(stepCompletionKey(request.taskID, request.stepID), request);
  }
  if (byKey.empty()) return;
  for (auto& item : snapshot.checklist) item = applyingStepCompletions(item, byKey);
  if (snapshot.checklists) {
    for (auto& checklist : *snapshot.checklists) {
      for (auto& item : checklist.items) item = applyingStepCompletions(item, byKey);
    }
  }
}

snapshot::ChecklistItem applyingStepCompletions(const snapshot::ChecklistItem& item,
                                                const StepCompletionsByKey& requests) {
  if (!item.steps) return item;
  snapshot::ChecklistItem result = item;
  for (auto& step : *result.steps) {
    const auto it = requests.find(stepCompletionKey(item.id, step.id));
    if (it == requests.end() || !step.ticksInPlace || it->second.isDone == step.isDone) continue;
    const auto& request = it->second;
    step.isDone = request.isDone;
    step.widgetCompletedAt =
        request.isDone ? std::optional<Date>(request.requestedAt) : std::nullopt;
    const std::int64_t moved =
        saturatingStep(result.completedStepCount.value_or(0), request.isDone ? 1 : -1);
    result.completedStepCount = std::max<std::int64_t>(moved, 0);
  }
  return result;
}

namespace {

// Lays quick actions over a snapshot. The set of record identifiers is built once, on first
// need, and kept in step with every change, so laying many timer requests over a large snapshot
// does not walk all records again for each request.
class QuickActionApplier {
 public:
  explicit QuickActionApplier(OrvelWidgetSnapshot& snapshot) : snapshot_(snapshot) {}

  void apply(const std::vector<OrvelWidgetQuickAction>& actions) {
    using Kind = OrvelWidgetQuickAction::Kind;
    std::unordered_set<Uuid> cancelled;
    for (const auto& action : actions) {
      if (action.kind == Kind::cancel) cancelled.insert(action.recordID);
    }
    for (const auto& action : actions) {
      if (action.isApplied) continue;
      switch (action.kind) {
        case Kind::stop:
          stopRunningTimer(snapshot_, action.recordID, action.date);
          break;
        case Kind::cancel:
          std::erase_if(snapshot_.records, [&](const snapshot::QuickRecord& record) {
            return record.id == action.recordID;
          });
          if (recordIDs_) recordIDs_->erase(action.recordID);
          if (snapshot_.runningTimer && snapshot_.runningTimer->recordID == action.recordID) {
            snapshot_.runningTimer.reset();
          }
          break;
        case Kind::start:
        case Kind::record:
          if (action.kind == Kind::start) {
            // A countdown that has ended by the start makes way for the new timer; any other
            // timer keeps running and the start adds nothing.
            stopEndedCountdown(snapshot_, action.date);
            if (snapshot_.runningTimer) break;
          }
          if (cancelled.contains(action.recordID) || recordIDs().contains(action.recordID)) break;
          snapshot_.records.push_back(recordOfAction(action));
          recordIDs().insert(action.recordID);
          if (action.kind == Kind::start) snapshot_.runningTimer = timerOfStart(action);
          break;
      }
    }
  }

 private:
  std::unordered_set<Uuid>& recordIDs() {
    if (!recordIDs_) {
      recordIDs_.emplace();
      for (const auto& record : snapshot_.records) {
        if (record.id) recordIDs_->insert(*record.id);
      }
    }
    return *recordIDs_;
  }

  OrvelWidgetSnapshot& snapshot_;
  std::optional<std::unordered_set<Uuid>> recordIDs_;
};

}  // namespace

void applyTimerRequests(OrvelWidgetSnapshot& snapshot,
                        const std::vector<OrvelWidgetTimerRequest>& requests) {
  using Kind = OrvelWidgetQuickAction::Kind;
  QuickActionApplier applier(snapshot);
  for (const auto& request : requests) {
    if (request.starts) {
      applier.apply({actionOfTimerRequest(request, Kind::start, request.id)});
      continue;
    }
    const auto& timer = snapshot.runningTimer;
    if (!timer || timer->templateID != request.template_.id || !timer->recordID) continue;
    applier.apply({actionOfTimerRequest(request, Kind::stop, *timer->recordID)});
  }
}

void applyQuickActions(OrvelWidgetSnapshot& snapshot,
                       const std::vector<OrvelWidgetQuickAction>& actions) {
  QuickActionApplier(snapshot).apply(actions);
}

void stopRunningTimer(OrvelWidgetSnapshot& snapshot, const Uuid& recordID, Date stop) {
  if (!snapshot.runningTimer || snapshot.runningTimer->recordID != recordID) return;
  const snapshot::RunningTimer timer = *snapshot.runningTimer;
  const auto countdownEnd = timer.countdownEnd();
  const Date end = countdownEnd && *countdownEnd < stop ? *countdownEnd : stop;
  const std::int64_t duration =
      timer.startedAt ? wholeSecondsBetween(*timer.startedAt, end) : timer.pausedElapsedSeconds;

  const auto record =
      std::find_if(snapshot.records.begin(), snapshot.records.end(),
                   [&](const snapshot::QuickRecord& r) { return r.id == recordID; });
  if (record != snapshot.records.end()) {
    record->durationSeconds = duration;
    auto intervals = record->timeIntervals.value_or(std::vector<DateInterval>{});
    if (timer.startedAt) {
      const Date stretchStart = *timer.startedAt + static_cast<double>(timer.pausedElapsedSeconds);
      if (end > stretchStart)
        intervals.push_back({.start = stretchStart, .duration = end - stretchStart});
    }
    record->timeIntervals = std::move(intervals);
  }
  snapshot.runningTimer.reset();
}

OrvelWidgetSnapshot finishDueCountdown(OrvelWidgetSnapshot snapshot, Date moment) {
  stopEndedCountdown(snapshot, moment);
  return snapshot;
}

}  // namespace orvel
