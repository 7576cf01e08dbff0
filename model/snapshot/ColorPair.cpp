/*
 * Converts a light and dark colour pair to and from JSON; both are required, so neither stands in
 * for the other.
 */
#include "model/snapshot/ColorPair.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, ColorPair& out) {
  required(j, "light", out.light);
  required(j, "dark", out.dark);
}

void to_json(Json& j, const ColorPair& value) {
  put(j, "light", value.light);
  put(j, "dark", value.dark);
}

}  // namespace orvel::snapshot
