#pragma once

#include <string>
#include <vector>

#include "platform/widgetkit/WidgetFamily.h"

namespace platform::widgetkit {

// Whether the host pads a widget's content with its default margins.
enum class ContentMargins { system, disabled };

// What the widget gallery shows of a widget and how the host places it: its kind (the identity
// under which placed widgets are stored and reloaded), its configuration intent's type name, the
// display name and description (English source texts, localized when shown), the families it is
// offered in, in order, and its content margins.
struct WidgetDescription {
  std::string kind;
  std::string intentTypeName;
  std::string displayName;
  std::string description;
  std::vector<WidgetFamily> supportedFamilies;
  ContentMargins contentMargins = ContentMargins::system;

  [[nodiscard]] bool supports(WidgetFamily family) const {
    for (WidgetFamily offered : supportedFamilies) {
      if (offered == family) return true;
    }
    return false;
  }

  bool operator==(const WidgetDescription&) const = default;
};

}  // namespace platform::widgetkit
