/*
 * Two intents reach one helper that stores or clears a page's day and then reloads the timeline
 * widget. One carries the day and the page key as separate parameters, the other packs both into a
 * single text that has to be parsed back before use. Saving comes before the reload so that the
 * reloaded widget can find the new choice.
 */
#include "intents/ShowTimelineDayIntents.h"

#include "intents/TimelineDaySelection.h"
#include "intents/WidgetKinds.h"

namespace orvel {

using platform::appintents::emptyResult;
using platform::appintents::IntentResult;
using platform::foundation::Date;
using platform::foundation::Uuid;

namespace {

IntentResult showDay(const std::optional<Date>& day, std::string_view key,
                     const Services& services) {
  noteFailedWrite(services, "the timeline's day choice",
                  TimelineDaySelection::saveTimelineSelection(day, key, services.clock.now(),
                                                              services.appGroup));
  services.widgetCenter.reloadTimelines(kTimelineWidgetKind);
  return emptyResult();
}

}  // namespace

ShowTimelineDayIntent::ShowTimelineDayIntent(const std::optional<Date>& day,
                                             const std::optional<Uuid>& page)
    : day(day), pageKey(TimelineDaySelection::pageKey(page)) {}

IntentResult ShowTimelineDayIntent::perform(const Services& services) const {
  // Only a missing key stops the tap; a missing day goes on, because it clears the selection.
  if (!pageKey) return emptyResult();
  return showDay(day, *pageKey, services);
}

ShowTimelineCalendarDayIntent::ShowTimelineCalendarDayIntent(const std::optional<Date>& day,
                                                             const std::optional<Uuid>& page)
    : target(TimelineDaySelection::appendingDayStamp(TimelineDaySelection::pageKey(page), day)) {}

IntentResult ShowTimelineCalendarDayIntent::perform(const Services& services) const {
  if (!target) return emptyResult();
  // "all|762480000.0" gives the key "all" and a day; plain "all" gives no day and so clears the
  // choice.
  const auto parsed = TimelineDaySelection::parseDayStamp(*target);
  if (!parsed) return emptyResult();
  return showDay(parsed->day, parsed->key, services);
}

}  // namespace orvel
