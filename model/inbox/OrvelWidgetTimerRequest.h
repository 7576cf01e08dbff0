#pragma once

#include <optional>

#include "model/snapshot/QuickTemplate.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// A start or stop of a template's timer through the host app's timer inbox; identified by
// `id`, which a start uses as the identifier of the record that the timer produces.
struct OrvelWidgetTimerRequest {
  platform::foundation::Uuid id;
  // `template` in JSON: the whole template whose timer is meant.
  snapshot::QuickTemplate quickTemplate;
  // True starts the timer, false stops it.
  bool starts = false;
  platform::foundation::Date requestedAt;
  std::optional<platform::foundation::Uuid> workspacePageID;

  bool operator==(const OrvelWidgetTimerRequest&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetTimerRequest>) {
  using R = OrvelWidgetTimerRequest;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id), field("template", &R::quickTemplate),
                    field("starts", &R::starts), field("requestedAt", &R::requestedAt),
                    field("workspacePageID", &R::workspacePageID)};
}

}  // namespace orvel
