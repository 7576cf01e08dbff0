#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// A small step of a to-do, identified by `id`.
struct ChecklistStep {
  platform::foundation::Uuid id{};
  std::string title{};
  bool isDone = false;
  // Whether the widget may tick the step itself; otherwise its box is a plain mark.
  bool ticksInPlace = false;
  std::optional<std::string> progressLabel{};
  std::optional<platform::foundation::Date> widgetCompletedAt{};

  bool operator==(const ChecklistStep&) const = default;
};

void from_json(const nlohmann::json& j, ChecklistStep& out);
void to_json(nlohmann::json& j, const ChecklistStep& value);

}  // namespace orvel::snapshot
