#include "platform/foundation/Uuid.h"

#include <cctype>

#include <uuid/uuid.h>

namespace platform::foundation {

std::optional<Uuid> Uuid::parse(std::string_view text) {
  // libuuid's parser accepts exactly the 36-character form with hyphens, in either case.
  if (text.size() != 36) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
      return std::nullopt;
    }
  }
  char buffer[37];
  text.copy(buffer, 36);
  buffer[36] = '\0';
  uuid_t raw;
  if (uuid_parse(buffer, raw) != 0) return std::nullopt;
  Bytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = raw[i];
  return Uuid(bytes);
}

Uuid Uuid::random() {
  uuid_t raw;
  uuid_generate_random(raw);
  Bytes bytes;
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
