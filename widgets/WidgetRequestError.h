#pragma once

#include <string>

#include "platform/foundation/Expected.h"

namespace orvel {

// Why the host cannot answer a request about a widget or an intent: an unknown name, a value
// that does not read or resolve, a widget that cannot be drawn yet. One line, for the user.
struct WidgetRequestError {
  std::string message;

  bool operator==(const WidgetRequestError&) const = default;
};

// The answer to a request of the host: the value, or why there is none.
template <class T>
using OrError = platform::foundation::Expected<T, WidgetRequestError>;

}  // namespace orvel
