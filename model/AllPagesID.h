#pragma once

#include "platform/foundation/Uuid.h"

namespace orvel {

// The all-pages identifier, 00000000-0000-0000-0000-000000000000: where a page is expected it
// stands for every page together. Built once, on first use, thread-safely.
[[nodiscard]] const platform::foundation::Uuid& allPagesID();

}  // namespace orvel
