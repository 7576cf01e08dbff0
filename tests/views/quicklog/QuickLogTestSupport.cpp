/*
 * Finds the built icon bundle and the picture folders from the working directory of the test run.
 */
#include "QuickLogTestSupport.h"

namespace orvel::test_support {

namespace {

// The tests must therefore be started in the directory that holds `bundle`.
std::filesystem::path builtBundle() { return std::filesystem::current_path() / "bundle"; }

}  // namespace

std::shared_ptr<const MingcuteCatalog> builtCatalog() {
  static const auto catalog =
      std::make_shared<const MingcuteCatalog>(platform::foundation::Bundle(builtBundle()));
  return catalog;
}

std::filesystem::path renderFolder(const char* name) {
  const std::filesystem::path folder = std::filesystem::current_path() / name;
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace orvel::test_support
