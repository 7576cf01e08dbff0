/*
 * Checks notifications that travel between processes as writes to files in a container's
 * Notifications folder. ContainerNotifier appends a line to the file named after the notification,
 * and a watcher learns of it from the kernel when that file is closed after writing. The tests
 * cover delivery across processes, creation of the folder, and names or files that must be
 * refused. post answers with a plain success value, while postReporting also gives the error;
 * RecordingNotifier stands in where only the names matter.
 */
#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/darwin/Notifier.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::darwin {
namespace {

using foundation::AppGroup;
using foundation::FileError;

constexpr const char* kName = "group.orvel.widgets.widget-action";

// The names of the files closed after writing in `folder`'s watch, read without waiting.
std::vector<std::string> closedAfterWriting(int inotifyFd) {
  std::vector<std::string> names;
  // Room for one event with the longest possible file name, since a read into a smaller buffer
  // could fail. The alignment is needed because the bytes are read as inotify_event values.
  alignas(inotify_event) char buffer[sizeof(inotify_event) + NAME_MAX + 1];
  for (;;) {
    const ssize_t n = ::read(inotifyFd, buffer, sizeof buffer);
    // The descriptor does not block, so an empty queue makes the read fail and ends the loop; a
    // blocking one would hang here.
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_CLOSE_WRITE) != 0 && event->len > 0) names.emplace_back(event->name);
      // Events vary in length: the header is followed by len bytes of name, padding included, so
      // the next event starts after both.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

TEST(ContainerNotifier, PostIsSeenByAWatcherInAnotherProcess) {
  const orvel::test_support::TemporaryFolder container;
  const auto folder = container.path() / "Notifications";
  std::filesystem::create_directories(folder);
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(fd, 0);
  // The folder must exist and be watched before the child posts, because inotify does not report
  // what happened earlier.
  ASSERT_GE(::inotify_add_watch(fd, folder.c_str(), IN_CLOSE_WRITE), 0);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so it runs none of the destructors or exit handlers copied
  // from the parent.
  if (child == 0) {
    ContainerNotifier notifier{AppGroup(container.path())};
    const bool posted = notifier.post(kName) && notifier.post(kName);
    ::_exit(posted ? 0 : 1);
  }
  int status = 0;
  // Waiting for the child first means its events are already queued when they are read without
  // blocking.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // The kernel folds repeated events that were not read yet into one, so a watcher learns that
  // posts happened, not how many; the file holds one line per post.
  const auto events = closedAfterWriting(fd);
  ASSERT_FALSE(events.empty());
  for (const std::string& event : events) EXPECT_EQ(event, kName);
  ::close(fd);
  EXPECT_EQ(container.readFile(std::filesystem::path("Notifications") / kName), "\n\n");
}

TEST(ContainerNotifier, CreatesTheFolderOnFirstPost) {
  const orvel::test_support::TemporaryFolder container;
  const ContainerNotifier notifier{AppGroup(container.path())};
  ASSERT_TRUE(notifier.postReporting(kName));
  EXPECT_TRUE(std::filesystem::is_regular_file(container.path() / "Notifications" / kName));
}

TEST(ContainerNotifier, RefusesWhatCannotBePostedSafely) {
  const orvel::test_support::TemporaryFolder container;
  struct Row {
    const char* name;
    std::string notification;
    FileError error;
  };
  // The name becomes a file name, so an empty one, one with a slash and one with a leading dot are
  // turned down as invalid arguments.
  const Row rows[] = {
      {"empty", "", FileError::fromErrno(EINVAL)},
      {"path", "../escape", FileError::fromErrno(EINVAL)},
      {"slash", "a/b", FileError::fromErrno(EINVAL)},
      {"hidden", ".name", FileError::fromErrno(EINVAL)},
  };
  const ContainerNotifier notifier{AppGroup(container.path())};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto status = notifier.postReporting(row.notification);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), row.error);
  }
  EXPECT_FALSE(std::filesystem::exists(container.path().parent_path() / "escape"));

  // Only the Notifications folder is made on demand. A container that does not exist is an error
  // and is not created.
  const ContainerNotifier homeless{AppGroup(container.path() / "missing")};
  const auto status = homeless.postReporting(kName);
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error(), FileError::noSuchFile());
  EXPECT_FALSE(std::filesystem::exists(container.path() / "missing"));
}

TEST(ContainerNotifier, DoesNotFollowALinkOrWaitOnAFifo) {
  const orvel::test_support::TemporaryFolder container;
  const auto folder = container.path() / "Notifications";
  std::filesystem::create_directories(folder);
  // The target does not exist, so a post that followed the link would create it.
  std::filesystem::create_symlink(container.path() / "target", folder / "link");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

  const ContainerNotifier notifier{AppGroup(container.path())};
  EXPECT_FALSE(notifier.postReporting("link"));
  EXPECT_FALSE(std::filesystem::exists(container.path() / "target"));
  // Nobody has the FIFO open for reading, so an ordinary open for writing would block forever; the
  // call has to return with a failure instead.
  EXPECT_FALSE(notifier.postReporting("fifo"));
}

TEST(RecordingNotifier, RemembersNamesInOrder) {
  RecordingNotifier notifier;
  EXPECT_TRUE(notifier.post("a"));
  EXPECT_TRUE(notifier.post("b"));
  EXPECT_EQ(notifier.postedNames(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace platform::darwin
