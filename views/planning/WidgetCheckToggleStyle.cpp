/*
 * Turns a mark-drawing function into a toggle style and words the spoken label for such a control.
 */
#include "views/planning/WidgetCheckToggleStyle.h"

#include "platform/foundation/LocalizedString.h"

namespace orvel {

using namespace platform::ui;

View WidgetCheckToggleStyle::makeBody(const ToggleConfiguration& configuration) const {
  return mark(configuration.isOn).contentShape(Rectangle());
}

ToggleStyle WidgetCheckToggleStyle::toggleStyle() const {
  // The lambda keeps its own copy of the style, so it stays usable after this object is gone.
  return [style = *this](const ToggleConfiguration& configuration) {
    return style.makeBody(configuration);
  };
}

std::string completionToggleLabel(bool isDone, const std::string& title) {
  return platform::foundation::localizedFormat(isDone ? "Mark %@ incomplete" : "Mark %@ complete",
                                               {title});
}

}  // namespace orvel
