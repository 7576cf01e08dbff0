/*
 * Takes and drops whole-file `flock` locks. Each acquiring function opens a descriptor of its own,
 * then either blocks in the kernel or polls against a deadline, and closes the descriptor if the
 * lock fails. On success the descriptor passes to a FileLock, which gives it up through release()
 * when destroyed or assigned over.
 */
#include "platform/darwin/FileLock.h"

#include <cerrno>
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

}  // namespace

Result<FileLock> FileLock::acquire(const std::filesystem::path& path) {
  const int fd = openLockFile(path);
  if (fd < 0) return FileError::writeUnknown().at(path);
  if (::flock(fd, LOCK_EX) != 0) {
    ::close(fd);
    return FileError::writeUnknown().at(path);
  }
  return FileLock(fd);
}

Result<FileLock> FileLock::acquireWithin(const std::filesystem::path& path,
                                         std::chrono::milliseconds maxWait) {
  constexpr auto kPoll = std::chrono::milliseconds(10);
  const int fd = openLockFile(path);
  if (fd < 0) return FileError::writeUnknown().at(path);
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // The deadline is checked only after a failed try, so even a zero `maxWait` gets one attempt.
    // With 25 ms the tries fall near 0, 10, 20 and 30 ms, and the last gives up.
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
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
