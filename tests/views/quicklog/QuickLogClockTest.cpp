/*
 * Checks that quickLogClock falls back to a clock standing at the entry date when the environment
 * holds none, and uses the host's clock, here 30 seconds later, once ClockKey is set.
 */
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/UtcDate.h"
#include "views/quicklog/QuickLogClock.h"

namespace orvel {
namespace {

using namespace platform::ui;

TEST(QuickLogClockTest, WithoutAHostClockTheClockStandsAtTheEntryDate) {
  const platform::foundation::Date entryDate = orvel::test_support::utcDate("2026-03-05T10:00:00Z");
  EXPECT_EQ(quickLogClock(EnvironmentValues(), entryDate)->now(), entryDate);
  auto host = std::make_shared<const platform::foundation::ManualClock>(entryDate + 30);
  EXPECT_EQ(quickLogClock(EnvironmentValues().setting<ClockKey>(host), entryDate)->now(),
            entryDate + 30);
}

}  // namespace
}  // namespace orvel
