#include "ledger/Agenda.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "ledger/AscendingUnique.h"
#include "ledger/ItemsByStart.h"
#include "ledger/LedgerDay.h"
#include "model/ItemRules.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::kSecondsPerDay;
using platform::foundation::Uuid;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

// The end by which an item is due: its end, or its start when it has no length.
Date dueEnd(const AgendaItem& item) {
  if (item.durationMinutes && *item.durationMinutes >= 1) {
    return item.scheduledAt + static_cast<double>(*item.durationMinutes) * 60.0;
  }
  return item.scheduledAt;
}

bool isDueBy(const AgendaItem& item, Date reference) {
  return !item.isAllDay && dueEnd(item) <= reference;
}

// The day's items on the page, each id once, by start: pointers into the snapshot.
std::vector<const AgendaItem*> dayItems(const OrvelWidgetSnapshot& snapshot, Date day,
                                        const std::optional<Uuid>& page, const Calendar& calendar) {
  // The moments of a calendar day run from its start up to the next day's start; comparing
  // against the two is the same-day test without two calendar look-ups per item.
  const std::optional<Date> start = calendar.startOfDay(day);
  const std::optional<Date> end = start ? calendar.startOfNextDay(*start) : std::nullopt;
  const auto onDay = [&](Date moment) {
    if (start && end) return *start <= moment && moment < *end;
    return calendar.isSameDay(moment, day);
  };

  std::vector<const AgendaItem*> items;
  std::unordered_set<Uuid> seen;
  for (const AgendaItem& item : snapshot.agenda) {
    if (!onDay(item.scheduledAt) || !isOnPage(item, page)) continue;
    if (!seen.insert(item.id).second) continue;
    items.push_back(&item);
  }
  sortByStart(items);
  return items;
}

}  // namespace

std::vector<AgendaItem> agendaItems(const OrvelWidgetSnapshot& snapshot, Date day,
                                    const std::optional<Uuid>& page, const Calendar& calendar) {
  return copiesOf(dayItems(snapshot, day, page, calendar));
}

AgendaState agendaDaySummary(const OrvelWidgetSnapshot& snapshot, Date now,
                             const std::optional<Uuid>& page, const Calendar& calendar,
                             bool showCompleted) {
  const std::vector<const AgendaItem*> day = dayItems(snapshot, now, page, calendar);
  std::vector<const AgendaItem*> overdue;
  std::vector<const AgendaItem*> remaining;
  for (const AgendaItem* item : day) {
    const bool listed = showCompleted ? !item->isDone : isOpenOrLingering(*item, now);
    if (!listed) continue;
    // A to-do ticked in the widget after it ran out stays overdue while it lingers.
    if (isDueBy(*item, item->widgetCompletedAt.value_or(now))) {
      overdue.push_back(item);
    } else {
      remaining.push_back(item);
    }
  }
  // Sorted by `agendaOrder` with each item's position; the keys travel with the pointers, so
  // that comparing reads no item.
  struct Keyed {
    AgendaOrderKey key;
    const AgendaItem* item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(remaining.size());
  for (const AgendaItem* item : remaining) {
    keyed.push_back({agendaOrderKey(*item, keyed.size()), item});
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const Keyed& a, const Keyed& b) { return agendaOrder(a.key, b.key); });
  for (std::size_t i = 0; i < keyed.size(); ++i) remaining[i] = keyed[i].item;
  if (showCompleted) {
    std::copy_if(day.begin(), day.end(), std::back_inserter(remaining),
                 [](const AgendaItem* item) { return item->isDone; });
  }

  AgendaState state;
  state.overdue = copiesOf(overdue);
  state.remaining = copiesOf(remaining);
  for (const AgendaItem* item : day) {
    if (item->isDone) {
      ++state.completedCount;
    } else if (isDueBy(*item, now)) {
      ++state.overdueCount;
    }
  }
  state.totalCount = static_cast<std::int64_t>(day.size());
  return state;
}

std::vector<Date> agendaReloadDates(const OrvelWidgetSnapshot& snapshot, Date now,
                                    const std::optional<Uuid>& page, const Calendar& calendar) {
  // The next day's own first moment, also after a day whose midnight was skipped.
  const Date endOfToday = calendar.startOfNextDay(now).value_or(now + kSecondsPerDay);
  std::vector<Date> moments = {now, endOfToday};
  const auto collect = [&](std::optional<Date> moment) {
    if (moment && now < *moment && *moment < endOfToday) moments.push_back(*moment);
  };
  for (const AgendaItem* item : dayItems(snapshot, now, page, calendar)) {
    collect(item->scheduledAt);
    collect(itemEnd(*item));
    collect(lingerEnd(*item));
  }
  return ascendingUnique(std::move(moments));
}

}  // namespace orvel
