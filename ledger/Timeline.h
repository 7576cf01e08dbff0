#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "ledger/TimelineLayout.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Uuid.h"

// The timeline strip: the window of time it shows, the timed items placed in lanes, the next
// to-do after the window and the coming to-dos shown as cards. The timeline counts ledger days.
namespace orvel {

// How long, in seconds, an item keeps its lane busy at the least (the time its drawing needs).
using TimelineExtent = std::function<double(const OrvelWidgetSnapshot::AgendaItem&)>;

// The start of the calendar hour that contains `moment` (the moment itself when there is none).
[[nodiscard]] platform::foundation::Date hourStart(platform::foundation::Date moment,
                                                   const platform::foundation::Calendar& calendar);

// The `hours`-long window of the strip. Without a selected day it starts at the full hour before
// the current one. With one (a day start) it starts at the hour of the day's first short timed
// item, else at 09:00 (or the day-start hour when that is later), moved back to end by the
// ledger day's end and never before its start.
[[nodiscard]] platform::foundation::DateInterval timelineWindow(
    const OrvelWidgetSnapshot& snapshot, std::int64_t hours, platform::foundation::Date now,
    std::optional<platform::foundation::Date> selectedDay,
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// The items that can stand in the strip: neither all-day nor a day long or more, on the page,
// each id once (an id counts as seen before its page test), by start.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::AgendaItem> timedItems(
    const OrvelWidgetSnapshot& snapshot, const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// Places the visible timed items greedily in at most `laneLimit` lanes, reusing the lowest lane
// whose busy time is over by the item's visible start.
[[nodiscard]] TimelineLayout timelineLayout(const OrvelWidgetSnapshot& snapshot,
                                            const platform::foundation::DateInterval& window,
                                            const std::optional<platform::foundation::Uuid>& page,
                                            std::int64_t laneLimit, const TimelineExtent& extent,
                                            const platform::foundation::Calendar& calendar);

// The first open timed item that starts at or after the window's end.
[[nodiscard]] std::optional<OrvelWidgetSnapshot::AgendaItem> nextItemAfterWindow(
    const OrvelWidgetSnapshot& snapshot, const platform::foundation::DateInterval& window,
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// Drawn as a marker rather than a bar: all-day, or without a length.
[[nodiscard]] bool isMoment(const OrvelWidgetSnapshot::AgendaItem& item);

// At most `limit` (none when below 1) coming to-dos of the page, one per repeating series, by
// start.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::AgendaItem> upcomingItems(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date now,
    const std::optional<platform::foundation::Uuid>& page, std::int64_t limit,
    const platform::foundation::Calendar& calendar);

// Whether `item` is still ahead at `now`. The first item of a series that is open (or lingering)
// and shorter than a day claims the series in `seenSeries`, even when the page or end test then
// rejects it.
[[nodiscard]] bool isUpcoming(const OrvelWidgetSnapshot::AgendaItem& item,
                              platform::foundation::Date now,
                              std::unordered_set<platform::foundation::Uuid>& seenSeries,
                              const std::optional<platform::foundation::Uuid>& page,
                              const platform::foundation::Calendar& calendar);

}  // namespace orvel
