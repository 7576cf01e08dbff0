/*
 * Prints with an explicit length, since a string_view may lack a terminator, then aborts.
 */
#include "platform/foundation/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace platform::foundation {

void fatal(std::string_view what) {
  std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace platform::foundation
