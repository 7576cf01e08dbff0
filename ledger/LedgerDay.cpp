#include "ledger/LedgerDay.h"

#include <algorithm>
#include <unordered_set>

#include "model/AllPagesID.h"
#include "model/ItemRules.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::CalendarUnit;
using platform::foundation::Date;
using platform::foundation::kSecondsPerDay;
using platform::foundation::Uuid;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

constexpr std::int64_t kLatestClampedHour = 8;

std::int64_t clampedHour(std::int64_t hour) {
  return std::clamp<std::int64_t>(hour, 0, kLatestClampedHour);
}

Date startOfDayOr(const Calendar& calendar, Date moment) {
  return calendar.startOfDay(moment).value_or(moment);
}

// The start of the calendar day after `day`; a plain 24 hours only where the calendar has no
// such day.
Date nextDayStart(const Calendar& calendar, Date day) {
  return calendar.startOfNextDay(day).value_or(day + kSecondsPerDay);
}

// `hour`:00 on the day of `day`: the next existing time when a clock change skips it, the first
// when it repeats; the day itself when the calendar finds no such moment.
Date boundary(const Calendar& calendar, Date day, std::int64_t hour) {
  return calendar.settingHour(hour, day).value_or(day);
}

// The calendar day to which `moment` belongs when days start at `hour` (0 to 8).
Date ledgerDayAt(const Calendar& calendar, Date moment, std::int64_t hour) {
  const Date day = startOfDayOr(calendar, moment);
  if (hour == 0 || moment >= boundary(calendar, day, hour)) return day;
  const std::optional<Date> previous = calendar.addingDays(day, -1);
  if (!previous) return day;
  return startOfDayOr(calendar, *previous);
}

// A point item (all-day, or without a length) lies in the range; one with a length overlaps it.
bool fallsIn(const AgendaItem& item, const LedgerDayBounds::Range& range) {
  const std::optional<Date> end = itemEnd(item);
  if (!end) return range.contains(item.scheduledAt);
  return (item.scheduledAt < range.upper) && (*end > range.lower);
}

}  // namespace

Date ledgerDay(const OrvelWidgetSnapshot& snapshot, Date moment, const Calendar& calendar) {
  return ledgerDayAt(calendar, moment, clampedHour(snapshot.ledgerDayStartHour.value_or(0)));
}

Date ledgerDayEnd(Date moment, std::int64_t startHour, const Calendar& calendar) {
  const std::int64_t hour = clampedHour(startHour);
  const Date next = nextDayStart(calendar, ledgerDayAt(calendar, moment, hour));
  return hour == 0 ? next : boundary(calendar, next, hour);
}

Date ledgerWeekStart(const OrvelWidgetSnapshot& snapshot, Date date, const Calendar& calendar) {
  const Calendar weeks = snapshot.ledgerFirstWeekday
                             ? calendar.withFirstWeekday(*snapshot.ledgerFirstWeekday)
                             : calendar;
  if (const auto week = weeks.dateInterval(CalendarUnit::weekOfYear, date)) return week->start;
  return startOfDayOr(calendar, date);
}

std::optional<Date> ledgerDisplayDay(std::optional<Date> start, std::optional<Date> end,
                                     bool isAllDay, Date reference, std::int64_t startHour,
                                     const Calendar& calendar) {
  if (!start) return std::nullopt;
  const std::int64_t hour = clampedHour(startHour);
  const std::int64_t itemHour = isAllDay ? 0 : hour;
  const Date referenceDay = ledgerDayAt(calendar, reference, hour);
  const Date startDay = ledgerDayAt(calendar, *start, itemHour);

  // A timed to-do that ends exactly on a boundary does not reach into the next day.
  Date last = std::max(end.value_or(*start), *start);
  if (end && *end > *start && !isAllDay) last = std::max(last - 1.0, *start);
  const Date lastDay = std::max(ledgerDayAt(calendar, last, itemHour), startDay);
  return std::min(lastDay, std::max(referenceDay, startDay));
}

std::optional<LedgerDayBounds::Range> shiftedDayRange(std::int64_t hours, const Calendar& calendar,
                                                      Date day) {
  const std::optional<Date> next = calendar.startOfNextDay(day);
  if (!next) return std::nullopt;
  if (hours == 0) return LedgerDayBounds::Range{day, *next};
  // The same boundaries as the ledger day of a moment, so consecutive days meet on days when
  // the clocks change.
  if (hours >= 1 && hours <= 23) {
    return LedgerDayBounds::Range{boundary(calendar, day, hours), boundary(calendar, *next, hours)};
  }
  const std::optional<Date> lower = calendar.addingHours(day, hours);
  const std::optional<Date> upper = calendar.addingHours(*next, hours);
  if (!lower || !upper) return std::nullopt;
  return LedgerDayBounds::Range{*lower, *upper};
}

LedgerDayBounds ledgerDayBounds(const OrvelWidgetSnapshot& snapshot, Date day,
                                const Calendar& calendar) {
  const std::optional<Date> start = calendar.startOfDay(day);
  if (!start) return {};
  LedgerDayBounds bounds;
  bounds.allDay = shiftedDayRange(0, calendar, *start);
  const std::int64_t hour = snapshot.ledgerDayStartHour.value_or(0);
  bounds.timed = hour == 0 ? bounds.allDay : shiftedDayRange(hour, calendar, *start);
  return bounds;
}

std::vector<AgendaItem> ledgerDayItems(const OrvelWidgetSnapshot& snapshot, Date day,
                                       const std::optional<Uuid>& page, const Calendar& calendar) {
  const LedgerDayBounds bounds = ledgerDayBounds(snapshot, day, calendar);
  // Each item with its day test worked out once, not at every comparison of the sort.
  struct Entry {
    const AgendaItem* item;
    bool lastsDay;
  };
  std::vector<Entry> entries;
  std::unordered_set<Uuid> seen;
  for (const AgendaItem& item : snapshot.agenda) {
    const std::optional<LedgerDayBounds::Range>& range =
        item.isAllDay ? bounds.allDay : bounds.timed;
    if (!range || !fallsIn(item, *range) || !isOnPage(item, page)) continue;
    if (!seen.insert(item.id).second) continue;
    entries.push_back({&item, lastsDayOrMore(item, calendar)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.lastsDay != b.lastsDay) return a.lastsDay;
    return a.item->scheduledAt < b.item->scheduledAt;
  });
  std::vector<AgendaItem> items;
  items.reserve(entries.size());
  for (const Entry& entry : entries) items.push_back(*entry.item);
  return items;
}

bool timelineOrder(const AgendaItem& a, const AgendaItem& b, const Calendar& calendar) {
  const bool aLastsDay = lastsDayOrMore(a, calendar);
  const bool bLastsDay = lastsDayOrMore(b, calendar);
  if (aLastsDay != bLastsDay) return aLastsDay;
  return a.scheduledAt < b.scheduledAt;
}

bool isOnPage(const AgendaItem& item, const std::optional<Uuid>& page) {
  if (!page || *page == allPagesID() || !item.pageIDs) return true;
  return std::find(item.pageIDs->begin(), item.pageIDs->end(), *page) != item.pageIDs->end();
}

}  // namespace orvel
