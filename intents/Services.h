#pragma once

#include "model/OrvelWidgetSnapshot.h"
#include "model/store/SnapshotStore.h"
#include "platform/darwin/Notifier.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Scheduler.h"
#include "platform/widgetkit/WidgetCenter.h"

namespace orvel {

// Everything that reads or changes the world outside an intent's parameters, handed to every
// `perform` (through the intent context) and to the providers, so the host and the tests pass
// one value. The referenced services are borrowed: they must outlive the value and every copy
// of it, including the copies that scheduled work keeps until it runs.
struct Services {
  // The present moment.
  const platform::foundation::Clock& clock;
  // The user's current calendar.
  platform::foundation::Calendar calendar;
  // The container and the shared defaults suite shared with the host app.
  platform::foundation::AppGroup appGroup;
  // Tells the host app that new requests wait in the inbox.
  platform::darwin::Notifier& notifier;
  platform::widgetkit::WidgetCenter& widgetCenter;
  // Runs the delayed reload that follows a to-do or step tap.
  platform::foundation::Scheduler& scheduler;
  // Where the loads say why a published snapshot was not used, for a host that reports it;
  // none: nobody asks.
  SnapshotDiagnostics* snapshotDiagnostics = nullptr;
};

// The store's loads with the services' app group and clock, noting their problems in the
// services' diagnostics: every provider, query and intent loads through these.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshot(const Services& services);
// For code that holds the journal lock (see `loadSnapshotMergingInboxes`).
[[nodiscard]] OrvelWidgetSnapshot loadSnapshotMergingInboxes(const Services& services);

}  // namespace orvel
