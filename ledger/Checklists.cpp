/*
 * Turns a checklist configuration into the to-dos to show and the moments at which to show them
 * anew. The configuration is first tested for meaning all checklists of a page, then for naming
 * one checklist, and only a configuration with neither selection nor page reaches the snapshot's
 * own list. The time range filters that result, and the reload moments are built from the same
 * filtered to-dos, so a row that is not listed causes no reload. The snapshot is only read;
 * callers get copies.
 */
#include "ledger/Checklists.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "ledger/AscendingUnique.h"
#include "ledger/LedgerDay.h"
#include "model/AllPagesID.h"
#include "model/ItemRules.h"

namespace orvel {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using Checklist = OrvelWidgetSnapshot::Checklist;
using ChecklistItem = OrvelWidgetSnapshot::ChecklistItem;

namespace {

// Returns a reference to avoid copying the lists; the static empty vector gives absent checklists
// something that outlives the call. The result is otherwise valid only as long as the snapshot.
const std::vector<Checklist>& checklistsOf(const OrvelWidgetSnapshot& snapshot) {
  static const std::vector<Checklist> kNone;
  return snapshot.checklists ? *snapshot.checklists : kNone;
}

// The items of the page's checklists in order, each id once; every checklist for the all-pages
// identifier.
std::vector<ChecklistItem> itemsOfPage(const OrvelWidgetSnapshot& snapshot, const Uuid& page) {
  std::vector<ChecklistItem> out;
  // One set spans all the checklists, so a to-do found in two of them keeps its place in the
  // earlier one.
  std::unordered_set<Uuid> seen;
  for (const auto& checklist : checklistsOf(snapshot)) {
    if (page != allPagesID() && checklist.pageID != page) continue;
    for (const auto& item : checklist.items) {
      if (seen.insert(item.id).second) out.push_back(item);
    }
  }
  return out;
}

std::vector<ChecklistItem> candidates(const OrvelWidgetSnapshot& snapshot,
                                      const std::optional<std::string>& selection,
                                      const std::optional<Uuid>& page) {
  if (const auto allPage = allChecklistsPageID(selection, page)) {
    return itemsOfPage(snapshot, *allPage);
  }
  if (auto checklist = selectedChecklist(snapshot, selection, page)) {
    // The optional holds this function's own copy of the checklist, so moving its items out leaves
    // the snapshot intact.
    return std::move(checklist->items);
  }
  // A selection or page that matches nothing yields an empty list instead of unrelated to-dos from
  // the snapshot's general list.
  if (selection || page) return {};
  return snapshot.checklist;
}

}  // namespace

std::optional<Uuid> allChecklistsPageID(const std::optional<std::string>& selection,
                                        const std::optional<Uuid>& page) {
  if (!selection) {
    // An absent page compares unequal to the identifier, so no separate check is needed.
    if (page == allPagesID()) return page;
    return std::nullopt;
  }
  const auto selected = snapshot::allChecklistsSelectionPageID(std::string_view(*selection));
  if (!selected) return std::nullopt;
  // The configured page wins: an all-checklists selection made on page A with page B configured
  // shows B's checklists.
  return page ? page : selected;
}

std::optional<Checklist> selectedChecklist(const OrvelWidgetSnapshot& snapshot,
                                           const std::optional<std::string>& selection,
                                           const std::optional<Uuid>& page) {
  if (allChecklistsPageID(selection, page)) return std::nullopt;
  const auto& checklists = checklistsOf(snapshot);
  if (selection) {
    const auto named = std::find_if(checklists.begin(), checklists.end(),
                                    [&](const Checklist& c) { return c.id() == *selection; });
    // A checklist on page A selected while page B is configured is passed over, and the search
    // below takes B's first checklist.
    if (named != checklists.end() && (!page || *page == allPagesID() || named->pageID == *page)) {
      return *named;
    }
  }
  if (!page) return std::nullopt;
  const auto first = std::find_if(checklists.begin(), checklists.end(),
                                  [&](const Checklist& c) { return c.pageID == *page; });
  if (first == checklists.end()) return std::nullopt;
  return *first;
}

std::vector<ChecklistItem> checklistItems(const OrvelWidgetSnapshot& snapshot,
                                          const std::optional<std::string>& selection,
                                          const std::optional<Uuid>& page,
                                          WidgetChecklistTimeRange range, Date now,
                                          const Calendar& calendar) {
  std::vector<ChecklistItem> items = candidates(snapshot, selection, page);
  if (items.empty()) return items;
  switch (range) {
    case WidgetChecklistTimeRange::all:
      break;
    case WidgetChecklistTimeRange::today: {
      // The hour goes in unclamped because `ledgerDisplayDay` clamps it just as `ledgerDay` does,
      // which keeps both days comparable. With a start hour of 4 and now at 02:00 on the 6th,
      // today is the 5th, and a timed to-do at 03:00 on the 6th also falls on the 5th and stays. A
      // to-do without a start has no display day and is dropped.
      const std::int64_t startHour = snapshot.ledgerDayStartHour.value_or(0);
      const Date today = ledgerDay(snapshot, now, calendar);
      std::erase_if(items, [&](const ChecklistItem& item) {
        const auto shown = ledgerDisplayDay(item.scheduledAt, item.scheduledEndAt,
                                            item.isAllDay.value_or(true), now, startHour, calendar);
        return !shown || !calendar.isSameDay(*shown, today);
      });
      break;
    }
    case WidgetChecklistTimeRange::planned:
      std::erase_if(items, [](const ChecklistItem& item) { return !item.scheduledAt; });
      break;
  }
  return items;
}

std::vector<Date> checklistItemReloadDates(const ChecklistItem& item, bool showsCompleted) {
  std::vector<Date> out;
  // An absent `isAllDay` is not equal to false, so such a to-do gets no end moment, in line with
  // the `value_or(true)` of the range filter.
  if (!item.isDone && item.isAllDay == false) {
    if (const auto end = item.scheduledEndAt ? item.scheduledEndAt : item.scheduledAt) {
      out.push_back(*end);
    }
  }
  // Linger ends matter only while done rows are hidden; when they are shown, nothing disappears
  // after a tick.
  if (showsCompleted) return out;
  if (const auto linger = lingerEnd(item)) out.push_back(*linger);
  if (item.steps) {
    for (const auto& step : *item.steps) {
      if (step.isDone && step.widgetCompletedAt) {
        out.push_back(*step.widgetCompletedAt + kLingerSeconds);
      }
    }
  }
  return out;
}

std::vector<Date> checklistReloadDates(const OrvelWidgetSnapshot& snapshot,
                                       const std::optional<std::string>& selection,
                                       const std::optional<Uuid>& page,
                                       WidgetChecklistTimeRange range, bool showsCompleted,
                                       Date now, const Calendar& calendar) {
  const Date ledgerEnd = ledgerDayEnd(now, snapshot.ledgerDayStartHour.value_or(0), calendar);
  std::vector<Date> moments{now};
  // When the calendar cannot give the next midnight, the ledger end stands alone.
  const std::optional<Date> today = calendar.startOfDay(now);
  const std::optional<Date> midnight = today ? calendar.addingDays(*today, 1) : std::nullopt;
  // With a start hour of 4, at 22:00 on the 5th this adds midnight and the next line adds 04:00 on
  // the 6th. At 02:00 on the 6th the next midnight lies past the 04:00 end, so the end is added
  // twice and `ascendingUnique` drops the repeat.
  moments.push_back(midnight && *midnight < ledgerEnd ? *midnight : ledgerEnd);
  moments.push_back(ledgerEnd);
  for (const ChecklistItem& item :
       checklistItems(snapshot, selection, page, range, now, calendar)) {
    for (const Date moment : checklistItemReloadDates(item, showsCompleted)) {
      // Both bounds are strict because now and the ledger end are already in the list.
      if (moment > now && moment < ledgerEnd) moments.push_back(moment);
    }
  }
  return ascendingUnique(std::move(moments));
}

}  // namespace orvel
