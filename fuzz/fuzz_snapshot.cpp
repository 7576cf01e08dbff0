// Fuzzes decodeSnapshot, the snapshot the host app publishes.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDecoding.h"
#include "model/OrvelWidgetSnapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvel::fuzz::fuzzReader<orvel::OrvelWidgetSnapshot>(
      data, size, [](std::string_view bytes) { return orvel::decodeSnapshot(bytes); });
}
