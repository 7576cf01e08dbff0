/*
 * Draws the repeat symbol in the system font at its ideal size and gives it a localized spoken
 * name.
 */
#include "views/planning/RepeatMark.h"

#include "platform/foundation/LocalizedString.h"

namespace orvel {

using namespace platform::ui;

View RepeatMark::body() const {
  return SystemImage("repeat")
      .font(Font::system(size))
      .fixedSize()
      .accessibilityLabel(platform::foundation::localized("Repeating to-do"));
}

}  // namespace orvel
