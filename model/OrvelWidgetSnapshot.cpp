/*
 * Builds the fallback snapshot and decodes published ones with a JSON reader, either a temporary
 * one over given bytes or the caller's over its filled buffer.
 */
#include "model/OrvelWidgetSnapshot.h"

#include "platform/foundation/JsonReader.h"

namespace orvel {

using namespace platform::foundation::json;

OrvelWidgetSnapshot OrvelWidgetSnapshot::empty() {
  OrvelWidgetSnapshot snapshot;
  // Its mere presence keeps a legacy week selection from being derived.
  snapshot.weekSelectionVersion = 1;
  return snapshot;
}

platform::foundation::Expected<OrvelWidgetSnapshot, DecodingError> decodeSnapshot(
    std::string_view bytes) {
  Reader reader;
  return reader.decode<OrvelWidgetSnapshot>(bytes);
}

platform::foundation::Expected<OrvelWidgetSnapshot, DecodingError> decodeSnapshot(
    Reader& reader, std::size_t size) {
  return reader.decodeBuffer<OrvelWidgetSnapshot>(size);
}

}  // namespace orvel
