/*
 * Turns a tap on a to-do's check box into a completion request written through the app group.
 * `perform` parses the identifier, reads the snapshot and the clock once, and asks the two lookup
 * functions which occurrence is meant and when it is scheduled. The order matters: the checks come
 * before the write and the widget reload after it, so a failed write marks no widget.
 */
#include "intents/ToggleWidgetTaskIntent.h"

#include "intents/ParameterIdentifier.h"
#include "intents/TapReload.h"
#include "intents/WidgetKinds.h"
#include "model/inbox/Inbox.h"
#include "model/store/SnapshotStore.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;

// The first item with `id` across every checklist, in order; a missing list counts as empty.
const OrvelWidgetSnapshot::ChecklistItem* firstChecklistsItem(const OrvelWidgetSnapshot& snapshot,
                                                              const Uuid& id) {
  if (!snapshot.checklists) return nullptr;
  for (const auto& list : *snapshot.checklists) {
    for (const auto& item : list.items) {
      if (item.id == id) return &item;
    }
  }
  return nullptr;
}

template <class Item>
const Item* firstWithID(const std::vector<Item>& items, const Uuid& id) {
  for (const Item& item : items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// Calendar midnight of `date`; the moment itself when the calendar cannot place it.
Date dayStart(const Calendar& calendar, Date date) {
  return calendar.startOfDay(date).value_or(date);
}

}  // namespace

ToggleWidgetTaskIntent::ToggleWidgetTaskIntent(const Uuid& taskID, bool isDone)
    : taskID(taskID.uuidString()), isDone(isDone) {}

std::optional<OrvelWidgetSnapshot::RecurringOccurrence> taskOccurrence(
    const OrvelWidgetSnapshot& snapshot, const Uuid& id) {
  // An agenda match without an occurrence does not end the search, since a checklist item with the
  // same `id` may still carry one.
  if (const auto* item = firstWithID(snapshot.agenda, id); item && item->occurrence) {
    return item->occurrence;
  }
  // Here the first match is final, even when it has no occurrence.
  if (const auto* item = firstChecklistsItem(snapshot, id)) return item->occurrence;
  return std::nullopt;
}

std::optional<Date> taskScheduledAt(const OrvelWidgetSnapshot& snapshot, const Uuid& id) {
  if (const auto* item = firstWithID(snapshot.agenda, id)) return item->scheduledAt;
  // A checklist item without a moment falls through to the single `checklist`.
  if (const auto* item = firstChecklistsItem(snapshot, id); item && item->scheduledAt) {
    return item->scheduledAt;
  }
  if (const auto* item = firstWithID(snapshot.checklist, id)) return item->scheduledAt;
  return std::nullopt;
}

platform::appintents::IntentResult ToggleWidgetTaskIntent::perform(const Services& services) const {
  const std::optional<Uuid> id = parsedIdentifier(taskID);
  // This asks only whether `isDone` is set: a set value of false passes and is written too.
  if (!id || !isDone) return platform::appintents::emptyResult();

  const OrvelWidgetSnapshot snapshot = loadSnapshot(services);
  const auto occurrence = taskOccurrence(snapshot, *id);
  const Date now = services.clock.now();
  // A to-do without an occurrence skips this check, however late it is scheduled. Comparing day
  // starts ignores the time of day: at 09:00 an occurrence at 18:00 today passes, one at 00:30
  // tomorrow stops.
  if (occurrence) {
    // An occurrence of a repeating to-do on a later day is not ticked ahead of its day.
    if (const auto scheduledAt = taskScheduledAt(snapshot, *id);
        scheduledAt &&
        dayStart(services.calendar, *scheduledAt) > dayStart(services.calendar, now)) {
      return platform::appintents::emptyResult();
    }
  }

  if (auto written = writeTaskCompletion(services.appGroup, *id, *isDone, now, occurrence);
      !written) {
    return written;
  }
  markTapReloadAndNotify({std::string(kChecklistWidgetKind), std::string(kAgendaWidgetKind),
                          std::string(kTimelineWidgetKind)},
                         services);
  return platform::appintents::emptyResult();
}

}  // namespace orvel
