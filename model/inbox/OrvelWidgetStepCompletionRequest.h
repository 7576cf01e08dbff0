#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The done state that a widget asked for one small step, filed under the step's `stepID`.
struct OrvelWidgetStepCompletionRequest {
  // The to-do that owns the step.
  platform::foundation::Uuid taskID;
  platform::foundation::Uuid stepID;
  bool isDone = false;
  platform::foundation::Date requestedAt;

  bool operator==(const OrvelWidgetStepCompletionRequest&) const = default;
};

void from_json(const nlohmann::json& j, OrvelWidgetStepCompletionRequest& out);
void to_json(nlohmann::json& j, const OrvelWidgetStepCompletionRequest& value);

}  // namespace orvel
