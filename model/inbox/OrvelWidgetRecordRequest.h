#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// A quick record logged through the host app's record inbox; identified by `id`, the
// identifier of the record it logs.
struct OrvelWidgetRecordRequest {
  platform::foundation::Uuid id;
  // `template` in JSON: the whole template logged.
  snapshot::QuickTemplate template_;
  platform::foundation::Date occurredAt;
  std::optional<platform::foundation::Uuid> workspacePageID;

  bool operator==(const OrvelWidgetRecordRequest&) const = default;
};

void from_json(const nlohmann::json& j, OrvelWidgetRecordRequest& out);
void to_json(nlohmann::json& j, const OrvelWidgetRecordRequest& value);

}  // namespace orvel
