#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sched.h>

#include "platform/foundation/WorkerThread.h"

namespace platform::foundation {
namespace {

TEST(WorkerThread, RunsItsWorkAndIsJoinedWhenItGoes) {
  std::atomic<int> done = 0;
  {
    std::vector<WorkerThread> workers;
    for (int k = 0; k < 4; ++k) workers.emplace_back([&done] { ++done; });
  }
  EXPECT_EQ(done, 4);

  WorkerThread joined([&done] { ++done; });
  joined.join();
  EXPECT_EQ(done, 5);
  joined.join();  // a second join waits for nothing

  // A worker given another's thread waits for its own first.
  std::atomic<bool> release = false;
  WorkerThread replaced([&] {
    while (!release) {
    }
    ++done;
  });
  WorkerThread replacing([&] { release = true; });
  replaced = std::move(replacing);
  EXPECT_EQ(done, 6);
}

// The worker starts away from its creator's processor, but then may run wherever its creator
// may.
TEST(WorkerThread, TheWorkMayRunOnEveryProcessorItsCreatorMay) {
  cpu_set_t creators{};
  ASSERT_EQ(sched_getaffinity(0, sizeof creators, &creators), 0);
  cpu_set_t workers{};
  BackgroundWork<int> work([&workers] { return sched_getaffinity(0, sizeof workers, &workers); });
  ASSERT_EQ(work.get(), 0);
  EXPECT_TRUE(CPU_EQUAL(&workers, &creators));
}

TEST(BackgroundWork, GivesTheWorksResultOrItsException) {
  BackgroundWork<std::string> text([] { return std::string("drawn"); });
  EXPECT_EQ(text.get(), "drawn");

  BackgroundWork<int> failing([]() -> int { throw std::runtime_error("no fonts"); });
  EXPECT_THROW((void)failing.get(), std::runtime_error);
}

}  // namespace
}  // namespace platform::foundation
