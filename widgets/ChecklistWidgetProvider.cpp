/*
 * Builds the checklist widget's entries from a configured intent and the shared snapshot. Snapshot
 * and timeline requests both go through `entry`, which sets the intent's choices beside a date and
 * the snapshot; the placeholder takes neither intent nor that path. A timeline loads the snapshot
 * once, works out from it the moments at which the list changes, and makes the entries for those
 * moments from that same snapshot.
 */
#include "widgets/ChecklistWidgetProvider.h"

#include "ledger/Checklists.h"
#include "widgets/ProviderSupport.h"
#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;
using platform::widgetkit::Timeline;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::TimelineReloadPolicy;

OrvelWidgetEntry ChecklistWidgetProvider::entry(
    const Intent& intent, Date date, std::shared_ptr<const OrvelWidgetSnapshot> snapshot) {
  OrvelWidgetEntry out;
  out.date = date;
  out.snapshot = std::move(snapshot);
  // Without a chosen page or checklist, the entry's identifier keeps its default value.
  if (intent.page) out.pageID = intent.page->id;
  if (intent.checklist) out.checklistID = intent.checklist->id;
  out.checklistTimeRange = intent.timeRange;
  out.showCompleted = intent.showCompleted;
  out.showSteps = intent.showSteps;
  out.appearance = WidgetAppearance::fromConfiguration(intent);
  return out;
}

OrvelWidgetEntry ChecklistWidgetProvider::placeholder(const TimelineContext&,
                                                      const Services& services) const {
  return placeholderEntry(services);
}

OrvelWidgetEntry ChecklistWidgetProvider::snapshot(const Intent& intent, const TimelineContext&,
                                                   const Services& services) const {
  const Date now = services.clock.now();
  return entry(intent, now, loadSharedSnapshot(services));
}

Timeline<OrvelWidgetEntry> ChecklistWidgetProvider::timeline(const Intent& intent,
                                                             const TimelineContext&,
                                                             const Services& services) const {
  // This one time feeds both the entry moments and the refresh date, so the two are worked out
  // from the same instant.
  const Date now = fireDueTapReload(services);
  const auto snapshot = loadSharedSnapshot(services);
  const std::optional<std::string> selection =
      intent.checklist ? std::optional(intent.checklist->id) : std::nullopt;
  const std::optional<platform::foundation::Uuid> page =
      intent.page ? std::optional(intent.page->id) : std::nullopt;
  // The moments follow the same checklist, page, range and completed setting that `entry` hands to
  // the view. A new setting that changes which to-dos are listed has to reach this call as well,
  // or entries would miss their changes.
  const std::vector<Date> moments = checklistReloadDates(
      *snapshot, selection, page, intent.timeRange, intent.showCompleted, now, services.calendar);

  return Timeline<OrvelWidgetEntry>(
      entriesAt(moments, [&](Date moment) { return entry(intent, moment, snapshot); }),
      TimelineReloadPolicy::after(nextRefreshDate(now, services.calendar)));
}

}  // namespace orvel
