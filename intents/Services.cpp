/*
 * Notes failed writes in the optional diagnostics, and loads snapshots with the app group, clock
 * and snapshot diagnostics of one `Services` value.
 */
#include "intents/Services.h"

#include <algorithm>

namespace orvel {

void noteFailedWrite(const Services& services, std::string_view what,
                     const platform::foundation::Status& status) {
  // Past this line the status holds an error, so `error()` may be read.
  if (status || services.writeDiagnostics == nullptr) return;
  auto& failed = services.writeDiagnostics->failedWrites;
  // A repeat with the same `what` and path is dropped even if its error differs: the first stays.
  const auto same = [&](const FailedWrite& noted) {
    return noted.what == what && noted.error.path() == status.error().path();
  };
  if (std::none_of(failed.begin(), failed.end(), same)) {
    failed.push_back({.what = std::string(what), .error = status.error()});
  }
}

OrvelWidgetSnapshot loadSnapshot(const Services& services) {
  return loadSnapshot(services.appGroup, services.clock, services.snapshotDiagnostics);
}

OrvelWidgetSnapshot loadSnapshotMergingInboxes(const Services& services) {
  return loadSnapshotMergingInboxes(services.appGroup, services.clock,
                                    services.snapshotDiagnostics);
}

}  // namespace orvel
