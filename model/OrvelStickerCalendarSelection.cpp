/*
 * Tests whether a stored month choice still counts, builds its per-template storage key, and
 * converts the choice to and from JSON.
 */
#include "model/OrvelStickerCalendarSelection.h"

#include "platform/foundation/Json.h"

namespace orvel {

using namespace platform::foundation::json;
using platform::foundation::Date;

bool OrvelStickerCalendarSelection::Value::isFresh(Date now) const {
  // Chosen at second 1000, it counts at 1000 and 1599 but no longer at 1600.
  return selectedAt <= now && now < selectedAt + kFreshSeconds;
}

std::string OrvelStickerCalendarSelection::key(const platform::foundation::Uuid& templateID) {
  // The prefix is a string_view, so it becomes a std::string before the concatenation.
  return std::string(kKeyPrefix) + templateID.uuidString();
}

void from_json(const Json& j, OrvelStickerCalendarSelection::Value& out) {
  required(j, "month", out.month);
  required(j, "selectedAt", out.selectedAt);
}

void to_json(Json& j, const OrvelStickerCalendarSelection::Value& value) {
  put(j, "month", value.month);
  put(j, "selectedAt", value.selectedAt);
}

}  // namespace orvel
