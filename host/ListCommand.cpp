/*
 * Reports the context's widgets as one JSON object, reading only their descriptions: no timeline
 * is built, names and descriptions are localized, and families appear as their raw values.
 */
#include "host/Commands.h"
#include "host/WidgetEntries.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/foundation/RawEnum.h"

namespace orvel::host {

int listCommand(const CommandContext& context) {
  using platform::foundation::localized;
  // Made an array explicitly: a default JSON value is null, so without widgets the answer would
  // hold null instead of [].
  nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
  for (const AnyWidget& widget : context.widgets) {
    const auto& description = widget.description();
    nlohmann::ordered_json families = nlohmann::ordered_json::array();
    for (const auto family : description.supportedFamilies) {
      families.push_back(std::string(platform::foundation::rawValue(family)));
    }
    widgets.push_back({{"kind", description.kind},
                       {"displayName", localized(description.displayName)},
                       {"description", localized(description.description)},
                       {"families", std::move(families)}});
  }
  writeJson(context.out, {{"widgets", std::move(widgets)}});
  return kExitDone;
}

}  // namespace orvel::host
