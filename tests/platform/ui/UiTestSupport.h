#pragma once

#include "platform/ui/TextService.h"

namespace platform::ui::testing {

// The text service over the project's pinned fonts, loaded once for the test program.
[[nodiscard]] const TextService& pinnedTextService();

}  // namespace platform::ui::testing
