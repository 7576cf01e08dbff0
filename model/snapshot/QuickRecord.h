#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Uuid.h"

namespace orvel::snapshot {

// One logged quick record. Without `templateID` it belongs to the built-in template of the
// same `kind`; without `id` no quick action or timer can name it.
struct QuickRecord {
  std::optional<platform::foundation::Uuid> id{};
  std::optional<platform::foundation::Uuid> templateID{};
  std::string kind{};
  platform::foundation::Date occurredAt{};
  std::optional<std::int64_t> durationSeconds{};
  std::optional<std::string> inputMode{};
  std::optional<std::int64_t> rating{};
  std::optional<std::string> ratingName{};
  std::optional<double> ratingGoodness{};
  std::optional<double> numberValue{};
  std::optional<std::string> numberMeaning{};
  std::optional<std::string> numberUnit{};
  // The running stretches of a timer record, in the order they were added.
  std::optional<std::vector<platform::foundation::DateInterval>> timeIntervals{};
  std::optional<bool> isAllDay{};

  bool operator==(const QuickRecord&) const = default;
};

void from_json(const nlohmann::json& j, QuickRecord& out);
void to_json(nlohmann::json& j, const QuickRecord& value);

}  // namespace orvel::snapshot
