#pragma once

#include <chrono>
#include <filesystem>

#include "platform/foundation/FileError.h"

namespace platform::darwin {

// An exclusive advisory lock (`flock`) on a whole file, held for the life of the value.
//
// The lock belongs to the open file description, so every `acquire` competes with every other,
// in this process as well as in others: two acquisitions of one path never overlap, and taking
// it again while holding it waits forever. The file is created empty (mode 0600, less the
// process's umask) when missing; nothing is ever written to it. A symbolic link at the path is
// never followed (a link planted there could make the lock create a file elsewhere): it fails
// like any other open.
class FileLock {
 public:
  // Opens (creating) `path` and waits, without a time limit, for the exclusive lock. An open
  // that fails (no permission, a folder of that name, a missing parent folder) or a lock that
  // fails (an interrupted wait) gives `FileError::writeUnknown()`, with the system's error as its
  // reason; there is no retry.
  [[nodiscard]] static platform::foundation::Result<FileLock> acquire(
      const std::filesystem::path& path);
  // The same, waiting at most `maxWait`: a lock that another holder keeps longer gives
  // `FileError::writeUnknown()` too (with no reason).
  [[nodiscard]] static platform::foundation::Result<FileLock> acquireWithin(
      const std::filesystem::path& path, std::chrono::milliseconds maxWait);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // Releases the lock and closes the descriptor.
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  void release() noexcept;
  int fd_ = -1;
};

}  // namespace platform::darwin
