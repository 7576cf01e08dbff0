/*
 * Runs the file functions against real temporary folders and checks both their results and the
 * errno they report. Failures come back as values, and a FileError compares by its code, so a test
 * can expect a bare errno while the description also names the path. The reading tests cover kinds
 * of file, size bounds and buffer reuse; the writing tests look at what is left in the folder
 * after a success, a failure and a killed writer.
 */
#include <algorithm>
#include <cerrno>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/foundation/FileSystem.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::foundation {
namespace {

using orvel::test_support::ChildProcess;
using orvel::test_support::TemporaryFolder;

TEST(FileSystem, CreateDirectoriesMakesParentsAndAcceptsAnExistingFolder) {
  TemporaryFolder tmp;
  const auto folder = tmp.path() / "a" / "b" / "c";
  ASSERT_TRUE(createDirectories(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(createDirectories(folder));

  tmp.writeFile("file", "x");
  const auto blocked = createDirectories(tmp.path() / "file" / "below");
  ASSERT_FALSE(blocked);
  // A file in a parent's place is reported as EEXIST too, where a bare mkdir below it would give
  // ENOTDIR.
  EXPECT_EQ(blocked.error(), FileError::fromErrno(EEXIST));
  const auto same = createDirectories(tmp.path() / "file");
  ASSERT_FALSE(same);
  EXPECT_EQ(same.error(), FileError::fromErrno(EEXIST));
  // The error stays the system's; the reason says what stands in the way.
  EXPECT_EQ(same.error().reason(), "a regular file where a folder belongs");
  EXPECT_EQ(same.error().descriptionWithReason(), "File exists: " + (tmp.path() / "file").string() +
                                                      " (a regular file where a folder belongs)");
}

TEST(FileSystem, FileKindTextSaysWhatStandsAtAPath) {
  TemporaryFolder tmp;
  tmp.writeFile("file", "x");
  // The link's text is relative to its own folder, so it does lead to "file"; the expected kind is
  // still that of the link and not of what it points to.
  std::filesystem::create_symlink("file", tmp.path() / "link");
  ASSERT_EQ(::mkfifo((tmp.path() / "fifo").c_str(), 0600), 0);
  const std::pair<std::filesystem::path, const char*> rows[] = {
      {tmp.path(), "a folder"},
      {tmp.path() / "file", "a regular file"},
      {tmp.path() / "link", "a symbolic link"},
      {tmp.path() / "fifo", "a FIFO"},
      {"/dev/null", "a character device"},
      {tmp.path() / "nothing", ""},
  };
  for (const auto& [path, kind] : rows) {
    SCOPED_TRACE(path.string());
    EXPECT_EQ(fileKindText(path), kind);
  }
}

TEST(FileSystem, ListDirectoryGivesEveryNameIncludingHiddenOnes) {
  TemporaryFolder tmp;
  tmp.writeFile("one.json", "1");
  tmp.writeFile(".hidden", "2");
  std::filesystem::create_directory(tmp.path() / "sub");
  auto names = listDirectory(tmp.path());
  ASSERT_TRUE(names);
  // The system lists a folder in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names->begin(), names->end());
  EXPECT_EQ(*names, (std::vector<std::string>{".hidden", "one.json", "sub"}));

  const auto missing = listDirectory(tmp.path() / "missing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), FileError::fromErrno(ENOENT));
}

TEST(FileSystem, ReadFileRefusesWhatIsNotARegularFileWithoutBlocking) {
  TemporaryFolder tmp;
  // The explicit length keeps the NUL and the "b"; built from the literal alone, the string would
  // end after "a".
  tmp.writeFile("plain", std::string("a\0b", 3));
  // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a reader that
  // blocked would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((tmp.path() / "pipe.json").c_str(), 0600), 0);
  std::filesystem::create_directory(tmp.path() / "folder");

  const auto plain = readFile(tmp.path() / "plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(*plain, std::string("a\0b", 3));
  EXPECT_TRUE(isRegularFile(tmp.path() / "plain"));

  struct Row {
    const char* name;
    int error;
  };
  const Row rows[] = {{"pipe.json", EINVAL}, {"folder", EISDIR}, {"missing", ENOENT}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(isRegularFile(tmp.path() / row.name));
    const auto read = readFile(tmp.path() / row.name);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), FileError::fromErrno(row.error));
  }
}

TEST(FileSystem, ReadFileRefusesAFileLargerThanItsBound) {
  TemporaryFolder tmp;
  tmp.writeFile("four", "1234");
  // The bound is inclusive: four bytes pass with a bound of 4 and are refused with 3.
  EXPECT_EQ(readFile(tmp.path() / "four", 4).valueOr(""), "1234");
  const auto tooBig = readFile(tmp.path() / "four", 3);
  ASSERT_FALSE(tooBig);
  EXPECT_EQ(tooBig.error(), FileError::fromErrno(EFBIG));
}

TEST(FileSystem, FolderReadsItsFilesByNameIntoOneReusedBuffer) {
  TemporaryFolder tmp;
  tmp.writeFile("long", std::string(5000, 'x'));
  tmp.writeFile("short", "ab");
  tmp.writeFile(".hidden", "");
  std::filesystem::create_directory(tmp.path() / "sub");
  const auto folder = Folder::open(tmp.path());
  ASSERT_TRUE(folder);
  // The names are views and not copies, so the storage passed along with them has to outlive them
  // and stay unchanged while they are used.
  std::string storage;
  std::vector<std::string_view> names;
  ASSERT_TRUE(folder->list(storage, names));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string_view>{".hidden", "long", "short", "sub"}));

  // The bytes, then the padding; a shorter file after a longer one leaves nothing of it.
  std::string buffer;
  // The result counts the file's bytes alone, while the buffer's size includes the padding: 5000 +
  // 8 = 5008, and later 2 + 8 = 10.
  EXPECT_EQ(folder->readFileInto("long", buffer, 8).valueOr(0), 5000u);
  EXPECT_EQ(buffer.size(), 5008u);
  EXPECT_EQ(folder->readFileInto("short", buffer, 8).valueOr(0), 2u);
  EXPECT_EQ(buffer.size(), 10u);
  EXPECT_EQ(buffer.substr(0, 2), "ab");
  // The right answer is 0 here, so the fallback is 1; with 0 a failed read would pass unnoticed.
  EXPECT_EQ(folder->readFileInto(".hidden", buffer, 8).valueOr(1), 0u);
  const auto tooBig = folder->readFileInto("long", buffer, 8, 4999);
  ASSERT_FALSE(tooBig);
  EXPECT_EQ(tooBig.error(), FileError::fromErrno(EFBIG));
  const auto notAFile = folder->readFileInto("sub", buffer, 8);
  ASSERT_FALSE(notAFile);
  EXPECT_EQ(notAFile.error(), FileError::fromErrno(EISDIR));
}

TEST(FileSystem, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  for (const WriteDurability durability : {WriteDurability::flushed, WriteDurability::cached}) {
    SCOPED_TRACE(durability == WriteDurability::flushed ? "flushed" : "cached");
    // A new folder for each durability, so that in both modes the first write creates the file and
    // the second replaces it.
    TemporaryFolder tmp;
    const auto target = tmp.path() / "A.json";
    ASSERT_TRUE(writeFileAtomically(target, "first", durability));
    ASSERT_TRUE(writeFileAtomically(target, "second", durability));
    EXPECT_EQ(tmp.readFile("A.json"), "second");
    const auto names = listDirectory(tmp.path());
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, std::vector<std::string>{"A.json"});
  }
}

TEST(FileSystem, FailedAtomicWriteKeepsTheEarlierFile) {
  TemporaryFolder tmp;
  // A folder in the target's place: the rename fails after the bytes were written.
  std::filesystem::create_directories(tmp.path() / "A.json" / "inside");
  for (const WriteDurability durability : {WriteDurability::flushed, WriteDurability::cached}) {
    const auto overFolder = writeFileAtomically(tmp.path() / "A.json", "new", durability);
    ASSERT_FALSE(overFolder);
    EXPECT_EQ(overFolder.error(), FileError::fromErrno(EISDIR));
    EXPECT_TRUE(std::filesystem::is_directory(tmp.path() / "A.json" / "inside"));
    // A.json is the one entry left, so the failed write also removed its temporary file.
    EXPECT_EQ(listDirectory(tmp.path())->size(), 1u);
  }

  // A missing parent folder is not created on the way; the write fails instead.
  const auto noFolder = writeFileAtomically(tmp.path() / "missing" / "B.json", "new");
  ASSERT_FALSE(noFolder);
  // Equal by code; the description names the file.
  EXPECT_EQ(noFolder.error(), FileError::fromErrno(ENOENT));
  EXPECT_EQ(noFolder.error().description(), FileError::fromErrno(ENOENT).description() + ": " +
                                                (tmp.path() / "missing" / "B.json").string());
}

// A write through a link lands on the link's target; nothing that is not a regular file is ever
// chosen to be replaced.
TEST(FileSystem, RegularFileTargetFollowsLinksAndRefusesWhatIsNoFile) {
  TemporaryFolder tmp;
  namespace fs = std::filesystem;
  const fs::path root = tmp.path();
  tmp.writeFile("plain.png", "old");
  tmp.writeFile("sub/deep.png", "old");
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  fs::create_directory(root / "folder");
  fs::create_symlink(root / "plain.png", root / "absolute");
  fs::create_symlink("deep.png", root / "sub" / "relative");
  // Takes two steps: sub/relative, then deep.png, which is resolved against sub and not the root.
  // The result is sub/deep.png.
  fs::create_symlink("sub/relative", root / "chain");
  // A link to nothing is accepted, and the target is the file that a write would create.
  fs::create_symlink("nothing-yet.png", root / "dangling");
  fs::create_symlink("pipe", root / "to-pipe");
  fs::create_symlink("folder", root / "to-folder");
  fs::create_symlink("loop", root / "loop");

  struct Row {
    const char* name;
    fs::path target;  // empty when refused
    int error;
  };
  const Row rows[] = {
      {"missing.png", root / "missing.png", 0},
      {"plain.png", root / "plain.png", 0},
      {"absolute", root / "plain.png", 0},
      {"chain", root / "sub" / "deep.png", 0},
      {"dangling", root / "nothing-yet.png", 0},
      {"pipe", {}, EINVAL},
      {"to-pipe", {}, EINVAL},
      {"folder", {}, EISDIR},
      {"to-folder", {}, EISDIR},
      {"loop", {}, ELOOP},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto target = regularFileTarget(root / row.name);
    if (row.error == 0) {
      ASSERT_TRUE(target) << target.error().description();
      // weakly_canonical also accepts paths whose last part does not exist, as in the
      // "missing.png" and "dangling" rows.
      EXPECT_EQ(fs::weakly_canonical(*target), fs::weakly_canonical(row.target));
    } else {
      ASSERT_FALSE(target);
      EXPECT_EQ(target.error(), FileError::fromErrno(row.error));
    }
  }
}

// A writer killed in the middle of its writes leaves each ".json" file whole: either absent or
// with one complete content, never a prefix.
TEST(FileSystem, WriterKilledMidWriteLeavesNoPartialJsonFile) {
  TemporaryFolder tmp;
  // 8 MiB, so that a write lasts long enough for the kill to be likely to land inside one.
  const std::string big(8 << 20, 'x');
  ChildProcess writer([&](const ChildProcess::Ready& ready) {
    for (int round = 0;; ++round) {
      // Signalled after two rounds of writing, so the kill comes while an earlier R.json is being
      // replaced.
      if (round == 2) ready();
      (void)writeFileAtomically(tmp.path() / "R.json",
                                round % 2 == 0 ? big : std::string(big.size(), 'y'));
    }
    // Not reached, as the loop has no exit; it gives the lambda its int result.
    return 0;
  });
  ASSERT_TRUE(writer.waitUntilReady());
  ::usleep(3000);
  writer.kill();
  ASSERT_EQ(writer.wait(), -1);

  const auto names = listDirectory(tmp.path());
  ASSERT_TRUE(names);
  for (const auto& name : *names) {
    // A killed writer cannot clean up, so a temporary file under another name may remain and is
    // skipped.
    if (!name.ends_with(".json")) continue;
    SCOPED_TRACE(name);
    const std::string content = tmp.readFile(name);
    ASSERT_EQ(content.size(), big.size());
    // The size alone would not reveal a mix of both contents, since they are equally long.
    EXPECT_TRUE(content == big || content == std::string(big.size(), 'y'));
  }
}

}  // namespace
}  // namespace platform::foundation
