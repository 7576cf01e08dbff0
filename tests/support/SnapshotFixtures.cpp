/*
 * Loads the example app-group snapshot from disk and decodes it into an immutable value that tests
 * can share.
 */
#include "tests/support/SnapshotFixtures.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/foundation/Json.h"

namespace orvel::test_support {

std::shared_ptr<const OrvelWidgetSnapshot> exampleSnapshotOf(
    const std::filesystem::path& sourceDir) {
  const std::filesystem::path path =
      sourceDir /
      "examples/app-group/Library/Preferences/group.orvel.widgets/orvel.widgets.snapshot.v1";
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto decoded = platform::foundation::json::decodeDocument<OrvelWidgetSnapshot>(bytes);
  // The stream is not checked on its own: a file that did not open leaves no bytes, which is no
  // JSON document, so a wrong sourceDir ends here too.
  if (!decoded) {
    std::cerr << "cannot decode " << path << "\n";
    std::abort();
  }
  return std::make_shared<const OrvelWidgetSnapshot>(std::move(decoded).value());
}

}  // namespace orvel::test_support
