/*
 * Converts one day's calendar marks to and from JSON, with matching keys both ways.
 */
#include "model/snapshot/CalendarDayDecoration.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, CalendarDayDecoration& out) {
  required(j, "dayKey", out.dayKey);
  optional(j, "lunarMonthDay", out.lunarMonthDay);
  optional(j, "lunarDay", out.lunarDay);
  required(j, "isLunarFirstDay", out.isLunarFirstDay);
  // Required, unlike the other marks: a day without festivals carries an empty list.
  required(j, "festivals", out.festivals);
  optional(j, "solarTerm", out.solarTerm);
  // Kept as free text and not compared with known values here, so an unfamiliar status passes
  // through to the readers.
  optional(j, "statutoryStatus", out.statutoryStatus);
}

void to_json(Json& j, const CalendarDayDecoration& value) {
  put(j, "dayKey", value.dayKey);
  put(j, "lunarMonthDay", value.lunarMonthDay);
  put(j, "lunarDay", value.lunarDay);
  put(j, "isLunarFirstDay", value.isLunarFirstDay);
  put(j, "festivals", value.festivals);
  put(j, "solarTerm", value.solarTerm);
  put(j, "statutoryStatus", value.statutoryStatus);
}

}  // namespace orvel::snapshot
