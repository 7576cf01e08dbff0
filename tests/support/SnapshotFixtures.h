#pragma once

#include <filesystem>
#include <memory>

#include "model/OrvelWidgetSnapshot.h"

namespace orvel::test_support {

// The example container's snapshot under `sourceDir` (examples/app-group/), as the demo renders
// it; read once per call. A test program whose example does not decode stops.
[[nodiscard]] std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshotOf(
    const std::filesystem::path& sourceDir);

}  // namespace orvel::test_support
