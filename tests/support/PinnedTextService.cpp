/*
 * Loads one text service from the source tree's font configuration and the built bundle's icon
 * fonts, and shares it with every caller.
 */
#include "tests/support/PinnedTextService.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace orvel::test_support {

const platform::ui::TextService& pinnedTextService() {
  // A function-local static, so the load runs once even when threads race to the first call.
  static const platform::ui::TextService* service = [] {
    const std::filesystem::path fonts =
        std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf";
    const std::filesystem::path icons =
        std::filesystem::path(ORVEL_BUNDLE_OUTPUT_DIR) / "MingcuteFonts/fonts.conf";
    auto loaded = platform::ui::TextService::load(fonts, {icons});
    if (!loaded) {
      std::cerr << "cannot load " << fonts << " with " << icons << ": "
                << loaded.error().description() << "\n";
      std::abort();
    }
    // Released and never deleted, so the reference stays valid until the program ends.
    return std::move(loaded).value().release();
  }();
  return *service;
}

}  // namespace orvel::test_support
