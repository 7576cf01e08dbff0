#pragma once

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetStepCompletionRequest>) {
  using R = OrvelWidgetStepCompletionRequest;
  using platform::foundation::json::field;
  return std::tuple{field("taskID", &R::taskID), field("stepID", &R::stepID),
                    field("isDone", &R::isDone), field("requestedAt", &R::requestedAt)};
}

}  // namespace orvel
