#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"

namespace orvel {

// How far ahead the timeline strip plans its redraws.
inline constexpr double kTimelineLookAheadSeconds = 21600.0;

// The moments at which the timeline strip changes, ascending and each once, `now` first: a fine
// grid of `fineStepMinutes` up to `denseEnd` (a step below one minute counts as one minute), a
// half-hour grid after it, and the starts, ends and linger ends of every agenda item and the
// start of the next ledger day that lie after `now`. Nothing at or after the horizon (six hours
// on, or `limit` when earlier) is returned. Grid points are whole multiples of the step counted
// from 2001-01-01 00:00:00 UTC.
[[nodiscard]] std::vector<platform::foundation::Date> timelineReloadDates(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date now,
    std::optional<platform::foundation::Date> limit,
    std::optional<platform::foundation::Date> denseEnd, std::int64_t fineStepMinutes,
    const platform::foundation::Calendar& calendar);

}  // namespace orvel
