#pragma once

// The identifiers tests name by a number or a digit, built one way for every test program.

#include <cstdint>

#include "platform/foundation/Uuid.h"

namespace orvel::test_support {

// The identifier whose last eight bytes hold `n`, big-endian: 3 gives
// "00000000-0000-0000-0000-000000000003", 0xAB gives "...-0000000000AB".
[[nodiscard]] platform::foundation::Uuid testUuid(std::uint64_t n);

// A UUID with every digit `digit` ("1" gives 11111111-1111-...), as the example container's
// records and templates are named.
[[nodiscard]] platform::foundation::Uuid uuidOfDigit(char digit);

}  // namespace orvel::test_support
