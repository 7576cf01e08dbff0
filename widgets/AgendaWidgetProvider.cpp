/*
 * Builds agenda entries from a configured intent and the shared snapshot. Both snapshot and
 * timeline go through entry, so a single preview and a scheduled moment are set up alike; the
 * placeholder ignores the intent. A timeline loads the snapshot once and lets all its entries
 * share it, each differing only in its date.
 */
#include "widgets/AgendaWidgetProvider.h"

#include "ledger/Agenda.h"
#include "widgets/ProviderSupport.h"
#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;
using platform::widgetkit::Timeline;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::TimelineReloadPolicy;

OrvelWidgetEntry AgendaWidgetProvider::entry(const Intent& intent, Date date,
                                             std::shared_ptr<const OrvelWidgetSnapshot> snapshot) {
  OrvelWidgetEntry out;
  out.date = date;
  out.snapshot = std::move(snapshot);
  // Without a chosen page, pageID keeps its default.
  if (intent.page) out.pageID = intent.page->id;
  out.showCompleted = intent.showCompleted;
  out.appearance = WidgetAppearance::fromConfiguration(intent);
  return out;
}

OrvelWidgetEntry AgendaWidgetProvider::placeholder(const TimelineContext&,
                                                   const Services& services) const {
  return placeholderEntry(services);
}

OrvelWidgetEntry AgendaWidgetProvider::snapshot(const Intent& intent, const TimelineContext&,
                                                const Services& services) const {
  const Date now = services.clock.now();
  return entry(intent, now, loadSharedSnapshot(services));
}

Timeline<OrvelWidgetEntry> AgendaWidgetProvider::timeline(const Intent& intent,
                                                          const TimelineContext&,
                                                          const Services& services) const {
  // The returned time serves as now for both the moments and the reload, so they cannot disagree.
  const Date now = fireDueTapReload(services);
  const auto snapshot = loadSharedSnapshot(services);
  const std::optional<platform::foundation::Uuid> page =
      intent.page ? std::optional(intent.page->id) : std::nullopt;
  // The page is passed on so that the moments are worked out for the same page the entries show.
  const auto moments = agendaReloadDates(*snapshot, now, page, services.calendar);
  // The lambda copies the shared pointer for each entry, not the snapshot. The reload date is
  // counted from now, not from the last entry.
  return Timeline<OrvelWidgetEntry>(
      entriesAt(moments, [&](Date moment) { return entry(intent, moment, snapshot); }),
      TimelineReloadPolicy::after(nextRefreshDate(now, services.calendar)));
}

}  // namespace orvel
