#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The abbreviated text of n > 0 seconds logged by a timer: seconds alone under a minute, whole
// minutes under an hour, hours and minutes from an hour on (zero units dropped, seconds beyond
// whole minutes dropped); empty when the formatter gives nothing.
[[nodiscard]] std::string quickLogTimerDurationText(std::int64_t seconds,
                                                    const platform::foundation::Calendar& calendar);

// The status line under a template's title in the quick-log widget: what the template logged on
// the calendar day of `entry.date`, by its input mode (compared exactly): the latest rating, the
// timer's time (its running stretch measured with `clock`), the latest note's time, the day's
// number total or the latest value, else the day's count of records.
[[nodiscard]] std::string quickLogStatusText(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, const OrvelWidgetEntry& entry,
    const platform::foundation::Calendar& calendar, const platform::foundation::Clock& clock);

}  // namespace orvel
