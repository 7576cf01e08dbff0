/*
 * Turns a timer into text, trying a countdown's end first, then a start time, then the paused
 * seconds.
 */
#include "views/quicklog/RunningTimerText.h"

#include <algorithm>

#include <fmt/format.h>

namespace orvel {

using namespace platform::ui;

std::string pausedTimerText(std::int64_t seconds) {
  const std::int64_t s = std::max<std::int64_t>(seconds, 0);
  if (s < 3600) return fmt::format("{:02}:{:02}", s / 60, s % 60);
  // 3725 seconds give "1:02:05"; hours are not padded and can pass 24.
  return fmt::format("{}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

View timerText(const OrvelWidgetSnapshot::RunningTimer& timer) {
  if (const auto end = timer.countdownEnd()) return Text(*end, TextDateStyle::Timer);
  if (timer.startedAt) return Text(*timer.startedAt, TextDateStyle::Timer);
  return Text(pausedTimerText(timer.pausedElapsedSeconds));
}

}  // namespace orvel
