/*
 * Turns a mark function into a toggle style; the returned closure holds its own copy of the style,
 * so it may outlive the original.
 */
#include "views/planning/WidgetCheckToggleStyle.h"

namespace orvel {

using namespace platform::ui;

View WidgetCheckToggleStyle::makeBody(const ToggleConfiguration& configuration) const {
  return mark(configuration.isOn).contentShape(Rectangle());
}

ToggleStyle WidgetCheckToggleStyle::toggleStyle() const {
  return [style = *this](const ToggleConfiguration& configuration) {
    return style.makeBody(configuration);
  };
}

}  // namespace orvel
