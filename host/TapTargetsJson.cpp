/*
 * Turns tap targets and their intents into the JSON that the target, tap and perform reports
 * share. tapTargetJson nests the result of intentJson, so an intent reads the same inside a target
 * and on its own.
 */
#include "host/TapTargetsJson.h"

namespace orvel::host {

using Json = nlohmann::ordered_json;
using platform::ui::TapTarget;

namespace {

const char* kindName(TapTarget::Kind kind) {
  switch (kind) {
    case TapTarget::Kind::Link:
      return "link";
    case TapTarget::Kind::Button:
      return "button";
    case TapTarget::Kind::Toggle:
      return "toggle";
    case TapTarget::Kind::WidgetUrl:
      return "widgetURL";
  }
  // Reached only by a value outside the enumerators, as each case above returns.
  return "link";
}

}  // namespace

Json intentJson(const platform::appintents::AnyIntent& intent) {
  Json parameters = Json::object();
  for (const auto& parameter : intent.parameters()) {
    // A parameter without a value keeps its key, with null.
    parameters[parameter.name] = parameter.value ? Json(*parameter.value) : Json(nullptr);
  }
  return {{"name", std::string(intent.typeName())}, {"parameters", std::move(parameters)}};
}

Json tapTargetJson(const TapTarget& target) {
  Json out = {{"kind", kindName(target.kind)},
              {"frame",
               {{"x", target.frame.minX()},
                {"y", target.frame.minY()},
                {"width", target.frame.width()},
                {"height", target.frame.height()}}}};
  // The intent decides the key, not the kind: a button without an intent is written with "url".
  if (target.intent) {
    out["intent"] = intentJson(*target.intent);
    if (target.kind == TapTarget::Kind::Toggle) out["isOn"] = target.isOn;
  } else {
    out["url"] = target.url;
  }
  return out;
}

}  // namespace orvel::host
