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

// The moment the snapshot's countdown ended, when it has a record and ended at or before
// `moment`.
std::optional<Date> endedCountdown(const OrvelWidgetSnapshot& snapshot, Date moment) {
  if (!snapshot.runningTimer || !snapshot.runningTimer->recordID) return std::nullopt;
  const auto end = snapshot.runningTimer->countdownEnd();
  if (!end || !(*end <= moment)) return std::nullopt;
  return end;
}

// Stops the running timer at `stop` into `record`, the first record with the timer's record id
// (none when the snapshot has no such record): the record's duration becomes the run time up to
// `stop` (or the countdown's end when earlier), the running stretch is appended to its
// intervals, and the timer goes.
void stopTimerInto(OrvelWidgetSnapshot& snapshot, snapshot::QuickRecord* record, Date stop) {
  const snapshot::RunningTimer& timer = *snapshot.runningTimer;
  const auto countdownEnd = timer.countdownEnd();
  const Date end = countdownEnd && *countdownEnd < stop ? *countdownEnd : stop;
  if (record != nullptr) {
    record->durationSeconds =
        timer.startedAt ? wholeSecondsBetween(*timer.startedAt, end) : timer.pausedElapsedSeconds;
    auto& intervals = record->timeIntervals;
    if (!intervals) intervals.emplace();
    if (timer.startedAt) {
      const Date stretchStart = *timer.startedAt + static_cast<double>(timer.pausedElapsedSeconds);
      if (end > stretchStart)
        intervals->push_back({.start = stretchStart, .duration = end - stretchStart});
    }
  }
  snapshot.runningTimer.reset();
}

// Lays record requests, timer requests and quick actions over a snapshot's records. The index
// from each record id to the position of its first record is built once, on first need, and
// kept in step with every change, so that many requests over a large snapshot do not walk all
// records again for each request.
class RecordOverlay {
 public:
  explicit RecordOverlay(OrvelWidgetSnapshot& snapshot) : snapshot_(snapshot) {}

  // Requests are checked against the records as given, not against each other.
  void addRecordRequests(const std::vector<OrvelWidgetRecordRequest>& requests) {
    if (requests.empty()) return;
    const auto& index = firstRecords();
    auto& records = snapshot_.records;
    const std::size_t given = records.size();
    records.reserve(given + requests.size());
    for (const auto& request : requests) {
      if (index.contains(request.id)) continue;
      snapshot::QuickRecord record;
      record.id = request.id;
      record.templateID = request.quickTemplate.id;
      record.kind = request.quickTemplate.kind;
      record.occurredAt = request.occurredAt;
      records.push_back(std::move(record));
    }
    for (std::size_t at = given; at < records.size(); ++at) indexRecord(at);
  }

  // Each request in order becomes one start or stop, applied alone.
  void applyTimerRequests(const std::vector<OrvelWidgetTimerRequest>& requests) {
    const std::unordered_set<Uuid> noneCancelled;
    for (const auto& request : requests) {
      if (request.starts) {
        apply({Kind::start, request.id, request.quickTemplate, request.requestedAt}, noneCancelled);
        continue;
      }
      const auto& timer = snapshot_.runningTimer;
      if (!timer || timer->templateID != request.quickTemplate.id || !timer->recordID) continue;
      const Uuid recordID = *timer->recordID;
      apply({Kind::stop, recordID, request.quickTemplate, request.requestedAt}, noneCancelled);
    }
  }

  void applyQuickActions(const std::vector<OrvelWidgetQuickAction>& actions) {
    std::unordered_set<Uuid> cancelled;
    for (const auto& action : actions) {
      if (action.kind == Kind::cancel) cancelled.insert(action.recordID);
    }
    for (const auto& action : actions) {
      if (action.isApplied) continue;
      apply({action.kind, action.recordID, action.quickTemplate, action.date}, cancelled);
    }
  }

 private:
  using Kind = OrvelWidgetQuickAction::Kind;

  // What one action does: a quick action, or a timer request as the action it stands for.
  struct Action {
    Kind kind;
    const Uuid& recordID;
    const snapshot::QuickTemplate& quickTemplate;
    Date date;
  };

  // `cancelled`: the records a cancel anywhere in the list names; none of them is added.
  void apply(const Action& action, const std::unordered_set<Uuid>& cancelled) {
    switch (action.kind) {
      case Kind::stop:
        stop(action.recordID, action.date);
        break;
      case Kind::cancel:
        remove(action.recordID);
        if (snapshot_.runningTimer && snapshot_.runningTimer->recordID == action.recordID) {
          snapshot_.runningTimer.reset();
        }
        break;
      case Kind::start:
      case Kind::record:
        if (action.kind == Kind::start) {
          // A countdown that has ended by the start makes way for the new timer; any other
          // timer keeps running and the start adds nothing.
          if (const auto end = endedCountdown(snapshot_, action.date)) {
            stop(Uuid(*snapshot_.runningTimer->recordID), *end);
          }
          if (snapshot_.runningTimer) break;
        }
        if (cancelled.contains(action.recordID) || firstRecords().contains(action.recordID)) break;
        snapshot_.records.push_back(recordOf(action));
        indexRecord(snapshot_.records.size() - 1);
        if (action.kind == Kind::start) snapshot_.runningTimer = timerOf(action);
        break;
    }
  }

  // The record a record or start action adds.
  static snapshot::QuickRecord recordOf(const Action& action) {
    snapshot::QuickRecord record;
    record.id = action.recordID;
    record.templateID = action.quickTemplate.id;
    record.kind = action.quickTemplate.kind;
    record.occurredAt = action.date;
    record.inputMode = action.quickTemplate.inputMode;
    return record;
  }

  // The timer a start action sets.
  static snapshot::RunningTimer timerOf(const Action& action) {
    snapshot::RunningTimer timer;
    timer.templateID = action.quickTemplate.id;
    timer.recordID = action.recordID;
    timer.occurredAt = action.date;
    timer.startedAt = action.date;
    timer.pausedElapsedSeconds = 0;
    timer.countdownSeconds = action.quickTemplate.countdownSeconds;
    return timer;
  }

  // stopRunningTimer, finding the record through the index.
  void stop(const Uuid& recordID, Date at) {
    if (!snapshot_.runningTimer || snapshot_.runningTimer->recordID != recordID) return;
    const auto& index = firstRecords();
    const auto it = index.find(recordID);
    stopTimerInto(snapshot_, it == index.end() ? nullptr : &snapshot_.records[it->second], at);
  }

  // Removes every record with `recordID`. The positions after it move, so the index is built
  // again on its next use; a record id the index lacks needs no walk at all.
  void remove(const Uuid& recordID) {
    if (firstRecord_ && !firstRecord_->contains(recordID)) return;
    std::erase_if(snapshot_.records,
                  [&](const snapshot::QuickRecord& record) { return record.id == recordID; });
    firstRecord_.reset();
  }

  const std::unordered_map<Uuid, std::size_t>& firstRecords() {
    if (!firstRecord_) {
      firstRecord_.emplace();
      firstRecord_->reserve(snapshot_.records.size());
      for (std::size_t at = 0; at < snapshot_.records.size(); ++at) indexRecord(at);
    }
    return *firstRecord_;
  }

  // Takes the record at `at` into the index unless an earlier one has its id.
  void indexRecord(std::size_t at) {
    const auto& id = snapshot_.records[at].id;
    if (firstRecord_ && id) firstRecord_->try_emplace(*id, at);
  }

  OrvelWidgetSnapshot& snapshot_;
  std::optional<std::unordered_map<Uuid, std::size_t>> firstRecord_;
};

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
  RecordOverlay(snapshot).addRecordRequests(requests);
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
  if (occurrence && !byOccurrence.empty()) {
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
  // The to-dos the requests name: the others are passed over without building their steps' keys.
  std::unordered_set<Uuid> named;
  for (const auto& request : sortedByRequestedAt(requests)) {
    byKey.insert_or_assign(stepCompletionKey(request.taskID, request.stepID), request);
    named.insert(request.taskID);
  }
  if (byKey.empty()) return;
  const auto apply = [&](snapshot::ChecklistItem& item) {
    if (item.steps && named.contains(item.id)) applyStepCompletions(item, byKey);
  };
  for (auto& item : snapshot.checklist) apply(item);
  if (snapshot.checklists) {
    for (auto& checklist : *snapshot.checklists) {
      for (auto& item : checklist.items) apply(item);
    }
  }
}

void applyStepCompletions(snapshot::ChecklistItem& item, const StepCompletionsByKey& requests) {
  if (!item.steps) return;
  for (auto& step : *item.steps) {
    const auto it = requests.find(stepCompletionKey(item.id, step.id));
    if (it == requests.end() || !step.ticksInPlace || it->second.isDone == step.isDone) continue;
    const auto& request = it->second;
    step.isDone = request.isDone;
    step.widgetCompletedAt =
        request.isDone ? std::optional<Date>(request.requestedAt) : std::nullopt;
    const std::int64_t moved =
        saturatingStep(item.completedStepCount.value_or(0), request.isDone ? 1 : -1);
    item.completedStepCount = std::max<std::int64_t>(moved, 0);
  }
}

void applyTimerRequests(OrvelWidgetSnapshot& snapshot,
                        const std::vector<OrvelWidgetTimerRequest>& requests) {
  RecordOverlay(snapshot).applyTimerRequests(requests);
}

void applyQuickActions(OrvelWidgetSnapshot& snapshot,
                       const std::vector<OrvelWidgetQuickAction>& actions) {
  RecordOverlay(snapshot).applyQuickActions(actions);
}

void applyPendingRequests(OrvelWidgetSnapshot& snapshot, PendingRequests requests) {
  RecordOverlay records(snapshot);
  records.addRecordRequests(requests.records);
  applyTaskCompletions(snapshot, requests.taskCompletions);
  applyStepCompletions(snapshot, requests.stepCompletions);
  records.applyTimerRequests(requests.timers);
  snapshot.quickActions = std::move(requests.quickActions);
  records.applyQuickActions(*snapshot.quickActions);
}

void stopRunningTimer(OrvelWidgetSnapshot& snapshot, const Uuid& recordID, Date stop) {
  if (!snapshot.runningTimer || snapshot.runningTimer->recordID != recordID) return;
  const auto record =
      std::find_if(snapshot.records.begin(), snapshot.records.end(),
                   [&](const snapshot::QuickRecord& r) { return r.id == recordID; });
  stopTimerInto(snapshot, record == snapshot.records.end() ? nullptr : &*record, stop);
}

OrvelWidgetSnapshot finishDueCountdown(OrvelWidgetSnapshot snapshot, Date moment) {
  if (const auto end = endedCountdown(snapshot, moment)) {
    const Uuid recordID = *snapshot.runningTimer->recordID;
    stopRunningTimer(snapshot, recordID, *end);
  }
  return snapshot;
}

}  // namespace orvel
