/*
 * Answers which values a widget's parameter can take. The widget is found and the configuration
 * parsed before the widget is asked for its options, and the first step that fails ends the
 * command with its error line, before any JSON is written.
 */
#include "host/Commands.h"
#include "host/WidgetEntries.h"

namespace orvel::host {

using Json = nlohmann::ordered_json;

int optionsCommand(const std::string& kind, const std::string& parameter,
                   const std::vector<std::string>& configuration,
                   const std::optional<std::string>& search, const CommandContext& context) {
  const auto widget = findWidget(kind, context);
  if (!widget) return cannotAnswer(widget.error(), context);
  const auto assignments = parseAssignments(configuration);
  if (!assignments) return cannotAnswer(assignments.error(), context);
  // The assignments go along with the search text, so the widget can take the values already given
  // into account.
  const auto options = (*widget)->options(parameter, *assignments, search, context.services);
  if (!options) return cannotAnswer(options.error(), context);

  Json choices = Json::array();
  for (const ParameterOption& option : *options) {
    // A missing subtitle is written as null, so each choice has the same three keys.
    choices.push_back({{"identifier", option.identifier},
                       {"title", option.title},
                       {"subtitle", option.subtitle ? Json(*option.subtitle) : Json(nullptr)}});
  }
  writeJson(context.out,
            {{"kind", kind}, {"parameter", parameter}, {"options", std::move(choices)}});
  return kExitDone;
}

}  // namespace orvel::host
