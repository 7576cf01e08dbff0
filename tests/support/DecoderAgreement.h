#pragma once

// Checks that the streaming reader (JsonReader.h) and the reference decoder over nlohmann's
// parse (Json.h) agree on a document: both decode it to equal values, or both refuse it with
// the same JSON pointer, and with the same message unless both found a syntax error (whose
// wording is each parser's own).

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/foundation/Json.h"
#include "platform/foundation/JsonReader.h"

namespace orvel::testing {

inline bool isSyntaxError(const platform::foundation::json::DecodingError& error) {
  return error.pointer().empty() && error.message().starts_with("invalid JSON");
}

template <class T>
::testing::AssertionResult decodersAgree(std::string_view bytes) {
  namespace json = platform::foundation::json;
  const auto read = json::readDocument<T>(bytes);
  const auto reference = json::decodeDocument<T>(bytes);
  if (read && reference) {
    if (*read == *reference) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "different values from " << bytes;
  }
  if (read.hasValue() != reference.hasValue()) {
    return ::testing::AssertionFailure()
           << "only " << (read ? "the reader" : "the reference") << " accepts " << bytes << " ("
           << (read ? reference.error() : read.error()).description() << ")";
  }
  const auto& a = read.error();
  const auto& b = reference.error();
  const bool bothSyntax = isSyntaxError(a) && isSyntaxError(b);
  if (a.pointer() == b.pointer() && (bothSyntax || a.message() == b.message())) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "reader \"" << a.description() << "\", reference \""
                                       << b.description() << "\" for " << bytes;
}

}  // namespace orvel::testing
