#pragma once

#include <memory>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/LayoutNode.h"
#include "tests/support/LayoutTexts.h"
#include "tests/support/PinnedTextService.h"
#include "tests/support/TestUuid.h"

namespace orvel::test_support {

// The example container's snapshot, as the demo renders it.
[[nodiscard]] std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot();

}  // namespace orvel::test_support
