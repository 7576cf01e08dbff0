#pragma once

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The circular check box in front of an agenda to-do (agenda rows, timeline cards): a toggle in
// the to-do's `isDone` state that runs `ToggleWidgetTaskIntent` for the item's own `id` asking
// for the opposite state. The mark sits 6 points from the right of a 44-point wide hit area as
// high as the row.
struct AgendaCompletionControl {
  static constexpr double kWidth = 44;
  static constexpr double kMarkSize = 16;
  static constexpr double kTrailingInset = 6;

  OrvelWidgetSnapshot::AgendaItem item{};
  double height = 44;
  WidgetPalette palette{};

  [[nodiscard]] platform::ui::View body() const;
  // The mark drawn for the on state `isOn`.
  [[nodiscard]] platform::ui::View mark(bool isOn) const;
};

}  // namespace orvel
