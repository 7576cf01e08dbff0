/*
 * Keeps keyed work in a list sorted by due moment and runs it from the front. Both schedulers turn
 * a delay into a moment on their clock when schedule is called and hand it to the queue; they
 * differ in how time passes, one sleeping until the next moment, the other moving a manual clock.
 */
#include "platform/foundation/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform::foundation {
namespace {

// Negative and NaN delays run at once; an infinite one never comes due.
Date dueDate(Date now, double delaySeconds) {
  // NaN needs its own test because every comparison with it is false.
  if (std::isnan(delaySeconds) || delaySeconds < 0) return now;
  return now + delaySeconds;
}

bool neverDue(Date due) { return std::isinf(due.timeIntervalSinceReferenceDate()); }

}  // namespace

void DelayedWorkQueue::add(Date due, std::string key, Scheduler::Work work) {
  // The replaced task goes before the early return below, so an infinite delay or empty work
  // cancels what was waiting under the key.
  std::erase_if(tasks_, [&](const Task& task) { return task.key == key; });
  if (neverDue(due) || !work) return;
  // upper_bound gives the place after equal moments: with tasks due at 1, 2 and 2, a new one due
  // at 2 goes last.
  const auto at = std::upper_bound(tasks_.begin(), tasks_.end(), due,
                                   [](Date d, const Task& task) { return d < task.due; });
  tasks_.insert(at, Task{due, std::move(key), std::move(work)});
}

std::optional<Date> DelayedWorkQueue::nextDue() const {
  if (tasks_.empty()) return std::nullopt;
  return tasks_.front().due;
}

std::optional<Scheduler::Work> DelayedWorkQueue::takeDue(Date now) {
  if (tasks_.empty() || tasks_.front().due > now) return std::nullopt;
  Scheduler::Work work = std::move(tasks_.front().work);
  tasks_.erase(tasks_.begin());
  return work;
}

std::vector<std::string> DelayedWorkQueue::keys() const {
  std::vector<std::string> out;
  out.reserve(tasks_.size());
  for (const Task& task : tasks_) out.push_back(task.key);
  return out;
}

WaitingScheduler::WaitingScheduler(const Clock& clock, Sleep sleep)
    : clock_(clock), sleep_(std::move(sleep)) {}

void WaitingScheduler::schedule(double delaySeconds, std::string key, Work work) {
  queue_.add(dueDate(clock_.now(), delaySeconds), std::move(key), std::move(work));
}

void WaitingScheduler::runUntilIdle() {
  while (const auto due = queue_.nextDue()) {
    const double wait = *due - clock_.now();
    if (wait > 0) {
      sleep_(wait);
      continue;  // read the clock again: a sleep may end early
    }
    // The work is taken out before it runs, so it may schedule again, even under its own key.
    if (auto work = queue_.takeDue(clock_.now())) (*work)();
  }
}

void WaitingScheduler::sleepOnThread(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void ManualScheduler::schedule(double delaySeconds, std::string key, Work work) {
  queue_.add(dueDate(clock_.now(), delaySeconds), std::move(key), std::move(work));
}

int ManualScheduler::runDueWork() {
  int ran = 0;
  // The clock is read and the task taken out anew on each pass, so work may schedule more work
  // while the loop runs.
  while (auto work = queue_.takeDue(clock_.now())) {
    (*work)();
    ++ran;
  }
  return ran;
}

int ManualScheduler::advance(double seconds) {
  clock_.advance(seconds);
  return runDueWork();
}

}  // namespace platform::foundation
