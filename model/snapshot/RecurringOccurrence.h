#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// One occurrence of a repeating to-do: its series and its date within the series.
struct RecurringOccurrence {
  platform::foundation::Uuid seriesID{};
  platform::foundation::Date date{};
  // The stored to-do the host app made this occurrence from; links name it when present.
  std::optional<platform::foundation::Uuid> sourceTaskID{};

  // All three fields, in this order; two absent `sourceTaskID` are equal.
  bool operator==(const RecurringOccurrence&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<RecurringOccurrence>) {
  using R = RecurringOccurrence;
  using platform::foundation::json::field;
  return std::tuple{field("seriesID", &R::seriesID), field("date", &R::date),
                    field("sourceTaskID", &R::sourceTaskID)};
}

}  // namespace orvel::snapshot

// Combines `seriesID`, `date` and `sourceTaskID` in that order, with a marker for an absent
// `sourceTaskID`.
template <>
struct std::hash<orvel::snapshot::RecurringOccurrence> {
  std::size_t operator()(const orvel::snapshot::RecurringOccurrence& occurrence) const noexcept;
};
