#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Path.h"
#include "platform/ui/View.h"

namespace orvel {

// The plus-shaped mark of a heat cell: two bars, each 10/12 of `size` long and 2.2/12 of it
// wide with round ends, crossing in the middle of a `size` square.
struct CrossMark {
  platform::ui::Color color{};
  double size = 12;

  // The two bars in the mark's own square, origin at the top leading corner.
  [[nodiscard]] static platform::ui::Path path(double size);
  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
