#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"

namespace platform::foundation {

// Runs work later. Each task has a key; scheduling a key again replaces the task of that key
// that has not run yet, so a burst of requests ends in one run after the last of them (a
// debounced reload).
//
// A delay that is negative or not a number counts as 0 (the work is due at once); an infinite
// delay never comes due, so its task, and the earlier one it replaced, never run.
class Scheduler {
 public:
  using Work = std::function<void()>;

  virtual ~Scheduler() = default;
  virtual void schedule(double delaySeconds, std::string key, Work work) = 0;
};

// The tasks waiting to run, in the order in which they come due (equal moments in the order
// they were scheduled). Shared by the schedulers below.
class DelayedWorkQueue {
 public:
  void add(Date due, std::string key, Scheduler::Work work);
  // The moment the earliest task comes due; nothing when no task is waiting.
  [[nodiscard]] std::optional<Date> nextDue() const;
  // Removes and returns the earliest task that is due at `now`, if any.
  [[nodiscard]] std::optional<Scheduler::Work> takeDue(Date now);
  // The keys of the waiting tasks, earliest first.
  [[nodiscard]] std::vector<std::string> keys() const;
  [[nodiscard]] bool empty() const { return tasks_.empty(); }

 private:
  struct Task {
    Date due;
    std::string key;
    Scheduler::Work work;
  };
  std::vector<Task> tasks_;  // ordered by `due`
};

// The scheduler of a short-lived host process: work runs when the process waits for it with
// `runUntilIdle`, on the thread that waits. Not for use from several threads at once.
class WaitingScheduler final : public Scheduler {
 public:
  // Waits the given number of seconds (the real one sleeps on the thread).
  using Sleep = std::function<void(double seconds)>;

  // `clock` must outlive the scheduler; it tells when work is due.
  explicit WaitingScheduler(const Clock& clock, Sleep sleep = sleepOnThread);

  void schedule(double delaySeconds, std::string key, Work work) override;

  // Runs every task as it comes due, waiting in between, until none is left; work scheduled
  // by work that runs is waited for as well. Tasks that never come due are dropped.
  void runUntilIdle();

  [[nodiscard]] std::vector<std::string> pendingKeys() const { return queue_.keys(); }

  static void sleepOnThread(double seconds);

 private:
  const Clock& clock_;
  Sleep sleep_;
  DelayedWorkQueue queue_;
};

// A scheduler for tests: time moves only with its ManualClock, and due work runs only when
// asked for.
class ManualScheduler final : public Scheduler {
 public:
  // `clock` must outlive the scheduler.
  explicit ManualScheduler(ManualClock& clock) : clock_(clock) {}

  void schedule(double delaySeconds, std::string key, Work work) override;

  // Runs every task that is due at the clock's present moment, earliest first, including
  // work scheduled meanwhile that is already due. Returns how many ran.
  int runDueWork();
  // Moves the clock on by `seconds` and runs what is due then.
  int advance(double seconds);

  [[nodiscard]] std::vector<std::string> pendingKeys() const { return queue_.keys(); }
  [[nodiscard]] std::optional<Date> nextDue() const { return queue_.nextDue(); }

 private:
  ManualClock& clock_;
  DelayedWorkQueue queue_;
};

}  // namespace platform::foundation
