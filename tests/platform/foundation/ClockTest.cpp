/*
 * Checks the two ways a started clock moves on from its start: in whole ticks, or smoothly when no
 * usable tick is given. Real sleeps supply the elapsed time.
 */
#include <chrono>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"

namespace platform::foundation {
namespace {

TEST(StartedClock, TicksHoldTheStartUntilAWholeTickHasPassed) {
  const Date start(819509400.0);
  const StartedClock ticking(start, 1.0);
  const StartedClock smooth(start);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(ticking.now(), start);
  EXPECT_GT(smooth.now(), start);
  EXPECT_LT(smooth.now(), start + 1.0);
}

TEST(StartedClock, ATickThatIsNoPositiveNumberMeansNoTicks) {
  const Date start(0.0);
  // NaN fails every ordered comparison, so a test such as tick <= 0 would let it through.
  for (double tick : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    const StartedClock clock(start, tick);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(clock.now(), start);
  }
}

}  // namespace
}  // namespace platform::foundation
