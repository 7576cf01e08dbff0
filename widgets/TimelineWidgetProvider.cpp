/*
 * Lays out the moments at which the ledger timeline is redrawn and decides for each whether a
 * picked day still applies. `timeline` settles the current moment and the refresh date first, then
 * loads the snapshot and the stored pick, and from these derives the list of moments. Each moment
 * passes through `entry`, which `snapshot` also uses, so both fill in the configuration the same
 * way. `selectionEnd` sets the limit up to which a pick is shown.
 */
#include "widgets/TimelineWidgetProvider.h"

#include "ledger/AscendingUnique.h"
#include "ledger/LedgerDay.h"
#include "ledger/TimelineReloadDates.h"
#include "widgets/ProviderSupport.h"
#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;
using platform::widgetkit::Timeline;
using platform::widgetkit::TimelineContext;
using platform::widgetkit::TimelineReloadPolicy;
using platform::widgetkit::WidgetFamily;

std::int64_t timelineSpanHours(WidgetTimelineSpan span) {
  switch (span) {
    case WidgetTimelineSpan::four:
      return 4;
    case WidgetTimelineSpan::six:
      return 6;
    case WidgetTimelineSpan::eight:
      return 8;
    case WidgetTimelineSpan::twelve:
      return 12;
  }
  // Reached only by a value outside the four cases, which then counts as eight hours.
  return 8;
}

OrvelWidgetEntry TimelineWidgetProvider::entry(const Intent& intent, Date date,
                                               std::shared_ptr<const OrvelWidgetSnapshot> snapshot,
                                               std::optional<Date> selectedDay) {
  OrvelWidgetEntry out;
  out.date = date;
  out.snapshot = std::move(snapshot);
  if (intent.page) out.pageID = intent.page->id;
  out.timelineHours = timelineSpanHours(intent.span);
  out.timelineShowsList = intent.largeContent == WidgetTimelineLargeContent::list;
  out.timelineSelectedDay = selectedDay;
  out.appearance = WidgetAppearance::fromConfiguration(intent);
  return out;
}

Date TimelineWidgetProvider::selectionEnd(const TimelineDaySelection::Value& selection,
                                          const OrvelWidgetSnapshot& snapshot,
                                          const platform::foundation::Calendar& calendar) {
  // A snapshot without a start hour has its ledger days start at hour 0. A pick made five minutes
  // before the day's end lasts those five minutes; one made an hour before lasts the full ten.
  const Date dayEnd =
      ledgerDayEnd(selection.selectedAt, snapshot.ledgerDayStartHour.value_or(0), calendar);
  const Date fresh = selection.selectedAt + kSelectionSeconds;
  return dayEnd < fresh ? dayEnd : fresh;
}

OrvelWidgetEntry TimelineWidgetProvider::placeholder(const TimelineContext&,
                                                     const Services& services) const {
  return placeholderEntry(services);
}

OrvelWidgetEntry TimelineWidgetProvider::snapshot(const Intent& intent, const TimelineContext&,
                                                  const Services& services) const {
  const Date now = services.clock.now();
  return entry(intent, now, loadSharedSnapshot(services), std::nullopt);
}

Timeline<OrvelWidgetEntry> TimelineWidgetProvider::timeline(const Intent& intent,
                                                            const TimelineContext& context,
                                                            const Services& services) const {
  // Comes before the snapshot and the pick are loaded, and the moment it returns is the `now` of
  // every later step.
  const Date now = fireDueTapReload(services);
  const Date refresh = nextRefreshDate(now, services.calendar);
  const auto snapshot = loadSharedSnapshot(services);
  const std::optional<platform::foundation::Uuid> page =
      intent.page ? std::optional(intent.page->id) : std::nullopt;
  const auto selection = TimelineDaySelection::timelineSelection(page, services.appGroup);
  const std::optional<Date> end =
      selection ? std::optional(selectionEnd(*selection, *snapshot, services.calendar))
                : std::nullopt;

  const bool large = context.family == WidgetFamily::systemLarge;
  auto moments = timelineReloadDates(*snapshot, now, large ? std::optional(refresh) : std::nullopt,
                                     large ? std::nullopt : std::optional(refresh), large ? 10 : 5,
                                     services.calendar);
  // An end at or before `now` needs no redraw, as the first entry already ignores the pick. For
  // the large family an end at or after the refresh is left out too; other families keep it.
  if (end && *end > now && (!large || *end < refresh)) {
    moments.push_back(*end);
    // The end was appended last, so order must be restored before the cut below; otherwise a full
    // list would lose this moment instead of its latest one.
    moments = ascendingUnique(std::move(moments));
  }
  // The size test matters because `resize` would otherwise pad a short list with default dates.
  if (large && moments.size() > kLargeEntryLimit) moments.resize(kLargeEntryLimit);

  return Timeline<OrvelWidgetEntry>(
      entriesAt(moments,
                [&](Date moment) {
                  // The comparison is strict: with the end at 600, the entry at 599 shows the
                  // picked day and the one at 600 no longer does.
                  const bool picked = end && moment < *end;
                  return entry(intent, moment, snapshot,
                               picked ? std::optional(selection->day) : std::nullopt);
                }),
      TimelineReloadPolicy::after(refresh));
}

}  // namespace orvel
