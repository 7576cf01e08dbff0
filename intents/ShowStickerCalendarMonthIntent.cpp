/*
 * Turns a tap on a month arrow into a stored choice. The parameters are checked against a freshly
 * loaded snapshot and the clock first, and the store and the reload come last, so a refused tap
 * does neither. Each path returns the same empty result, so a caller cannot tell a refusal from a
 * stored month.
 */
#include "intents/ShowStickerCalendarMonthIntent.h"

#include <algorithm>

#include "intents/WidgetKinds.h"
#include "model/StickerCalendar.h"
#include "model/store/SnapshotStore.h"

namespace orvel {

using platform::appintents::emptyResult;
using platform::appintents::IntentResult;
using platform::foundation::Date;
using platform::foundation::Uuid;

ShowStickerCalendarMonthIntent::ShowStickerCalendarMonthIntent(Date month, const Uuid& templateID)
    : month(month), recordID(templateID.uuidString()) {}

IntentResult ShowStickerCalendarMonthIntent::perform(const Services& services) const {
  const OrvelWidgetSnapshot snapshot = loadSnapshot(services);
  // Missing text and text that is no UUID both end as none, so one test below covers them.
  const std::optional<Uuid> id = recordID ? Uuid::parse(*recordID) : std::nullopt;
  if (!id || !month) return emptyResult();
  // A template deleted since the widget was drawn is absent here, so no choice is stored for it.
  const bool known =
      std::any_of(snapshot.templates.begin(), snapshot.templates.end(),
                  [&](const auto& quickTemplate) { return quickTemplate.id == *id; });
  if (!known) return emptyResult();
  const auto choice = stickerMonthChoice(*month, services.clock.now(), services.calendar);
  // A month after the current one is refused.
  if (!choice) return emptyResult();
  if (const auto defaults = services.appGroup.sharedDefaults()) {
    // A choice that cannot be written leaves the widget on the current month; it still reloads.
    noteFailedWrite(services, "the sticker calendar's month choice",
                    storeStickerMonthChoice(*defaults, *id, *choice));
  }
  services.widgetCenter.reloadTimelines(kStickerCalendarWidgetKind);
  return emptyResult();
}

}  // namespace orvel
