#pragma once

#include <filesystem>

#include "platform/ui/TextService.h"

namespace orvel::test_support {

// The text service over the project's pinned fonts (`sourceDir`/resources/fonts/fonts.conf) with
// the icon font of the built bundle, when the build has made it beside the test program's working
// folder (the build folder under ctest). Loaded on the first call, for the whole test program;
// a test program that cannot load its fonts stops.
[[nodiscard]] const platform::ui::TextService& pinnedTextServiceOf(
    const std::filesystem::path& sourceDir);

}  // namespace orvel::test_support
