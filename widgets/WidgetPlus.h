#pragma once

#include <string>

#include "platform/ui/View.h"

namespace orvel {

// The circular plus button that opens the host app on a new to-do: a disc of `size` points in a
// square tap area of `hitSize`. Themed, a white plus on the accent; otherwise a faint ringed
// disc in the contrast colour. Rebuilds the widget's palette from the environment.
struct WidgetPlus {
  std::string destination{};
  double size = 36;
  double hitSize = 44;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
