#include <cerrno>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/AppGroup.h"
#include "platform/foundation/SharedDefaults.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::foundation {
namespace {

using orvel::test_support::TemporaryFolder;

TEST(SharedDefaults, DataRoundTripsAsTheFileBytes) {
  TemporaryFolder tmp;
  const SharedDefaults defaults(tmp.path() / "suite");
  EXPECT_EQ(defaults.data("orvel.widgets.snapshot.v1"), std::nullopt);
  // Nine bytes: seven of JSON, then a NUL and 0xFF. The explicit length is needed because a string
  // built from the literal alone would end at the NUL, and the test would no longer cover binary
  // data.
  const std::string bytes("{\"a\":1}\0\xff", 9);
  ASSERT_TRUE(defaults.setData("orvel.widgets.snapshot.v1", bytes));
  EXPECT_EQ(tmp.readFile("suite/orvel.widgets.snapshot.v1"), bytes);
  EXPECT_EQ(defaults.data("orvel.widgets.snapshot.v1"), bytes);

  ASSERT_TRUE(defaults.remove("orvel.widgets.snapshot.v1"));
  EXPECT_EQ(defaults.data("orvel.widgets.snapshot.v1"), std::nullopt);
  // Removing a value that is already gone still counts as success, so callers need not look first.
  EXPECT_TRUE(defaults.remove("orvel.widgets.snapshot.v1"));
}

TEST(SharedDefaults, BooleanForms) {
  TemporaryFolder tmp;
  const SharedDefaults defaults(tmp.path());
  struct Row {
    const char* stored;
    std::optional<bool> read;
  };
  // Only lower-case true and false, 1 and 0 are read, with at most one newline after them:
  // "true\n" is true but "true\n\n" is nothing. An unreadable value gives nullopt, the same as an
  // absent one, not false.
  const Row rows[] = {
      {"true", true},     {"false", false},       {"true\n", true},      {"1", true},
      {"0\n", false},     {"TRUE", std::nullopt}, {"yes", std::nullopt}, {"true\n\n", std::nullopt},
      {"", std::nullopt}, {" 1", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.stored);
    tmp.writeFile("switch", row.stored);
    EXPECT_EQ(defaults.boolean("switch"), row.read);
  }
  EXPECT_EQ(defaults.boolean("absent"), std::nullopt);
  ASSERT_TRUE(defaults.setBoolean("switch", false));
  // The word is written without a newline, although reading accepts one.
  EXPECT_EQ(tmp.readFile("switch"), "false");
  EXPECT_EQ(defaults.boolean("switch"), false);
}

TEST(SharedDefaults, UnsafeKeysNeverBecomeFileNames) {
  TemporaryFolder tmp;
  // This file lies one level above the suite folder, exactly where "../outside" would lead if the
  // key were joined to the path unchecked.
  tmp.writeFile("outside", "secret");
  const SharedDefaults defaults(tmp.path() / "suite");
  // The last key needs its length of 3, or it would end at the NUL and become the valid key "a".
  const std::string keys[] = {"",    ".",       "..",   "../outside",
                              "a/b", ".hidden", "a..b", std::string("a\0b", 3)};
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(SharedDefaults::isValidKey(key));
    EXPECT_EQ(defaults.data(key), std::nullopt);
    const auto write = defaults.setData(key, "x");
    // The error may be read only from a failed write, so this stops the test before the next line
    // if the write succeeded.
    ASSERT_FALSE(write);
    EXPECT_EQ(write.error(), FileError::fromErrno(EINVAL));
    EXPECT_FALSE(defaults.remove(key));
    EXPECT_FALSE(defaults.prepareLockFile(key));
  }
  // Eight refused writes and lock requests have not even created the folder, so a key must be
  // checked before anything on disk is made.
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "suite"));
  EXPECT_EQ(tmp.readFile("outside"), "secret");
  EXPECT_TRUE(SharedDefaults::isValidKey(
      "orvel.widgets.stickerMonth.v1.0F8FAD5B-D9CB-469F-A165-70867728950E"));
}

TEST(SharedDefaults, LockFileIsHiddenBesideTheValues) {
  TemporaryFolder tmp;
  const SharedDefaults defaults(tmp.path() / "suite");
  const auto lock = defaults.prepareLockFile("orvel.widget.tapReload.pending.v1");
  ASSERT_TRUE(lock);
  // The leading dot keeps locks apart from values: a key such as ".hidden" is refused, so no value
  // can take a lock's name.
  EXPECT_EQ(*lock, tmp.path() / "suite" / ".orvel.widget.tapReload.pending.v1.lock");
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "suite"));
}

TEST(AppGroup, SettingsFromTheEnvironment) {
  TemporaryFolder tmp;
  const std::string container = tmp.path().string();
  // This folder is never created; rows use it as a path that is set but leads nowhere.
  const std::string missing = (tmp.path() / "missing").string();
  struct Row {
    const char* name;
    std::map<std::string, std::string> settings;
    bool hasContainer;
    std::string identifier;
    std::optional<std::filesystem::path> defaultsFolder;
  };
  // A container counts only if its folder exists, while ORVEL_DEFAULTS_DIR is taken as it stands,
  // even when missing and without a container.
  const Row rows[] = {
      {"nothing set", {}, false, "group.orvel.widgets", std::nullopt},
      {"container",
       {{"ORVEL_APP_GROUP_CONTAINER", container}},
       true,
       "group.orvel.widgets",
       tmp.path() / "Library/Preferences/group.orvel.widgets"},
      {"missing container folder",
       {{"ORVEL_APP_GROUP_CONTAINER", missing}},
       false,
       "group.orvel.widgets",
       std::nullopt},
      {"empty container setting",
       {{"ORVEL_APP_GROUP_CONTAINER", ""}},
       false,
       "group.orvel.widgets",
       std::nullopt},
      {"identifier",
       {{"ORVEL_APP_GROUP_CONTAINER", container}, {"ORVEL_APP_GROUP_ID", "group.test"}},
       true,
       "group.test",
       tmp.path() / "Library/Preferences/group.test"},
      {"unsafe identifier falls back",
       {{"ORVEL_APP_GROUP_CONTAINER", container}, {"ORVEL_APP_GROUP_ID", "../../etc"}},
       true,
       "group.orvel.widgets",
       tmp.path() / "Library/Preferences/group.orvel.widgets"},
      {"defaults without a container",
       {{"ORVEL_DEFAULTS_DIR", missing}},
       false,
       "group.orvel.widgets",
       std::filesystem::path(missing)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The lookup reads the row's map, so the process environment cannot affect the result. An
    // unset name gives nullopt, which differs from a name set to an empty string.
    const auto group =
        AppGroup::fromEnvironment([&](std::string_view name) -> std::optional<std::string> {
          const auto it = row.settings.find(std::string(name));
          if (it == row.settings.end()) return std::nullopt;
          return it->second;
        });
    EXPECT_EQ(group.containerURL().has_value(), row.hasContainer);
    EXPECT_EQ(group.identifier(), row.identifier);
    const auto defaults = group.sharedDefaults();
    // Both sides must agree before the expected folder is dereferenced below.
    ASSERT_EQ(defaults.has_value(), row.defaultsFolder.has_value());
    if (defaults) {
      EXPECT_EQ(defaults->folder(), *row.defaultsFolder);
    }
  }
}

TEST(AppGroup, ContainerIsAskedAfreshOnEveryCall) {
  TemporaryFolder tmp;
  const AppGroup group(tmp.path() / "later");
  EXPECT_EQ(group.containerURL(), std::nullopt);
  std::filesystem::create_directory(tmp.path() / "later");
  EXPECT_EQ(group.containerURL(), tmp.path() / "later");
}

// A group that notes its writes notes each value its defaults write, and only those that were
// written; copies of the group share the notes.
TEST(AppGroup, NotesTheFilesItsDefaultsWrite) {
  TemporaryFolder tmp;
  const auto written = std::make_shared<WrittenFiles>();
  const AppGroup group = AppGroup(tmp.path()).notingWritesIn(written);
  const AppGroup copy = group;
  const auto defaults = copy.sharedDefaults();
  ASSERT_TRUE(defaults);
  ASSERT_TRUE(defaults->setData("b", "1"));
  ASSERT_TRUE(defaults->setBoolean("a", true));
  // Taken after the first two writes, this count marks the point from which only the second write
  // of "b" is new.
  const std::size_t before = written->count();
  ASSERT_TRUE(defaults->setData("b", "2"));
  EXPECT_FALSE(defaults->setData("../escape", "x"));
  // The list holds "a" before "b" although "b" was written first, and "b" once although it was
  // written twice. The refused "../escape" is absent.
  EXPECT_EQ(written->since(0), (std::vector<std::filesystem::path>{defaults->folder() / "a",
                                                                   defaults->folder() / "b"}));
  EXPECT_EQ(written->since(before), std::vector<std::filesystem::path>{defaults->folder() / "b"});
  // Equality ignores the notes: this store records its writes and the plain one does not, yet both
  // have the same folder.
  EXPECT_EQ(*defaults, SharedDefaults(defaults->folder()));
}

}  // namespace
}  // namespace platform::foundation
