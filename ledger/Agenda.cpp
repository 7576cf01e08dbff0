#include "ledger/Agenda.h"

#include <algorithm>
#include <unordered_set>

#include "ledger/LedgerDay.h"
#include "ledger/MomentList.h"
#include "model/ItemRules.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

constexpr double kSecondsPerDay = 86400.0;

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

}  // namespace

std::vector<AgendaItem> agendaItems(const OrvelWidgetSnapshot& snapshot, Date day,
                                    const std::optional<Uuid>& page, const Calendar& calendar) {
  // The moments of a calendar day run from its start up to the next day's start; comparing
  // against the two is the same-day test without two calendar look-ups per item.
  const std::optional<Date> start = calendar.startOfDay(day);
  const std::optional<Date> end = start ? calendar.startOfNextDay(*start) : std::nullopt;
  const auto onDay = [&](Date moment) {
    if (start && end) return *start <= moment && moment < *end;
    return calendar.isSameDay(moment, day);
  };

  std::vector<AgendaItem> items;
  std::unordered_set<Uuid> seen;
  for (const AgendaItem& item : snapshot.agenda) {
    if (!onDay(item.scheduledAt) || !isOnPage(item, page)) continue;
    if (!seen.insert(item.id).second) continue;
    items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(), [](const AgendaItem& a, const AgendaItem& b) {
    return a.scheduledAt < b.scheduledAt;
  });
  return items;
}

AgendaState agendaDaySummary(const OrvelWidgetSnapshot& snapshot, Date now,
                             const std::optional<Uuid>& page, const Calendar& calendar,
                             bool showCompleted) {
  const std::vector<AgendaItem> day = agendaItems(snapshot, now, page, calendar);
  AgendaState state;
  std::vector<const AgendaItem*> remaining;
  for (const AgendaItem& item : day) {
    const bool listed = showCompleted ? !item.isDone : isOpenOrLingering(item, now);
    if (!listed) continue;
    // A to-do ticked in the widget after it ran out stays overdue while it lingers.
    if (isDueBy(item, item.widgetCompletedAt.value_or(now))) {
      state.overdue.push_back(item);
    } else {
      remaining.push_back(&item);
    }
  }
  // Equal starts keep their places, so the stable sort needs no positions of its own.
  std::stable_sort(
      remaining.begin(), remaining.end(),
      [](const AgendaItem* a, const AgendaItem* b) { return agendaOrder(0, *a, 0, *b); });
  for (const AgendaItem* item : remaining) state.remaining.push_back(*item);
  if (showCompleted) {
    for (const AgendaItem& item : day) {
      if (item.isDone) state.remaining.push_back(item);
    }
  }

  for (const AgendaItem& item : day) {
    if (item.isDone) {
      ++state.completedCount;
    } else if (isDueBy(item, now)) {
      ++state.overdueCount;
    }
  }
  state.totalCount = static_cast<std::int64_t>(day.size());
  return state;
}

bool agendaOrder(std::size_t positionA, const AgendaItem& a, std::size_t positionB,
                 const AgendaItem& b) {
  if (a.isAllDay != b.isAllDay) return a.isAllDay;
  if (a.scheduledAt == b.scheduledAt) return positionA < positionB;
  return a.scheduledAt < b.scheduledAt;
}

std::vector<Date> agendaReloadDates(const OrvelWidgetSnapshot& snapshot, Date now,
                                    const std::optional<Uuid>& page, const Calendar& calendar) {
  // The next day's own first moment, also after a day whose midnight was skipped.
  const Date endOfToday = calendar.startOfNextDay(now).value_or(now + kSecondsPerDay);
  std::vector<Date> moments = {now, endOfToday};
  const auto collect = [&](std::optional<Date> moment) {
    if (moment && now < *moment && *moment < endOfToday) moments.push_back(*moment);
  };
  for (const AgendaItem& item : agendaItems(snapshot, now, page, calendar)) {
    collect(item.scheduledAt);
    collect(itemEnd(item));
    collect(lingerEnd(item));
  }
  return ascendingUnique(std::move(moments));
}

}  // namespace orvel
