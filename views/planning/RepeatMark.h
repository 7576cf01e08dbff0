#pragma once

#include "platform/ui/View.h"

namespace orvel {

// The mark after a repeating to-do's title (agenda rows, overdue chips): the repeat symbol at
// `size`, never squeezed, which a screen reader names. It takes the foreground style around it.
struct RepeatMark {
  double size = 10;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
