/*
 * Builds one identifier on the first call and returns that same object afterwards.
 */
#include "model/ZeroUUID.h"

namespace orvel {

const platform::foundation::Uuid& zeroUUID() {
  static const platform::foundation::Uuid kZero{};
  return kZero;
}

}  // namespace orvel
