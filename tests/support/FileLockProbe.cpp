/*
 * Tries the lock on its own open file, so even a lock held by this process counts; closing
 * releases it.
 */
#include "tests/support/FileLockProbe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvel::test_support {

bool lockIsFree(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

}  // namespace orvel::test_support
