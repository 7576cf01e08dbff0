#include "host/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orvel::host {

void configureProcessMemory() {
#if defined(__GLIBC__)
  // Setting the threshold also stops glibc from moving it.
  constexpr int kLargeBlockBytes = 128 * 1024;
  ::mallopt(M_ARENA_MAX, 1);
  ::mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace orvel::host
