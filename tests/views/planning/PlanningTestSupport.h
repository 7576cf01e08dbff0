#pragma once

#include <memory>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/TextService.h"

namespace orvel::testing {

// The text service over the project's pinned fonts, loaded once for the test program.
[[nodiscard]] const platform::ui::TextService& pinnedTextService();

// The example container's snapshot, as the demo renders it.
[[nodiscard]] std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot();

// A UUID with every digit `digit` ("1" gives 11111111-1111-...).
[[nodiscard]] platform::foundation::Uuid uuidOf(char digit);

// Every text of a laid-out tree, in tree order, joined by "|".
[[nodiscard]] std::string textsOf(const platform::ui::LayoutNode& node);

// The first laid-out node whose text is `text`; null when there is none.
[[nodiscard]] const platform::ui::LayoutNode* findText(const platform::ui::LayoutNode& node,
                                                       const std::string& text);

}  // namespace orvel::testing
