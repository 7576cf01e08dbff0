#include "platform/appintents/AnyIntent.h"

#include <cstdio>
#include <cstdlib>

#include "platform/foundation/LocalizedString.h"

namespace platform::appintents {

void detail::missingIntentService(std::string_view intentType, const char* serviceType) {
  std::fprintf(stderr, "%.*s needs a service of type %s that the intent context lacks\n",
               static_cast<int>(intentType.size()), intentType.data(), serviceType);
  std::abort();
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
    out += parameter.value.value_or("none");
  }
  out += ')';
  return out;
}

}  // namespace platform::appintents
