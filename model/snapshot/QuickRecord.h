#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<QuickRecord>) {
  using R = QuickRecord;
  using platform::foundation::json::field;
  return std::tuple{field("id", &R::id),
                    field("templateID", &R::templateID),
                    field("kind", &R::kind),
                    field("occurredAt", &R::occurredAt),
                    field("durationSeconds", &R::durationSeconds),
                    field("inputMode", &R::inputMode),
                    field("rating", &R::rating),
                    field("ratingName", &R::ratingName),
                    field("ratingGoodness", &R::ratingGoodness),
                    field("numberValue", &R::numberValue),
                    field("numberMeaning", &R::numberMeaning),
                    field("numberUnit", &R::numberUnit),
                    field("timeIntervals", &R::timeIntervals),
                    field("isAllDay", &R::isAllDay)};
}

}  // namespace orvel::snapshot
