#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<ChecklistStep>) {
  using R = ChecklistStep;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("title", &R::title),
                    field("isDone", &R::isDone),
                    field("ticksInPlace", &R::ticksInPlace),
                    field("progressLabel", &R::progressLabel),
                    field("widgetCompletedAt", &R::widgetCompletedAt)};
}

}  // namespace orvel::snapshot
