#include "UiTestSupport.h"

#include <cstdlib>
#include <iostream>

namespace platform::ui::testing {

const TextService& pinnedTextService() {
  static const TextService* service = [] {
    auto loaded = TextService::load(std::filesystem::path(ORVEL_SOURCE_DIR) / "resources/fonts/fonts.conf");
    if (!loaded) {
      std::cerr << "cannot load resources/fonts/fonts.conf: " << loaded.error().description() << "\n";
      std::abort();
    }
    return std::move(loaded).value().release();
  }();
  return *service;
}

}  // namespace platform::ui::testing
