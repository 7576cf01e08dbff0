#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/snapshot/ChecklistStep.h"
#include "model/snapshot/RecurringOccurrence.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A to-do of a checklist, identified by `id`; without `scheduledAt` it is undated.
struct ChecklistItem {
  platform::foundation::Uuid id{};
  std::string title{};
  std::optional<platform::foundation::Date> scheduledAt{};
  bool isDone = false;
  std::optional<platform::foundation::Date> widgetCompletedAt{};
  std::optional<RecurringOccurrence> occurrence{};
  // When absent the start serves as the end.
  std::optional<platform::foundation::Date> scheduledEndAt{};
  // Absent counts as all-day in every rule that reads it.
  std::optional<bool> isAllDay{};
  std::optional<std::vector<ChecklistStep>> steps{};
  // The host app's step count, which may be more than `steps` lists.
  std::optional<std::int64_t> stepCount{};
  std::optional<std::int64_t> completedStepCount{};

  bool operator==(const ChecklistItem&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<ChecklistItem>) {
  using R = ChecklistItem;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("title", &R::title),
                    field("scheduledAt", &R::scheduledAt),
                    field("isDone", &R::isDone),
                    field("widgetCompletedAt", &R::widgetCompletedAt),
                    field("occurrence", &R::occurrence),
                    field("scheduledEndAt", &R::scheduledEndAt),
                    field("isAllDay", &R::isAllDay),
                    field("steps", &R::steps),
                    field("stepCount", &R::stepCount),
                    field("completedStepCount", &R::completedStepCount)};
}

}  // namespace orvel::snapshot
