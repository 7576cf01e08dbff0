/*
 * Converts one logged record to and from JSON under the same fourteen keys. Only the kind and the
 * time it occurred are required; the rating, number and timer details are optional, and no check
 * ties them to the input mode.
 */
#include "model/snapshot/QuickRecord.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

void from_json(const Json& j, QuickRecord& out) {
  optional(j, "id", out.id);
  optional(j, "templateID", out.templateID);
  // Required because a record without templateID is matched to its built-in template by this text
  // alone.
  required(j, "kind", out.kind);
  required(j, "occurredAt", out.occurredAt);
  optional(j, "durationSeconds", out.durationSeconds);
  optional(j, "inputMode", out.inputMode);
  optional(j, "rating", out.rating);
  optional(j, "ratingName", out.ratingName);
  optional(j, "ratingGoodness", out.ratingGoodness);
  optional(j, "numberValue", out.numberValue);
  optional(j, "numberMeaning", out.numberMeaning);
  optional(j, "numberUnit", out.numberUnit);
  // The list is taken as read: it is neither sorted nor compared with durationSeconds here.
  optional(j, "timeIntervals", out.timeIntervals);
  optional(j, "isAllDay", out.isAllDay);
}

void to_json(Json& j, const QuickRecord& value) {
  put(j, "id", value.id);
  put(j, "templateID", value.templateID);
  put(j, "kind", value.kind);
  put(j, "occurredAt", value.occurredAt);
  put(j, "durationSeconds", value.durationSeconds);
  put(j, "inputMode", value.inputMode);
  put(j, "rating", value.rating);
  put(j, "ratingName", value.ratingName);
  put(j, "ratingGoodness", value.ratingGoodness);
  put(j, "numberValue", value.numberValue);
  put(j, "numberMeaning", value.numberMeaning);
  put(j, "numberUnit", value.numberUnit);
  put(j, "timeIntervals", value.timeIntervals);
  put(j, "isAllDay", value.isAllDay);
}

}  // namespace orvel::snapshot
