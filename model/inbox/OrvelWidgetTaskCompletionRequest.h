#pragma once

#include <optional>

#include "model/snapshot/RecurringOccurrence.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetTaskCompletionRequest>) {
  using R = OrvelWidgetTaskCompletionRequest;
  using platform::foundation::json::field;
  return std::tuple{field("taskID", &R::taskID), field("isDone", &R::isDone),
                    field("requestedAt", &R::requestedAt), field("occurrence", &R::occurrence)};
}

}  // namespace orvel
