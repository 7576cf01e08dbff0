/*
 * Carries a tap from its marker to the later reload: the marker is written, the host app is
 * notified, and a delayed task consumes whatever is due by then. The tap and its task share only
 * the marker in the shared defaults, so the task captures no kinds.
 */
#include "intents/TapReload.h"

#include "model/store/OrvelWidgetTapReload.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

std::string widgetActionNotificationName(const platform::foundation::AppGroup& group) {
  return group.identifier() + std::string(kWidgetActionNotificationSuffix);
}

void postWidgetActionNotification(const Services& services) {
  noteFailedWrite(services, "the widget-action notification",
                  services.notifier.post(widgetActionNotificationName(services.appGroup)));
}

void markTapReloadAndNotify(const std::vector<std::string>& kinds, const Services& services) {
  const platform::foundation::Date tapMoment = services.clock.now();
  // Written before the task is scheduled, since the task learns what to reload from this marker
  // alone.
  noteFailedWrite(services, "the tap-reload marker",
                  OrvelWidgetTapReload::markTapReloadPending(kinds, tapMoment,
                                                             services.appGroup.sharedDefaults()));
  postWidgetActionNotification(services);
  // A key of its own per tap, so that no later tap replaces this task.
  services.scheduler.schedule(
      OrvelWidgetTapReload::kDelaySeconds,
      "delayedTapReload." + platform::foundation::Uuid::random().uuidString(),
      [services] { delayedTapReload(services); });
}

void reloadTappedKinds(platform::foundation::Date now, const platform::foundation::AppGroup& group,
                       platform::widgetkit::WidgetCenter& center) {
  for (const auto& kind : OrvelWidgetTapReload::consumeDueKinds(now, group.sharedDefaults())) {
    center.reloadTimelines(kind);
  }
}

// Takes the time when the task runs, not when the tap came. With taps at 0 and 2 seconds, the task
// at 4 finds the second marker not yet due and the one at 6 handles it.
void delayedTapReload(const Services& services) {
  reloadTappedKinds(services.clock.now(), services.appGroup, services.widgetCenter);
}

}  // namespace orvel
