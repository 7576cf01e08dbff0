/*
 * Looks up an option's English display texts in the localizations and pairs the title with its
 * subtitle.
 */
#include "model/WidgetOptions.h"

#include "platform/foundation/LocalizedString.h"

namespace orvel {

std::string localizedOptionTitle(std::string_view title) {
  return platform::foundation::localized(title);
}

OptionDisplayText localizedOptionDisplay(const OptionCaseDisplay& display) {
  OptionDisplayText text{.title = localizedOptionTitle(display.title), .subtitle = std::nullopt};
  // An absent subtitle stays absent, not an empty text.
  if (display.subtitle) text.subtitle = localizedOptionTitle(*display.subtitle);
  return text;
}

}  // namespace orvel
