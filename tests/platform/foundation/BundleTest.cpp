/*
 * Checks how a Bundle picks its folder and how it turns resource names into file paths. The folder
 * test feeds Bundle::fromEnvironment a lookup made from a map, so the process's real variables
 * play no part. The resource tests share a fixture that fills a temporary folder before each test
 * and points a Bundle at it; a lookup there gives the full path of a regular file, or nullopt.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/Bundle.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::foundation {
namespace {

using orvel::test_support::TemporaryFolder;

// The returned lookup owns its map, so it stays usable after the argument is gone. An absent name
// gives nullopt, while a name mapped to "" gives an empty string, a difference the empty-setting
// row depends on.
EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    // A std::map with its default comparator cannot be searched by string_view, hence the
    // temporary string.
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

TEST(Bundle, FolderComesFromTheSettingOrSitsBesideTheProgram) {
  TemporaryFolder tmp;
  std::filesystem::create_directories(tmp.path() / "build" / "bundle");
  std::filesystem::create_directories(tmp.path() / "build" / "host");
  std::filesystem::create_directories(tmp.path() / "alone");
  const auto program = tmp.path() / "build" / "test_x";
  const auto nested = tmp.path() / "build" / "host" / "orvel-widgets";
  const auto alone = tmp.path() / "alone" / "prog";

  struct Row {
    const char* name;
    std::map<std::string, std::string> settings;
    std::filesystem::path programPath;
    std::filesystem::path expected;
  };
  // For build/host/orvel-widgets there is no build/host/bundle, so the answer is build/bundle, one
  // level up. For alone/prog neither place has a bundle folder, and the expected path is
  // alone/bundle although nothing exists there.
  const Row rows[] = {
      {"beside the program", {}, program, tmp.path() / "build" / "bundle"},
      {"beside the program's folder", {}, nested, tmp.path() / "build" / "bundle"},
      {"none found: beside the program", {}, alone, tmp.path() / "alone" / "bundle"},
      {"setting wins", {{"ORVEL_BUNDLE_DIR", "/elsewhere/b"}}, program, "/elsewhere/b"},
      {"a relative setting is taken from the working folder",
       {{"ORVEL_BUNDLE_DIR", "elsewhere/b"}},
       program,
       std::filesystem::current_path() / "elsewhere/b"},
      {"empty setting is unset",
       {{"ORVEL_BUNDLE_DIR", ""}},
       program,
       tmp.path() / "build" / "bundle"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Bundle::fromEnvironment(environmentOf(row.settings), row.programPath).bundlePath(),
              row.expected);
  }
}

class BundleResources : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp_.writeFile("MingcuteFonts/icons.json", "{}");
    tmp_.writeFile("MingcuteFonts/LICENSE", "text");
    tmp_.writeFile("top.txt", "x");
    tmp_.writeFile("Assets/event-walk.png", "png");
    // Lies one level above MingcuteFonts, so "../secret" from there would reach a real file.
    tmp_.writeFile("secret.json", "outside the subfolder");
    // A folder named like a file, to show that existing is not enough to be found.
    std::filesystem::create_directories(tmp_.path() / "MingcuteFonts" / "folder.json");
  }
  TemporaryFolder tmp_;
  // Must stay below tmp_: members are initialised in order of declaration, and this one reads
  // tmp_.path().
  Bundle bundle_{tmp_.path()};
};

TEST_F(BundleResources, FindsRegularFilesByNameExtensionAndSubfolder) {
  EXPECT_EQ(bundle_.urlForResource("icons", "json", "MingcuteFonts"),
            tmp_.path() / "MingcuteFonts" / "icons.json");
  EXPECT_EQ(bundle_.urlForResource("LICENSE", "", "MingcuteFonts"),
            tmp_.path() / "MingcuteFonts" / "LICENSE");
  EXPECT_EQ(bundle_.urlForResource("top", "txt"), tmp_.path() / "top.txt");

  // The file exists in MingcuteFonts, but a lookup without a subfolder does not search below the
  // root.
  EXPECT_EQ(bundle_.urlForResource("icons", "json"), std::nullopt);
  EXPECT_EQ(bundle_.urlForResource("icons", "png", "MingcuteFonts"), std::nullopt);
  EXPECT_EQ(bundle_.urlForResource("folder", "json", "MingcuteFonts"), std::nullopt);
  EXPECT_EQ(Bundle(tmp_.path() / "missing").urlForResource("top", "txt"), std::nullopt);
}

TEST_F(BundleResources, RefusesUnsafeNamesBeforeTheyTouchAPath) {
  struct Row {
    const char* name;
    std::string_view resource;
    std::string_view extension;
    std::string_view subdirectory;
  };
  using namespace std::string_view_literals;
  // Several rows name something that exists, such as MingcuteFonts/icons.json, so their nullopt
  // comes from the name and not from a missing file. The sv suffix keeps the NUL and what follows
  // it; a plain literal would end at "icons", which is found.
  const Row rows[] = {
      {"climbing out of the subfolder", "../secret", "json", "MingcuteFonts"},
      {"parent as subfolder", "secret", "json", ".."},
      {"current folder as subfolder", "top", "txt", "."},
      {"slash in the name", "MingcuteFonts/icons", "json", ""},
      {"absolute name", "/etc/passwd", "", ""},
      {"slash in the extension", "MingcuteFonts", "/icons.json", ""},
      {"slash in the subfolder", "icons", "json", "./MingcuteFonts"},
      {"NUL in the name", "icons\0x"sv, "json", "MingcuteFonts"},
      {"empty name", "", "json", "MingcuteFonts"},
      {"dots in the extension", "icons", "..", "MingcuteFonts"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(bundle_.urlForResource(row.resource, row.extension, row.subdirectory), std::nullopt);
  }
}

TEST_F(BundleResources, AssetPicturesAreLookedUpByCheckedName) {
  EXPECT_EQ(bundle_.assetPictureURL("event-walk"), tmp_.path() / "Assets" / "event-walk.png");
  EXPECT_EQ(bundle_.assetPictureURL("event-swim"), std::nullopt);
  // As a plain path this would lead back to the existing event-walk.png.
  EXPECT_EQ(bundle_.assetPictureURL("../Assets/event-walk"), std::nullopt);
}

}  // namespace
}  // namespace platform::foundation
