#include "platform/foundation/Uuid.h"

#include <array>

#include <sys/random.h>
#include <uuid/uuid.h>

namespace platform::foundation {

namespace {

// The value of each byte as a hexadecimal digit of either case; 0xFF for any other byte.
constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
  std::array<std::uint8_t, 256> table{};
  table.fill(0xFF);
  for (int c = '0'; c <= '9'; ++c)
    table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c)
    table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c)
    table[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
  return table;
}();

// Where each byte's two digits start in the 8-4-4-4-12 form.
constexpr std::array<std::size_t, 16> kBytePositions = {0,  2,  4,  6,  9,  11, 14, 16,
                                                        19, 21, 24, 26, 28, 30, 32, 34};

}  // namespace

std::optional<Uuid> Uuid::parse(std::string_view text) {
  // Exactly the 36-character form with hyphens, in either case, as libuuid's parser takes it;
  // decoded here in the same pass as the check (snapshots hold thousands of identifiers).
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' ||
      text[23] != '-') {
    return std::nullopt;
  }
  Bytes bytes{};
  std::uint8_t invalid = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t high = kHexDigits[static_cast<unsigned char>(text[kBytePositions[i]])];
    const std::uint8_t low = kHexDigits[static_cast<unsigned char>(text[kBytePositions[i] + 1])];
    invalid |= high | low;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  if (invalid & 0xF0) return std::nullopt;
  return Uuid(bytes);
}

Uuid Uuid::random() {
  Bytes bytes;
  // The kernel's generator in one call; libuuid's own (the fallback) reseeds its local generator
  // on every call, which costs more than the identifier is worth.
  if (::getrandom(bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Uuid(bytes);
  }
  uuid_t raw;
  uuid_generate_random(raw);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = raw[i];
  return Uuid(bytes);
}

std::string Uuid::uuidString() const {
  uuid_t raw;
  for (std::size_t i = 0; i < bytes_.size(); ++i) raw[i] = bytes_[i];
  char buffer[37];
  uuid_unparse_upper(raw, buffer);
  return std::string(buffer, 36);
}

}  // namespace platform::foundation
