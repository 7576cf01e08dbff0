#include "model/snapshot/RecurringOccurrence.h"

#include "model/snapshot/HashCombine.h"
#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, RecurringOccurrence& out) {
  required(j, "seriesID", out.seriesID);
  required(j, "date", out.date);
  optional(j, "sourceTaskID", out.sourceTaskID);
}

void to_json(Json& j, const RecurringOccurrence& value) {
  put(j, "seriesID", value.seriesID);
  put(j, "date", value.date);
  put(j, "sourceTaskID", value.sourceTaskID);
}

}  // namespace orvel::snapshot

std::size_t std::hash<orvel::snapshot::RecurringOccurrence>::operator()(
    const orvel::snapshot::RecurringOccurrence& occurrence) const noexcept {
  using platform::foundation::Uuid;
  std::size_t seed = 0;
  orvel::snapshot::hashCombine(seed, std::hash<Uuid>{}(occurrence.seriesID));
  orvel::snapshot::hashCombine(seed, std::hash<platform::foundation::Date>{}(occurrence.date));
  orvel::snapshot::hashCombine(seed, occurrence.sourceTaskID ? 1 : 0);
  if (occurrence.sourceTaskID) {
    orvel::snapshot::hashCombine(seed, std::hash<Uuid>{}(*occurrence.sourceTaskID));
  }
  return seed;
}
