#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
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

void from_json(const nlohmann::json& j, RecurringOccurrence& out);
void to_json(nlohmann::json& j, const RecurringOccurrence& value);

}  // namespace orvel::snapshot

// Combines `seriesID`, `date` and `sourceTaskID` in that order, with a marker for an absent
// `sourceTaskID`.
template <>
struct std::hash<orvel::snapshot::RecurringOccurrence> {
  std::size_t operator()(const orvel::snapshot::RecurringOccurrence& occurrence) const noexcept;
};
