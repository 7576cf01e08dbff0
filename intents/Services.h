#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "model/store/SnapshotStore.h"
#include "platform/darwin/Notifier.h"
#include "platform/foundation/AppGroup.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/FileError.h"
#include "platform/foundation/Scheduler.h"
#include "platform/widgetkit/WidgetCenter.h"

namespace orvel {

// A write that the widgets wanted and could not make, of the kind that fails nothing outward: a
// day or month choice, the tap-reload marker, the widget-action notification. Without it the
// widget shows today or the current month, the reload comes with the next timeline, and the host
// app learns of the request when it next looks.
struct FailedWrite {
  // What was not written, for a person: "the tap-reload marker".
  std::string what;
  // The system's error and the path it concerns.
  platform::foundation::FileError error;
};

// The intents' results leave such writes out; a host that tells a person about them hands this
// to the services and reads it after the command.
struct WriteDiagnostics {
  std::vector<FailedWrite> failedWrites;
};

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
  // Where the writes that fail nothing outward are noted when they fail; none: nobody asks.
  WriteDiagnostics* writeDiagnostics = nullptr;
};

// Notes `status` in the services' write diagnostics as `what` when it is a failure; a failure
// of the same thing at the same path is noted once.
void noteFailedWrite(const Services& services, std::string_view what,
                     const platform::foundation::Status& status);

// The store's loads with the services' app group and clock, noting their problems in the
// services' diagnostics: every provider, query and intent loads through these.
[[nodiscard]] OrvelWidgetSnapshot loadSnapshot(const Services& services);
// For code that holds the journal lock (see `loadSnapshotMergingInboxes`).
[[nodiscard]] OrvelWidgetSnapshot loadSnapshotMergingInboxes(const Services& services);

}  // namespace orvel
