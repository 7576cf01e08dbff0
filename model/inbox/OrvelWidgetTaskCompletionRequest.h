#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/RecurringOccurrence.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The done state that a widget asked for one to-do, filed under the to-do's `taskID`.
struct OrvelWidgetTaskCompletionRequest {
  // The `id` of an agenda item or checklist to-do.
  platform::foundation::Uuid taskID;
  bool isDone = false;
  platform::foundation::Date requestedAt;
  // The occurrence of a repeating to-do that the tap concerns; absent for a single to-do.
  std::optional<snapshot::RecurringOccurrence> occurrence;

  bool operator==(const OrvelWidgetTaskCompletionRequest&) const = default;
};

void from_json(const nlohmann::json& j, OrvelWidgetTaskCompletionRequest& out);
void to_json(nlohmann::json& j, const OrvelWidgetTaskCompletionRequest& value);

}  // namespace orvel
