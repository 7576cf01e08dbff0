/*
 * Forwards one services value to the store's loads as separate arguments; a null diagnostics
 * pointer goes through as it is.
 */
#include "intents/Services.h"

namespace orvel {

OrvelWidgetSnapshot loadSnapshot(const Services& services) {
  return loadSnapshot(services.appGroup, services.clock, services.snapshotDiagnostics);
}

OrvelWidgetSnapshot loadSnapshotMergingInboxes(const Services& services) {
  return loadSnapshotMergingInboxes(services.appGroup, services.clock,
                                    services.snapshotDiagnostics);
}

}  // namespace orvel
