#pragma once

#include "platform/ui/TextService.h"

namespace orvel::test_support {

// The text service over the project's pinned fonts (resources/fonts/fonts.conf) with the icon
// font of the built bundle, so every test measures and draws with the same faces whatever the
// machine has installed. Loaded on the first call, for the whole test program; a test program
// that cannot load its fonts stops.
[[nodiscard]] const platform::ui::TextService& pinnedTextService();

}  // namespace orvel::test_support
