#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/ui/View.h"

namespace orvel {

// The style of every check control that ticks something from a widget: it draws only the
// control's mark for the toggle's on state, over a rectangular content shape so that the whole
// frame of the mark (also its transparent parts) takes the tap. It draws no label and runs
// nothing itself; the styled toggle's intent is what a tap runs.
struct WidgetCheckToggleStyle {
  std::function<platform::ui::View(bool isOn)> mark;

  explicit WidgetCheckToggleStyle(std::function<platform::ui::View(bool isOn)> markFunction)
      : mark(std::move(markFunction)) {}

  [[nodiscard]] platform::ui::View makeBody(
      const platform::ui::ToggleConfiguration& configuration) const;

  // The style as the view layer's toggle style, for `View::toggleStyle`.
  [[nodiscard]] platform::ui::ToggleStyle toggleStyle() const;
};

// What a screen reader says for a check control of `title` in the done state `isDone`: the
// change a tap asks for, "Mark Milk complete" while open, "Mark Milk incomplete" once done.
[[nodiscard]] std::string completionToggleLabel(bool isDone, const std::string& title);

}  // namespace orvel
