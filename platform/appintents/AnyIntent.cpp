/*
 * Builds the display texts of a type-erased intent from what its metadata() and parameters()
 * return, and ends the program when a service is absent.
 */
#include "platform/appintents/AnyIntent.h"

#include "platform/foundation/Fatal.h"
#include "platform/foundation/LocalizedString.h"

namespace platform::appintents {

void detail::missingIntentService(std::string_view intentType, const char* serviceType) {
  foundation::fatal(std::string(intentType) + " needs a service of type " + serviceType +
                    " that the intent context lacks");
}

std::string AnyIntent::title() const { return foundation::localized(metadata().title); }

std::string AnyIntent::description() const {
  std::string out(typeName());
  out += '(';
  bool first = true;
  for (const ParameterText& parameter : parameters()) {
    if (!first) out += ", ";
    first = false;
    out += parameter.name;
    out += ": ";
    // Just a missing value prints as none; a present but empty text leaves nothing after the
    // colon.
    out += parameter.value.value_or("none");
  }
  out += ')';
  return out;
}

}  // namespace platform::appintents
