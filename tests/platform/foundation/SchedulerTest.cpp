/*
 * Drives the schedulers with a clock set by hand, so that delays pass without real waiting; only
 * the last test sleeps. A task is known by its key, and scheduling that key again replaces the one
 * still waiting. ManualScheduler runs due work when the test advances it, while WaitingScheduler
 * sleeps until the next task is due and goes on until none is left.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/Scheduler.h"

namespace platform::foundation {
namespace {

class ManualSchedulerTest : public ::testing::Test {
 protected:
  Scheduler::Work log(std::string name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(clock.now() - Date(100))); };
  }

  // Declared before the scheduler that is built on it, so it is constructed first and destroyed
  // last.
  ManualClock clock{Date(100)};
  ManualScheduler scheduler{clock};
  std::vector<std::string> ran;
};

TEST_F(ManualSchedulerTest, RunsWorkOnlyWhenDue) {
  scheduler.schedule(4, "reload", log("reload"));
  EXPECT_EQ(scheduler.advance(3.9), 0);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(scheduler.advance(0.1), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"reload@4.000000"}));
  EXPECT_TRUE(scheduler.pendingKeys().empty());
}

TEST_F(ManualSchedulerTest, SchedulingTheSameKeyAgainReplacesTheWaitingTask) {
  scheduler.schedule(4, "reload", log("first"));
  scheduler.advance(2);
  // Scheduled at second 2, so it is due at 6, not at 4 like the task it replaces.
  scheduler.schedule(4, "reload", log("second"));
  scheduler.schedule(1, "other", log("other"));
  EXPECT_EQ(scheduler.pendingKeys(), (std::vector<std::string>{"other", "reload"}));
  scheduler.advance(2);  // the first task's moment has passed: it is gone
  EXPECT_EQ(ran, (std::vector<std::string>{"other@4.000000"}));
  scheduler.advance(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"other@4.000000", "second@6.000000"}));
}

// The clock makes the whole step before any work runs, so all three tasks see 10 although they
// were due at 1 and 3.
TEST_F(ManualSchedulerTest, DueWorkRunsEarliestFirstAndEqualMomentsInScheduleOrder) {
  scheduler.schedule(3, "c", log("c"));
  scheduler.schedule(1, "a", log("a"));
  scheduler.schedule(1, "b", log("b"));
  EXPECT_EQ(scheduler.advance(10), 3);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@10.000000", "b@10.000000", "c@10.000000"}));
}

// A running task no longer counts as waiting, so it can schedule its own key without losing the
// new task. With a delay of 0, that one is due at once and runs within the same advance, which
// therefore counts 2.
TEST_F(ManualSchedulerTest, WorkMayRescheduleItsOwnKey) {
  int runs = 0;
  scheduler.schedule(1, "tick", [&] {
    if (++runs < 3) scheduler.schedule(0, "tick", [&] { ++runs; });
  });
  EXPECT_EQ(scheduler.advance(1), 2);
  EXPECT_EQ(runs, 2);
}

// Negative and NaN delays count as due now, in the order scheduled. An infinite delay never comes
// due, yet it still removes the task waiting under its key, so "replaced" doesn't run either.
TEST_F(ManualSchedulerTest, DelaysOutsideTheNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  scheduler.schedule(-5, "negative", log("negative"));
  scheduler.schedule(nan, "nan", log("nan"));
  scheduler.schedule(2, "forever", log("replaced"));
  scheduler.schedule(inf, "forever", log("forever"));
  EXPECT_EQ(scheduler.runDueWork(), 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"negative@0.000000", "nan@0.000000"}));
  EXPECT_EQ(scheduler.advance(1e9), 0);
  EXPECT_EQ(scheduler.nextDue(), std::nullopt);
}

TEST(WaitingScheduler, RunUntilIdleWaitsForEachTaskInTurn) {
  ManualClock clock(Date(0));
  std::vector<double> sleeps;
  // The sleep function moves the clock itself; without that no task would come due.
  WaitingScheduler scheduler(clock, [&](double seconds) {
    sleeps.push_back(seconds);
    clock.advance(seconds);
  });
  std::vector<std::string> ran;
  scheduler.schedule(4, "reload", [&] { ran.push_back("stale"); });
  scheduler.schedule(4, "reload", [&] {
    ran.push_back("reload");
    scheduler.schedule(1, "after", [&] { ran.push_back("after"); });
  });
  scheduler.schedule(2, "early", [&] { ran.push_back("early"); });
  scheduler.runUntilIdle();
  EXPECT_EQ(ran, (std::vector<std::string>{"early", "reload", "after"}));
  // Each sleep lasts only from the present moment to the next task: 0 to 2, 2 to 4, then 4 to 5
  // for the task that "reload" added.
  EXPECT_EQ(sleeps, (std::vector<double>{2, 2, 1}));
  EXPECT_EQ(clock.now(), Date(5));
  EXPECT_TRUE(scheduler.pendingKeys().empty());
}

TEST(WaitingScheduler, SleepsOnTheThreadWithTheSystemClock) {
  const SystemClock clock;
  WaitingScheduler scheduler(clock);
  const Date start = clock.now();
  Date ranAt;
  scheduler.schedule(0.05, "soon", [&] { ranAt = clock.now(); });
  scheduler.runUntilIdle();
  // Only a lower bound, since a real sleep may last longer than asked.
  EXPECT_GE(ranAt - start, 0.05);
}

}  // namespace
}  // namespace platform::foundation
