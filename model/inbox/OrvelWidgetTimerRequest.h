#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// A start or stop of a template's timer through the host app's timer inbox; identified by
// `id`, which a start uses as the identifier of the record that the timer produces.
struct OrvelWidgetTimerRequest {
  platform::foundation::Uuid id;
  // `template` in JSON: the whole template whose timer is meant.
  snapshot::QuickTemplate template_;
  // True starts the timer, false stops it.
  bool starts = false;
  platform::foundation::Date requestedAt;
  std::optional<platform::foundation::Uuid> workspacePageID;

  bool operator==(const OrvelWidgetTimerRequest&) const = default;
};

void from_json(const nlohmann::json& j, OrvelWidgetTimerRequest& out);
void to_json(nlohmann::json& j, const OrvelWidgetTimerRequest& value);

}  // namespace orvel
