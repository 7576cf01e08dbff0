#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "intents/Services.h"
#include "platform/appintents/AnyIntent.h"
#include "widgets/AnyWidget.h"
#include "widgets/ConfigurationParsing.h"

namespace orvel::host {

// The names of the action intents the system runs for a widget's controls.
[[nodiscard]] std::vector<std::string_view> actionIntentNames();

// The action intent `name` with `assignments` applied; an unknown intent or parameter, or a value
// that does not read, is an error.
[[nodiscard]] OrError<platform::appintents::AnyIntent> actionIntent(
    std::string_view name, const std::vector<ParameterAssignment>& assignments,
    const Services& services);

}  // namespace orvel::host
