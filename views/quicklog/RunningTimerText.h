#pragma once

#include <cstdint>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/View.h"

namespace orvel {

// The frozen text of a paused timer that has run `seconds`: "MM:SS" under an hour, "H:MM:SS"
// from an hour on. Seconds below zero read as zero.
[[nodiscard]] std::string pausedTimerText(std::int64_t seconds);

// The text of a running quick-log timer, as both quick-log widgets show it: a countdown counts
// down to its end, a started timer counts up from its start (both live, following the
// environment's clock), and a paused one shows its elapsed time frozen. The caller sets font,
// colour and line settings.
[[nodiscard]] platform::ui::View timerText(const OrvelWidgetSnapshot::RunningTimer& timer);

}  // namespace orvel
