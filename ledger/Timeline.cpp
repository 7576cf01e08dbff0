/*
 * Chooses the strip's window, places short timed items in its lanes and finds the to-dos still to
 * come. Layout and the search for the next item share one list of pointers into the snapshot,
 * without repeated IDs and sorted by start, and both depend on that order. A caller gets a window
 * from `timelineWindow` and can hand it to `timelineLayout` and `nextItemAfterWindow`. The coming
 * to-dos are gathered separately, straight from the agenda, with one entry per series. Results are
 * returned as copies.
 */
#include "ledger/Timeline.h"

#include <algorithm>

#include "ledger/ItemsByStart.h"
#include "ledger/LedgerDay.h"
#include "model/ItemRules.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::CalendarUnit;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::foundation::Uuid;
using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

constexpr double kSecondsPerHour = 3600.0;
constexpr std::int64_t kMorningHour = 9;

// A timed item shorter than a day: the kind that stands in the strip.
bool isShortTimed(const AgendaItem& item, const Calendar& calendar) {
  return !item.isAllDay && !timedLastsDayOrMore(item, calendar);
}

// The first moment of the selected day's ledger day and the first of the next one.
std::pair<Date, Date> selectedDayRange(const OrvelWidgetSnapshot& snapshot, Date day,
                                       const Calendar& calendar) {
  if (const auto timed = ledgerDayBounds(snapshot, day, calendar).timed) {
    return {timed->lower, timed->upper};
  }
  // An empty range makes `timelineWindow` start at `day` itself, since its lower bound then
  // decides.
  return {day, day};
}

// The items of `timedItems`, as pointers into the snapshot.
std::vector<const AgendaItem*> timedItemsOf(const OrvelWidgetSnapshot& snapshot,
                                            const std::optional<Uuid>& page,
                                            const Calendar& calendar) {
  // The pointers hold only while `snapshot.agenda` is unchanged; working with them avoids copying
  // items that are later dropped.
  std::vector<const AgendaItem*> items;
  std::unordered_set<Uuid> seen;
  for (const AgendaItem& item : snapshot.agenda) {
    // All-day and long items leave before the ID is recorded, so they do not block a short item
    // with the same ID.
    if (!isShortTimed(item, calendar)) continue;
    // Seen before the page test: an id whose first item is on another page stays out.
    if (!seen.insert(item.id).second) continue;
    if (isOnPage(item, page)) items.push_back(&item);
  }
  sortByStart(items);
  return items;
}

}  // namespace

Date hourStart(Date moment, const Calendar& calendar) {
  if (const auto hour = calendar.dateInterval(CalendarUnit::hour, moment)) return hour->start;
  return moment;
}

DateInterval timelineWindow(const OrvelWidgetSnapshot& snapshot, std::int64_t hours, Date now,
                            std::optional<Date> selectedDay, const std::optional<Uuid>& page,
                            const Calendar& calendar) {
  // A negative `hours` gives a window of zero length. The length is elapsed time, 3600 seconds an
  // hour.
  const double length = static_cast<double>(std::max<std::int64_t>(hours, 0)) * kSecondsPerHour;
  if (!selectedDay) {
    // At 14:35 the hour starts at 14:00 and the window at 13:00. If the calendar cannot step back,
    // the window starts at `now`.
    const Date start = calendar.addingHours(hourStart(now, calendar), -1).value_or(now);
    return {start, length};
  }

  const Date day = *selectedDay;
  const std::int64_t startHour = snapshot.ledgerDayStartHour.value_or(0);
  const auto [dayStart, dayEnd] = selectedDayRange(snapshot, day, calendar);
  const std::vector<AgendaItem> items = ledgerDayItems(snapshot, day, page, calendar);
  // The day's items come with those lasting a day or more in front, so the first entry may not be
  // one that stands in the strip.
  const auto first = std::find_if(items.begin(), items.end(), [&](const AgendaItem& item) {
    return isShortTimed(item, calendar);
  });
  const Date preferred =
      first != items.end()
          ? hourStart(first->scheduledAt, calendar)
          : calendar.addingHours(day, std::max(kMorningHour, startHour)).value_or(dayStart);
  // The inner `min` pulls the window back from the day's end: for a day ending at 24:00, 6 hours
  // and an item at 21:20, 21:00 becomes 18:00. The outer `max` comes last so that the day's start
  // wins when the window is longer than the day or the item began before it.
  return {std::max(dayStart, std::min(preferred, dayEnd - length)), length};
}

std::vector<AgendaItem> timedItems(const OrvelWidgetSnapshot& snapshot,
                                   const std::optional<Uuid>& page, const Calendar& calendar) {
  return copiesOf(timedItemsOf(snapshot, page, calendar));
}

TimelineLayout timelineLayout(const OrvelWidgetSnapshot& snapshot, const DateInterval& window,
                              const std::optional<Uuid>& page, std::int64_t laneLimit,
                              const TimelineExtent& extent, const Calendar& calendar) {
  const Date windowStart = window.start;
  const Date windowEnd = window.end();
  TimelineLayout layout;
  // Entry i is the moment at which lane i becomes free; the list grows as lanes are opened.
  std::vector<Date> busyUntil;
  for (const AgendaItem* candidate : timedItemsOf(snapshot, page, calendar)) {
    const AgendaItem& item = *candidate;
    const std::optional<Date> end = itemEnd(item);
    // For a window from 13:00 to 19:00, an item from 12:00 to 13:00 is out and one from 12:00 to
    // 13:30 is in. An item without an end is in at 13:00 and out at 19:00.
    const bool visible = end ? item.scheduledAt<windowEnd&& * end> windowStart
                             : windowStart <= item.scheduledAt && item.scheduledAt < windowEnd;
    if (!visible) continue;
    const Date visibleStart = std::max(windowStart, item.scheduledAt);
    const Date visibleEnd = std::min(end.value_or(item.scheduledAt), windowEnd);
    // With an extent of 1800 seconds, a ten-minute item at 14:00 holds its lane until 14:30, while
    // a two-hour item holds it until 16:00.
    const Date busy = std::max(visibleStart + extent(item), visibleEnd);

    // Items arrive by start, so comparing each lane's last busy moment is enough to find room.
    // With `<=` an item may follow directly on the one before it.
    const auto freeLane = std::find_if(busyUntil.begin(), busyUntil.end(),
                                       [&](Date until) { return until <= visibleStart; });
    std::int64_t lane = 0;
    if (freeLane != busyUntil.end()) {
      *freeLane = busy;
      lane = freeLane - busyUntil.begin();
    } else if (static_cast<std::int64_t>(busyUntil.size()) < laneLimit) {
      lane = static_cast<std::int64_t>(busyUntil.size());
      busyUntil.push_back(busy);
    } else {
      // A hidden item takes no lane, so a later item can still be placed once one is free. A limit
      // of 0 or less hides all visible items.
      ++layout.hiddenCount;
      continue;
    }
    layout.bars.push_back({item, visibleStart, visibleEnd, lane});
  }
  return layout;
}

std::optional<AgendaItem> nextItemAfterWindow(const OrvelWidgetSnapshot& snapshot,
                                              const DateInterval& window,
                                              const std::optional<Uuid>& page,
                                              const Calendar& calendar) {
  const Date windowEnd = window.end();
  for (const AgendaItem* item : timedItemsOf(snapshot, page, calendar)) {
    // `>=` matches the layout's `<` test: an item that starts exactly at the window's end is not
    // drawn and can be found here.
    if (!item->isDone && item->scheduledAt >= windowEnd) return *item;
  }
  return std::nullopt;
}

bool isMoment(const AgendaItem& item) { return !itemEnd(item); }

std::vector<AgendaItem> upcomingItems(const OrvelWidgetSnapshot& snapshot, Date now,
                                      const std::optional<Uuid>& page, std::int64_t limit,
                                      const Calendar& calendar) {
  // Must come before the cast to an unsigned size below, where a negative limit would become a
  // huge one.
  if (limit < 1) return {};
  std::vector<const AgendaItem*> items;
  std::unordered_set<Uuid> seenSeries;
  for (const AgendaItem& item : snapshot.agenda) {
    // The agenda is read in stored order, so a series goes to its first stored candidate, not to
    // its earliest one. Sorting and the limit come afterwards.
    if (isUpcoming(item, now, seenSeries, page, calendar)) items.push_back(&item);
  }
  sortByStart(items);
  return copiesOf(items, static_cast<std::size_t>(limit));
}

bool isUpcoming(const AgendaItem& item, Date now, std::unordered_set<Uuid>& seenSeries,
                const std::optional<Uuid>& page, const Calendar& calendar) {
  // An item rejected here has not claimed its series, so a later occurrence can still stand for
  // it.
  if (lastsDayOrMore(item, calendar) || !isOpenOrLingering(item, now)) return false;
  // The series is claimed before the page and end tests.
  const Uuid& series = item.occurrence ? item.occurrence->seriesID : item.id;
  if (!seenSeries.insert(series).second) return false;
  if (!isOnPage(item, page)) return false;
  // An item without an end is judged by its start, and one that ends exactly at the compared
  // moment is out. Where a completion time is set it replaces `now`: an item ending at 10:30 and
  // completed at 10:00 passes this test even at 10:31.
  return itemEnd(item).value_or(item.scheduledAt) > item.widgetCompletedAt.value_or(now);
}

}  // namespace orvel
