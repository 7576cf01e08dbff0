#pragma once

#include <optional>
#include <string>

namespace platform::appintents {

// How the widget editor shows a value: a title and an optional subtitle under it, both already
// localized (or shown as they are, for texts that come from data).
struct DisplayRepresentation {
  std::string title;
  std::optional<std::string> subtitle;

  bool operator==(const DisplayRepresentation&) const = default;
};

}  // namespace platform::appintents
