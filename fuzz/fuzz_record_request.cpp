// Fuzzes the quick record inbox's request decoder.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzDecoding.h"
#include "model/inbox/OrvelWidgetRecordRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return orvel::fuzz::fuzzDocument<orvel::OrvelWidgetRecordRequest>(data, size);
}
