#include "widgets/ChecklistWidgetProvider.h"

#include "ledger/Checklists.h"
#include "ledger/LedgerDay.h"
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
  return placeholderEntry(services.appGroup, services.clock);
}

OrvelWidgetEntry ChecklistWidgetProvider::snapshot(const Intent& intent, const TimelineContext&,
                                                   const Services& services) const {
  const Date now = services.clock.now();
  return entry(intent, now, loadSharedSnapshot(services));
}

Timeline<OrvelWidgetEntry> ChecklistWidgetProvider::timeline(const Intent& intent,
                                                             const TimelineContext&,
                                                             const Services& services) const {
  const Date now = fireDueTapReload(services);
  const auto snapshot = loadSharedSnapshot(services);
  const auto& calendar = services.calendar;
  const std::optional<std::string> selection =
      intent.checklist ? std::optional(intent.checklist->id) : std::nullopt;
  const std::optional<platform::foundation::Uuid> page =
      intent.page ? std::optional(intent.page->id) : std::nullopt;

  const Date ledgerEnd = ledgerDayEnd(now, snapshot->ledgerDayStartHour.value_or(0), calendar);
  std::vector<Date> moments{now};
  // When the calendar cannot give the next midnight, the ledger end stands alone.
  const std::optional<Date> today = calendar.startOfDay(now);
  const std::optional<Date> midnight = today ? calendar.addingDays(*today, 1) : std::nullopt;
  moments.push_back(midnight && *midnight < ledgerEnd ? *midnight : ledgerEnd);
  moments.push_back(ledgerEnd);
  for (const auto& item :
       checklistItems(*snapshot, selection, page, intent.timeRange, now, calendar)) {
    for (const Date moment : checklistItemReloadDates(item, intent.showCompleted)) {
      if (moment > now && moment < ledgerEnd) moments.push_back(moment);
    }
  }
  sortUnique(moments);

  return Timeline<OrvelWidgetEntry>(
      entriesAt(moments, [&](Date moment) { return entry(intent, moment, snapshot); }),
      TimelineReloadPolicy::after(nextRefreshDate(now, calendar)));
}

}  // namespace orvel
