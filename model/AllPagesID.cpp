/*
 * Keeps one function-local static identifier and returns it by reference.
 */
#include "model/AllPagesID.h"

namespace orvel {

const platform::foundation::Uuid& allPagesID() {
  static const platform::foundation::Uuid kAllPages{};
  return kAllPages;
}

}  // namespace orvel
