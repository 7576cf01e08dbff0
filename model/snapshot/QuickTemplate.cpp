#include "model/snapshot/QuickTemplate.h"

#include "platform/foundation/Json.h"

namespace orvel::snapshot {

using namespace platform::foundation::json;

bool QuickTemplate::actsFromWidget() const {
  if (inputMode == "oneTap") return !needsEntry.value_or(false);
  if (inputMode == "timer") return !tapLogsDuration.value_or(false);
  return false;
}

void from_json(const Json& j, QuickTemplate& out) {
  required(j, "id", out.id);
  required(j, "title", out.title);
  required(j, "symbol", out.symbol);
  required(j, "colorRole", out.colorRole);
  required(j, "kind", out.kind);
  required(j, "inputMode", out.inputMode);
  required(j, "isBuiltIn", out.isBuiltIn);
  optional(j, "color", out.color);
  optional(j, "countdownSeconds", out.countdownSeconds);
  optional(j, "numberMeaning", out.numberMeaning);
  optional(j, "numberUnit", out.numberUnit);
  optional(j, "latestNumberValue", out.latestNumberValue);
  optional(j, "tapLogsDuration", out.tapLogsDuration);
  optional(j, "needsEntry", out.needsEntry);
}

void to_json(Json& j, const QuickTemplate& value) {
  put(j, "id", value.id);
  put(j, "title", value.title);
  put(j, "symbol", value.symbol);
  put(j, "colorRole", value.colorRole);
  put(j, "kind", value.kind);
  put(j, "inputMode", value.inputMode);
  put(j, "isBuiltIn", value.isBuiltIn);
  put(j, "color", value.color);
  put(j, "countdownSeconds", value.countdownSeconds);
  put(j, "numberMeaning", value.numberMeaning);
  put(j, "numberUnit", value.numberUnit);
  put(j, "latestNumberValue", value.latestNumberValue);
  put(j, "tapLogsDuration", value.tapLogsDuration);
  put(j, "needsEntry", value.needsEntry);
}

}  // namespace orvel::snapshot
