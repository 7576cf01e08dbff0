/*
 * Reads the kinds from the descriptions of the bundle's own widgets, so no second list needs
 * upkeep.
 */
#include "tests/support/BundleKinds.h"

#include "extension/OrvelWidgetBundle.h"

namespace orvel::test_support {

std::vector<std::string> bundleKinds() {
  std::vector<std::string> kinds;
  for (const auto& widget : OrvelWidgetBundle::widgets())
    kinds.push_back(widget.description().kind);
  return kinds;
}

}  // namespace orvel::test_support
