#pragma once

#include <string>

namespace orvel {

// Why the host cannot answer a request about a widget or an intent: an unknown name, a value
// that does not read or resolve, a widget that cannot be drawn yet. One line, for the user.
struct WidgetRequestError {
  std::string message;

  bool operator==(const WidgetRequestError&) const = default;
};

}  // namespace orvel
