#pragma once

#include <string>
#include <vector>

namespace orvel::test_support {

// The kinds of the bundle's widgets, in the order the bundle declares them (the order `list`
// answers with).
[[nodiscard]] std::vector<std::string> bundleKinds();

}  // namespace orvel::test_support
