#pragma once

#include <memory>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/TextService.h"
#include "tests/support/LayoutTexts.h"

namespace orvel::test_support {

// The text service over the project's pinned fonts, loaded once for the test program.
[[nodiscard]] const platform::ui::TextService& pinnedTextService();

// The example container's snapshot, as the demo renders it.
[[nodiscard]] std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot();

// A UUID with every digit `digit` ("1" gives 11111111-1111-...).
[[nodiscard]] platform::foundation::Uuid uuidOf(char digit);

}  // namespace orvel::test_support
