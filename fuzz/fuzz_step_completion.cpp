// Fuzzes the step completion inbox's request decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDecoding.h"
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvel::fuzz::fuzzDocument<orvel::OrvelWidgetStepCompletionRequest>(data, size);
}
