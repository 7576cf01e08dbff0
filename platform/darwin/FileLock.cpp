#include "platform/darwin/FileLock.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::darwin {

using platform::foundation::FileError;
using platform::foundation::Result;

namespace {

int openLockFile(const std::filesystem::path& path) {
  // Without O_CLOEXEC a program started by exec would inherit the descriptor and could keep the
  // lock alive.
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// What a lock that cannot be opened or taken gives: the platform's one error, with the system's
// own error behind it for a person.
FileError failure(const std::filesystem::path& path, int error) {
  return FileError::writeUnknown().because(std::strerror(error)).at(path);
}

}  // namespace

Result<FileLock> FileLock::acquire(const std::filesystem::path& path) {
  const int fd = openLockFile(path);
  if (fd < 0) return failure(path, errno);
  if (::flock(fd, LOCK_EX) != 0) {
    const int error = errno;
    ::close(fd);
    return failure(path, error);
  }
  return FileLock(fd);
}

Result<FileLock> FileLock::acquireWithin(const std::filesystem::path& path,
                                         std::chrono::milliseconds maxWait) {
  constexpr auto kPoll = std::chrono::milliseconds(10);
  const int fd = openLockFile(path);
  if (fd < 0) return failure(path, errno);
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error != EWOULDBLOCK && error != EINTR) {
      ::close(fd);
      return failure(path, error);
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      ::close(fd);
      return FileError::writeUnknown().at(path);
    }
    std::this_thread::sleep_for(kPoll);
  }
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  // Without this check a self-move would drop the lock.
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() noexcept {
  if (fd_ < 0) return;
  // Both results are ignored: closing the last descriptor drops the lock in any case.
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform::darwin
