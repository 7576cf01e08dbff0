#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ledger/AgendaState.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

// The agenda of one calendar day (midnight to midnight; the ledger day-start hour plays no
// part): an item belongs to the day of its `scheduledAt`.
namespace orvel {

// The items of the calendar day of `day` on `page`, each id once (the first on the page), by
// start.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::AgendaItem> agendaItems(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date day,
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

// The agenda widget's state at `now` on now's calendar day. Without `showCompleted`, done items
// are listed only while they linger after a tick in the widget.
[[nodiscard]] AgendaState agendaDaySummary(const OrvelWidgetSnapshot& snapshot,
                                           platform::foundation::Date now,
                                           const std::optional<platform::foundation::Uuid>& page,
                                           const platform::foundation::Calendar& calendar,
                                           bool showCompleted);

// What places an item in the list of items still to do: all-day items first, then by start,
// equal starts by the item's position in the day's list.
struct AgendaOrderKey {
  bool isAllDay = false;
  platform::foundation::Date start;
  std::size_t position = 0;
};

// The key of `item` at `position`.
[[nodiscard]] inline AgendaOrderKey agendaOrderKey(const OrvelWidgetSnapshot::AgendaItem& item,
                                                   std::size_t position) {
  return {.isAllDay = item.isAllDay, .start = item.scheduledAt, .position = position};
}

// Whether the item keyed `a` comes before the item keyed `b` in the list of items still to do.
[[nodiscard]] inline bool agendaOrder(const AgendaOrderKey& a, const AgendaOrderKey& b) {
  if (a.isAllDay != b.isAllDay) return a.isAllDay;
  if (a.start == b.start) return a.position < b.position;
  return a.start < b.start;
}

// The moments at which the agenda changes by itself: now, the start of the next calendar day,
// and the starts, ends and linger ends of today's items between them; ascending, each once.
[[nodiscard]] std::vector<platform::foundation::Date> agendaReloadDates(
    const OrvelWidgetSnapshot& snapshot, platform::foundation::Date now,
    const std::optional<platform::foundation::Uuid>& page,
    const platform::foundation::Calendar& calendar);

}  // namespace orvel
