// Fuzzes the quick action inbox's decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDecoding.h"
#include "model/OrvelWidgetQuickAction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvel::fuzz::fuzzDocument<orvel::OrvelWidgetQuickAction>(data, size);
}
