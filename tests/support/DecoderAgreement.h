#pragma once

// Whether the streaming reader (JsonReader.h) and the reference decoder over nlohmann's parse
// (Json.h) agree on a document: both decode it to equal values, or both refuse it with the same
// JSON pointer, and with the same message unless both found a syntax error (whose wording is
// each parser's own). Plain C++, for the tests and the fuzz targets alike.

#include <string>
#include <string_view>

#include "platform/foundation/Json.h"
#include "platform/foundation/JsonReader.h"

namespace orvel::test_support {

inline bool isSyntaxError(const platform::foundation::json::DecodingError& error) {
  return error.pointer().empty() && error.message().starts_with("invalid JSON");
}

// Empty when `read` and `reference` agree, otherwise how they differ.
template <class Result>
std::string disagreement(const Result& read, const Result& reference) {
  if (read && reference) return *read == *reference ? "" : "different values";
  if (read) return "only the reader accepts (reference: " + reference.error().description() + ")";
  if (reference) return "only the reference accepts (reader: " + read.error().description() + ")";
  const auto& a = read.error();
  const auto& b = reference.error();
  if (a.pointer() == b.pointer() &&
      ((isSyntaxError(a) && isSyntaxError(b)) || a.message() == b.message())) {
    return "";
  }
  return "reader \"" + a.description() + "\", reference \"" + b.description() + "\"";
}

// The same for `bytes` decoded as a T by each.
template <class T>
std::string decoderDisagreement(std::string_view bytes) {
  return disagreement(platform::foundation::json::readDocument<T>(bytes),
                      platform::foundation::json::decodeDocument<T>(bytes));
}

}  // namespace orvel::test_support
