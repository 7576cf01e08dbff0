#pragma once

#include <string_view>
#include <vector>

#include "widgets/AnyWidget.h"

namespace orvel {

// The extension's six widgets, in the order the widget gallery lists them: quick log, quick log
// this week, sticker calendar, ledger agenda, ledger timeline, checklist. Every widget switches
// the host's default content margins off; each view pads its own content.
struct OrvelWidgetBundle {
  // Built once.
  [[nodiscard]] static const std::vector<AnyWidget>& widgets();
  // The widget of `kind` (compared exactly), or null.
  [[nodiscard]] static const AnyWidget* widget(std::string_view kind);
};

}  // namespace orvel
