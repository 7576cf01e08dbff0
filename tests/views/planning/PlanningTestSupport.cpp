#include "PlanningTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"
#include "tests/support/PinnedTextService.h"

namespace orvel::testing {

const platform::ui::TextService& pinnedTextService() {
  return pinnedTextServiceOf(ORVEL_SOURCE_DIR);
}

std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshot() {
  const std::filesystem::path path =
      std::filesystem::path(ORVEL_SOURCE_DIR) /
      "examples/app-group/Library/Preferences/group.orvel.widgets/orvel.widgets.snapshot.v1";
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto decoded = platform::foundation::json::decodeDocument<OrvelWidgetSnapshot>(bytes);
  if (!decoded) {
    std::cerr << "cannot decode " << path << "\n";
    std::abort();
  }
  return std::make_shared<const OrvelWidgetSnapshot>(std::move(decoded).value());
}

platform::foundation::Uuid uuidOf(char digit) {
  const std::string d(1, digit);
  auto parsed = platform::foundation::Uuid::parse(d + d + d + d + d + d + d + d + "-" + d + d + d +
                                                  d + "-" + d + d + d + d + "-" + d + d + d + d +
                                                  "-" + std::string(12, digit));
  return parsed.value();
}

}  // namespace orvel::testing
