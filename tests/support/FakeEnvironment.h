#pragma once

#include <map>
#include <string>

#include "platform/foundation/Environment.h"

namespace orvel::test_support {

// An environment holding exactly `variables`, for the "current" factories.
[[nodiscard]] inline platform::foundation::EnvironmentLookup fakeEnvironment(
    std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    if (auto found = variables.find(std::string(name)); found != variables.end()) {
      return found->second;
    }
    return std::nullopt;
  };
}

}  // namespace orvel::test_support
