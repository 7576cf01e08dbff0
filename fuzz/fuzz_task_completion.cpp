// Fuzzes the to-do completion inbox's request decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDecoding.h"
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvel::fuzz::fuzzDocument<orvel::OrvelWidgetTaskCompletionRequest>(data, size);
}
