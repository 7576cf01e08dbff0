/*
 * Looks up the text measurer in the environment's values and returns a reference to it, after
 * stopping the program if there is none.
 */
#include "views/planning/LayoutMeasurer.h"

#include "platform/foundation/Fatal.h"
#include "platform/ui/EnvironmentKeys.h"

namespace orvel {

using platform::ui::TextMeasurerKey;

const platform::ui::TextMeasurer& layoutMeasurer(const platform::ui::EnvironmentValues& env) {
  const platform::ui::TextMeasurer* measurer = env.get<TextMeasurerKey>();
  if (!measurer) platform::foundation::fatal("layoutMeasurer: a view read outside a layout");
  return *measurer;
}

}  // namespace orvel
