/*
 * Checks a lock that is tied to a file and held for as long as its FileLock value lives. Both ways
 * to take it are covered: acquire, and acquireWithin, which gives up after a given time. A
 * separate probe, lockIsFree, tells whether the lock can be taken, and failures are compared by
 * code, path and system reason.
 */
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/darwin/FileLock.h"
#include "tests/support/FileLockProbe.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::darwin {
namespace {

using orvel::test_support::lockIsFree;
using orvel::test_support::TemporaryFolder;
using platform::foundation::FileError;

TEST(FileLock, CreatesAnEmptyPrivateFileAndExcludesOtherOpensInTheSameProcess) {
  TemporaryFolder tmp;
  const auto path = tmp.path() / "journal.lock";
  {
    auto lock = FileLock::acquire(path);
    ASSERT_TRUE(lock);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u & ~static_cast<unsigned>(::umask(::umask(0))));
    EXPECT_EQ(info.st_size, 0);
    // The probe runs in this same process, so the lock has to hold between separate opens and not
    // just between processes.
    EXPECT_FALSE(lockIsFree(path));

    // Moving hands the lock over; the moved-from value releases nothing.
    FileLock moved = std::move(*lock);
    EXPECT_FALSE(lockIsFree(path));
  }
  EXPECT_TRUE(lockIsFree(path));
  // Release leaves the file in place. Deleting it could let one process lock the old file while
  // another locks a new one of the same name.
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(FileLock, OpenFailuresAreWriteUnknown) {
  TemporaryFolder tmp;
  std::filesystem::create_directory(tmp.path() / "journal.lock");
  tmp.writeFile("elsewhere", "");
  // Links planted at a lock file are never followed: no file is made at their targets.
  std::filesystem::create_symlink(tmp.path() / "made-by-the-lock", tmp.path() / "dangling.lock");
  std::filesystem::create_symlink(tmp.path() / "elsewhere", tmp.path() / "linked.lock");
  struct Row {
    const char* name;
    std::filesystem::path path;
    int reason;  // the system's error, said beside the code
  };
  const Row rows[] = {
      {"a folder of that name", tmp.path() / "journal.lock", EISDIR},
      {"a missing parent folder", tmp.path() / "missing" / "journal.lock", ENOENT},
      {"a link to a file that does not exist", tmp.path() / "dangling.lock", ELOOP},
      {"a link to a file", tmp.path() / "linked.lock", ELOOP},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Waiting cannot cure a failed open, so both ways of taking the lock must report the same
    // error.
    for (const bool bounded : {false, true}) {
      const auto lock = bounded ? FileLock::acquireWithin(row.path, std::chrono::seconds(1))
                                : FileLock::acquire(row.path);
      ASSERT_FALSE(lock);
      EXPECT_EQ(lock.error(), FileError::writeUnknown());
      // The error names the path that was asked for, even when that path is a link.
      EXPECT_EQ(lock.error().path(), row.path);
      EXPECT_EQ(lock.error().reason(), std::strerror(row.reason));
    }
  }
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "made-by-the-lock"));
}

TEST(FileLock, ABoundedWaitGivesUpOnAHeldLockAndTakesAFreeOne) {
  TemporaryFolder tmp;
  const auto path = tmp.path() / ".key.lock";
  {
    const auto held = FileLock::acquire(path);
    ASSERT_TRUE(held);
    // The lock is held by this very test, so a wait without a limit would never end here.
    const auto waited = FileLock::acquireWithin(path, std::chrono::milliseconds(200));
    ASSERT_FALSE(waited);
    EXPECT_EQ(waited.error(), FileError::writeUnknown());
  }
  // The holder's scope has closed, so the same call now succeeds on the file left behind.
  EXPECT_TRUE(FileLock::acquireWithin(path, std::chrono::milliseconds(200)));
}

}  // namespace
}  // namespace platform::darwin
