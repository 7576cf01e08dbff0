/*
 * Checks two small decisions of the snapshot model with tables of cases: whether a template may
 * act straight from the widget, and at what moment a running timer's countdown ends. A row builds
 * a fresh value from its own fields and compares one result, so rows do not depend on their order.
 */
#include <optional>

#include <gtest/gtest.h>

#include "model/snapshot/QuickTemplate.h"
#include "model/snapshot/RunningTimer.h"

namespace orvel::snapshot {
namespace {

using platform::foundation::Date;

TEST(QuickTemplate, ActsFromWidgetOnlyForOneTapAndTimerModes) {
  struct Row {
    const char* name;
    const char* inputMode;
    // An absent flag counts as false: the one-tap row without needsEntry acts, and so does the
    // timer row without tapLogsDuration.
    std::optional<bool> needsEntry;
    std::optional<bool> tapLogsDuration;
    bool acts;
  };
  const Row rows[] = {
      {"one tap", "oneTap", false, std::nullopt, true},
      {"one tap needing an entry", "oneTap", true, std::nullopt, false},
      {"one tap without needsEntry", "oneTap", std::nullopt, std::nullopt, true},
      {"one tap ignores tapLogsDuration", "oneTap", std::nullopt, true, true},
      {"timer", "timer", std::nullopt, false, true},
      {"timer ignores needsEntry", "timer", true, std::nullopt, true},
      {"timer that logs a duration", "timer", std::nullopt, true, false},
      {"mode in another letter case", "Timer", std::nullopt, std::nullopt, false},
      {"number", "number", std::nullopt, std::nullopt, false},
      {"rating", "rating", std::nullopt, std::nullopt, false},
      {"note", "note", false, false, false},
      {"unknown mode", "count", std::nullopt, std::nullopt, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Designated initializers must follow the declaration order of the members, so tapLogsDuration
    // comes before needsEntry here although the rows list them the other way round.
    QuickTemplate quickTemplate{.inputMode = row.inputMode,
                                .tapLogsDuration = row.tapLogsDuration,
                                .needsEntry = row.needsEntry};
    EXPECT_EQ(quickTemplate.actsFromWidget(), row.acts);
  }
}

TEST(RunningTimer, CountdownEndsAfterItsSecondsFromTheStart) {
  struct Row {
    const char* name;
    std::optional<Date> startedAt;
    std::optional<std::int64_t> countdownSeconds;
    std::optional<Date> end;
  };
  const Row rows[] = {
      {"countdown of 90 seconds", Date(1000), 90, Date(1090)},
      {"countdown of 0 seconds ends at the start", Date(1000), 0, Date(1000)},
      {"paused timer has no end", std::nullopt, 90, std::nullopt},
      {"timer without a countdown", Date(1000), std::nullopt, std::nullopt},
      {"fractional start", Date(1000.25), 60, Date(1060.25)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The paused time is 30 in each row and must not shift the end: a start at 1000 with a
    // countdown of 90 gives 1090, not 1060 or 1120.
    RunningTimer timer{.startedAt = row.startedAt,
                       .pausedElapsedSeconds = 30,
                       .countdownSeconds = row.countdownSeconds};
    EXPECT_EQ(timer.countdownEnd(), row.end);
  }
}

}  // namespace
}  // namespace orvel::snapshot
