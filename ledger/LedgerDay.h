#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ledger/LedgerDayBounds.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

// The ledger day and week: a ledger day starts at the snapshot's day-start hour, and a moment
// before that hour belongs to the previous calendar day. A day is named by its first moment (the
// calendar's start of day). Nothing here fails; where the calendar cannot compute a moment, the
// day itself (or the moment given) stands in.
namespace orvel {

// The ledger day (a calendar day start) of `moment` under the snapshot's day-start hour, held to
// 0 through 8.
[[nodiscard]] platform::foundation::Date ledgerDay(const OrvelWidgetSnapshot& snapshot,
                                                   platform::foundation::Date moment,
                                                   const platform::foundation::Calendar& calendar);

// The start of the ledger day after the one that contains `moment`; `startHour` is held to 0
// through 8.
[[nodiscard]] platform::foundation::Date ledgerDayEnd(
    platform::foundation::Date moment, std::int64_t startHour,
    const platform::foundation::Calendar& calendar);

// The first moment of the week containing `date`, the week starting on the snapshot's
// `ledgerFirstWeekday` (the calendar's own when absent or outside 1 to 7).
[[nodiscard]] platform::foundation::Date ledgerWeekStart(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date date,
    const platform::foundation::Calendar& calendar);

// The ledger day on which a dated to-do shows when seen from `reference`: the reference's ledger
// day held within the to-do's first and last ledger days. All-day to-dos use midnight for their
// own days. None without a start.
[[nodiscard]] std::optional<platform::foundation::Date> ledgerDisplayDay(
    std::optional<platform::foundation::Date> start, std::optional<platform::foundation::Date> end,
    bool isAllDay, platform::foundation::Date reference, std::int64_t startHour,
    const platform::foundation::Calendar& calendar);

// The range of the ledger day that starts on calendar day `day` (a day start) at `hours`: for 0
// the calendar day itself; for 1 to 23 from the hour on that day to the hour on the next day
// (a skipped hour starts at the next existing time, a repeated one at its first occurrence);
// for other values `hours` of elapsed time after each day start. None when the calendar cannot
// compute an end.
[[nodiscard]] std::optional<LedgerDayBounds::Range> shiftedDayRange(
    std::int64_t hours, const platform::foundation::Calendar& calendar,
    platform::foundation::Date day);

// The ranges of the ledger day on the calendar day of `day`, with the stored day-start hour.
[[nodiscard]] LedgerDayBounds ledgerDayBounds(const OrvelWidgetSnapshot& snapshot,
                                              platform::foundation::Date day,
                                              const platform::foundation::Calendar& calendar);

// The agenda items of the ledger day of `day` on `page`, done ones included, each id once, in
// `timelineOrder`: all-day items by calendar day, timed ones within the shifted range, items
// with a length when they overlap it.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::AgendaItem> ledgerDayItems(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date day,
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// Whether `a` comes strictly before `b`: items lasting a day or more first, then by start.
[[nodiscard]] bool timelineOrder(const OrvelWidgetSnapshot::AgendaItem& a,
                                 const OrvelWidgetSnapshot::AgendaItem& b,
                                 const platform::foundation::Calendar& calendar);

// No page, the all-pages identifier, no `pageIDs`, or `pageIDs` naming the page. An empty
// `pageIDs` belongs to no single page.
[[nodiscard]] bool isOnPage(const OrvelWidgetSnapshot::AgendaItem& item,
                            const std::optional<platform::foundation::Uuid>& page);

}  // namespace orvel
