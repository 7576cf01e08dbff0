#pragma once

#include <optional>

#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// A quick record logged through the host app's record inbox; identified by `id`, the
// identifier of the record it logs.
struct OrvelWidgetRecordRequest {
  platform::foundation::Uuid id;
  // `template` in JSON: the whole template logged.
  snapshot::QuickTemplate quickTemplate;
  platform::foundation::Date occurredAt;
  std::optional<platform::foundation::Uuid> workspacePageID;

  bool operator==(const OrvelWidgetRecordRequest&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetRecordRequest>) {
  using R = OrvelWidgetRecordRequest;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id), field("template", &R::quickTemplate),
                    field("occurredAt", &R::occurredAt),
                    field("workspacePageID", &R::workspacePageID)};
}

}  // namespace orvel
