#pragma once

#include "platform/ui/View.h"

namespace orvel {

// The mask that fades a cut-off title: fully opaque, then its last 6 points run from opaque to
// clear. Laid over the title's frame, it keeps what it covers and lets the end fade out.
struct TimelineFade {
  static constexpr double kFadeWidth = 6;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
