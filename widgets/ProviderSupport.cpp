/*
 * Wraps the snapshot load in a shared immutable value and runs the tap-reload step, reading the
 * clock once before it and once after.
 */
#include "widgets/ProviderSupport.h"

#include "intents/TapReload.h"

namespace orvel {

using platform::foundation::Date;

std::shared_ptr<const OrvelWidgetSnapshot> loadSharedSnapshot(const Services& services) {
  return std::make_shared<const OrvelWidgetSnapshot>(loadSnapshot(services));
}

Date fireDueTapReload(const Services& services) {
  reloadTappedKinds(services.clock.now(), services.appGroup, services.widgetCenter);
  return services.clock.now();
}

}  // namespace orvel
