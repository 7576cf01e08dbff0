/*
 * Converts one agenda item to and from JSON under the same twelve keys, taking values as they come
 * and leaving the rules about their meaning to the code that reads the item.
 */
#include "model/snapshot/AgendaItem.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, AgendaItem& out) {
  required(j, "id", out.id);
  required(j, "title", out.title);
  required(j, "scheduledAt", out.scheduledAt);
  // No range check here: a 0 or negative duration is kept, so readers must apply the at-least-1
  // rule.
  optional(j, "durationMinutes", out.durationMinutes);
  required(j, "colorRole", out.colorRole);
  required(j, "isDone", out.isDone);
  required(j, "isAllDay", out.isAllDay);
  optional(j, "color", out.color);
  // Stays optional so that absent (every page) and an empty list (no page) remain different after
  // decoding.
  optional(j, "pageIDs", out.pageIDs);
  optional(j, "repeats", out.repeats);
  optional(j, "occurrence", out.occurrence);
  optional(j, "widgetCompletedAt", out.widgetCompletedAt);
}

void to_json(Json& j, const AgendaItem& value) {
  put(j, "id", value.id);
  put(j, "title", value.title);
  put(j, "scheduledAt", value.scheduledAt);
  put(j, "durationMinutes", value.durationMinutes);
  put(j, "colorRole", value.colorRole);
  put(j, "isDone", value.isDone);
  put(j, "isAllDay", value.isAllDay);
  put(j, "color", value.color);
  put(j, "pageIDs", value.pageIDs);
  put(j, "repeats", value.repeats);
  put(j, "occurrence", value.occurrence);
  put(j, "widgetCompletedAt", value.widgetCompletedAt);
}

}  // namespace orvel::snapshot
