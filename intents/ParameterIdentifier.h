#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Uuid.h"

namespace orvel {

// The UUID an identifier parameter holds: none when the parameter is unset or its text is no
// UUID (either case is accepted).
[[nodiscard]] inline std::optional<platform::foundation::Uuid> parsedIdentifier(
    const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return platform::foundation::Uuid::parse(*text);
}

}  // namespace orvel
