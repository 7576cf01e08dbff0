#include "tests/support/PinnedTextService.h"

#include <cstdlib>
#include <iostream>
#include <vector>

namespace orvel::test_support {

const platform::ui::TextService& pinnedTextServiceOf(const std::filesystem::path& sourceDir) {
  static const platform::ui::TextService* service = [&sourceDir] {
    const std::filesystem::path fonts = sourceDir / "resources/fonts/fonts.conf";
    std::vector<std::filesystem::path> more;
    const std::filesystem::path icons =
        std::filesystem::current_path() / "bundle/MingcuteFonts/fonts.conf";
    if (std::filesystem::exists(icons)) more.push_back(icons);
    auto loaded = platform::ui::TextService::load(fonts, more);
    if (!loaded) {
      std::cerr << "cannot load " << fonts << "\n";
      std::abort();
    }
    return std::move(loaded).value().release();
  }();
  return *service;
}

}  // namespace orvel::test_support
