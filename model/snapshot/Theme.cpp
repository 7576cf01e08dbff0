/*
 * Converts a theme from and to JSON under the same seven names, which `jsonFields` lists too, so a
 * renamed member must change in all three places.
 */
#include "model/snapshot/Theme.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, Theme& out) {
  required(j, "accent", out.accent);
  required(j, "background", out.background);
  required(j, "ink", out.ink);
  required(j, "mutedInk", out.mutedInk);
  required(j, "separator", out.separator);
  // A theme may come without these two, unlike the five before them.
  optional(j, "overdue", out.overdue);
  optional(j, "coral", out.coral);
}

void to_json(Json& j, const Theme& value) {
  put(j, "accent", value.accent);
  put(j, "background", value.background);
  put(j, "ink", value.ink);
  put(j, "mutedInk", value.mutedInk);
  put(j, "separator", value.separator);
  put(j, "overdue", value.overdue);
  put(j, "coral", value.coral);
}

}  // namespace orvel::snapshot
