#pragma once

// The checks every decoder target makes: whatever the bytes, decoding returns a value or an
// error (never a crash, a leak or undefined behaviour); the streaming reader and the reference
// decoder over nlohmann's parse agree (an equal value from both, or from both an error at the
// same JSON pointer, with the same message unless both found a syntax error); and a value that
// decodes encodes again and decodes back to an equal value, so the widgets' writers and readers
// agree.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/foundation/Json.h"
#include "platform/foundation/JsonReader.h"
#include "tests/support/DecoderAgreement.h"

namespace orvel::fuzz {

[[noreturn]] inline void failRoundTrip(const char* what) {
  std::fprintf(stderr, "round trip broken: %s\n", what);
  std::abort();
}

// Decodes `bytes` with `decode` (bytes -> Expected<T, DecodingError>) and checks the round trip.
template <class Decode>
int fuzzDecoding(const std::uint8_t* data, std::size_t size, Decode decode) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto value = decode(bytes);
  if (!value) return 0;
  // The parser refuses numbers beyond double's range and ill-formed UTF-8, so every decoded
  // value is one the encoder takes.
  const auto encoded = platform::foundation::json::encodeDocument(*value);
  if (!encoded) failRoundTrip("a decoded value does not encode");
  const auto again = decode(std::string_view(*encoded));
  if (!again) failRoundTrip("the encoded value does not decode");
  if (!(*again == *value)) failRoundTrip("the decoded value differs after encoding");
  const auto reencoded = platform::foundation::json::encodeDocument(*again);
  if (!reencoded || *reencoded != *encoded) failRoundTrip("encoding is not stable");
  return 0;
}

// Decodes `bytes` with `read` (the streaming reader, as the extension decodes them), checks it
// against the reference decoder, and checks the round trip.
template <class T, class Read>
int fuzzReader(const std::uint8_t* data, std::size_t size, Read read) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string difference = orvel::test_support::disagreement(
      read(bytes), platform::foundation::json::decodeDocument<T>(bytes));
  if (!difference.empty()) {
    std::fprintf(stderr, "decoders disagree: %s\n", difference.c_str());
    std::abort();
  }
  return fuzzDecoding(data, size, read);
}

// The same for any record the reader reads.
template <class T>
int fuzzDocument(const std::uint8_t* data, std::size_t size) {
  return fuzzReader<T>(data, size, [](std::string_view bytes) {
    return platform::foundation::json::readDocument<T>(bytes);
  });
}

}  // namespace orvel::fuzz
