/*
 * Checks in a death test, which runs the call in a child process, that fatal ends the process and
 * prints its reason.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Fatal.h"

namespace platform::foundation {
namespace {

TEST(FatalDeathTest, StopsWithItsReason) {
  EXPECT_DEATH(fatal("a painter node without its two children"),
               "fatal: a painter node without its two children");
}

}  // namespace
}  // namespace platform::foundation
