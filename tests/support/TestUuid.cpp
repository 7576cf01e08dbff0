/*
 * Builds predictable identifiers from a number or from one repeated digit.
 */
#include "tests/support/TestUuid.h"

#include <string>

namespace orvel::test_support {

platform::foundation::Uuid testUuid(std::uint64_t n) {
  platform::foundation::Uuid::Bytes bytes{};
  // Runs from the last byte, 15, down to 8, lowest bits first: 0x1234 puts 0x34 in byte 15 and
  // 0x12 in byte 14.
  for (std::size_t i = bytes.size(); i-- > bytes.size() - 8; n >>= 8) {
    bytes[i] = static_cast<std::uint8_t>(n & 0xFF);
  }
  return platform::foundation::Uuid(bytes);
}

platform::foundation::Uuid uuidOfDigit(char digit) {
  const std::string four(4, digit);
  return platform::foundation::Uuid::parse(four + four + "-" + four + "-" + four + "-" + four +
                                           "-" + std::string(12, digit))
      .value();
}

}  // namespace orvel::test_support
