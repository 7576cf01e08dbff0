/*
 * Turns a post into a file write. The checks run in order (name, container, folder, open, write),
 * and the first that fails ends the post with its error; the group hears of the file only at the
 * end.
 */
#include "platform/darwin/Notifier.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/SharedDefaults.h"

namespace platform::darwin {

using foundation::FileError;
using foundation::Status;

Status ContainerNotifier::post(std::string_view name) { return postReporting(name); }

Status ContainerNotifier::postReporting(std::string_view name) const {
  if (!foundation::SharedDefaults::isValidKey(name)) return FileError::fromErrno(EINVAL);
  const auto container = group_.containerURL();
  if (!container) return FileError::noSuchFile();
  const std::filesystem::path folder = *container / kFolderName;
  if (auto status = foundation::createDirectories(folder); !status) return status;

  const std::filesystem::path file = folder / std::string(name);
  // O_NOFOLLOW: a link planted under the name must not make a post write elsewhere; O_NONBLOCK:
  // a FIFO planted there must not make it wait.
  const int fd = ::open(file.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return FileError::fromErrno(errno).at(file);
  ssize_t written;
  // A write interrupted before its byte went out gives EINTR, so trying again cannot add a second
  // newline for one post.
  do {
    written = ::write(fd, "\n", 1);
  } while (written < 0 && errno == EINTR);
  // Kept before the close, which may overwrite errno.
  const int writeError = written < 0 ? errno : 0;
  ::close(fd);
  if (writeError != 0) return FileError::fromErrno(writeError).at(file);
  // Reached only after the byte is written, so a failed post is never noted.
  group_.noteWritten(file);
  return foundation::ok();
}

}  // namespace platform::darwin
