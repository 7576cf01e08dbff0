/*
 * Turns a tap target into ordered JSON, with keys in the order they are inserted. `tapTargetJson`
 * writes the kind and frame, then hands an intent to `intentJson`, which looks up each parameter's
 * kind so that `shownParameterText` can rewrite dates. Nothing is kept between calls.
 */
#include "host/TapTargetsJson.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/foundation/Iso8601.h"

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
  return "link";
}

// A date parameter's text (seconds since 2001) as the ISO 8601 text that the host prints for
// every date and reads back in `perform`; any other text as it is.
std::string shownParameterText(const std::string& text, platform::appintents::ParameterKind kind) {
  if (kind != platform::appintents::ParameterKind::date) return text;
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The whole text must be one number: "0" becomes the first instant of 2001, while "12x" stops at
  // the x and is returned unchanged.
  if (error != std::errc() || end != text.data() + text.size()) return text;
  const std::string iso = platform::foundation::iso8601UtcText(platform::foundation::Date(seconds));
  // A date that yields no ISO text keeps its raw seconds.
  return iso.empty() ? text : iso;
}

}  // namespace

Json intentJson(const platform::appintents::AnyIntent& intent) {
  const auto descriptions = intent.parameterDescriptions();
  const auto kindOf = [&](const std::string& name) {
    for (const auto& description : descriptions) {
      if (description.name == name) return description.kind;
    }
    // A parameter without a description counts as text, so its value passes through unchanged.
    return platform::appintents::ParameterKind::text;
  };
  // Starts as an object, so an intent without parameters gives {} and not null.
  Json parameters = Json::object();
  for (const auto& parameter : intent.parameters()) {
    parameters[parameter.name] =
        parameter.value ? Json(shownParameterText(*parameter.value, kindOf(parameter.name)))
                        : Json(nullptr);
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
  // The intent decides, not the kind: a button without one is written with its `url`.
  if (target.intent) {
    out["intent"] = intentJson(*target.intent);
    if (target.kind == TapTarget::Kind::Toggle) out["isOn"] = target.isOn;
  } else {
    out["url"] = target.url;
  }
  return out;
}

}  // namespace orvel::host
