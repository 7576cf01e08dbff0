#pragma once

// The JSON coding rules of every record, in one place:
// - keys are the field names; members that match no field are ignored;
// - a required field that is missing or null fails the record; an optional one that is missing
//   or null is absent; a value of the wrong type fails either way;
// - Booleans are only true and false; integers are exact (5.0 and 1e3 are 5 and 1000, 5.5 and
//   out-of-range values fail); UUIDs are strings parsed strictly; dates are numbers of seconds
//   since 2001-01-01 UTC;
// - a failing element fails its list and everything that contains it;
// - encoding leaves absent optionals out, writes UUIDs in upper case and doubles so that they
//   read back bit for bit, and fails on a non-finite number.
//
// A record plugs in with its list of members (JsonFields.h), which both decoders and the encoder
// read, or with two free functions found by argument-dependent lookup:
//   void from_json(const Json& object, Record& out);   // reads with required()/optional()
//   void to_json(Json& object, const Record& value);   // writes with put()
// This file's decoders read a parsed nlohmann value; JsonReader.h reads the same rules straight
// from the bytes with simdjson's On-Demand API, and the tests and fuzz targets check that the two
// agree.

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Expected.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/RawEnum.h"
#include "platform/foundation/Uuid.h"

namespace platform::foundation::json {

using Json = nlohmann::json;

// Why a document did not decode, and where: `pointer()` is a JSON pointer ("/agenda/3/id").
class DecodingError : public std::exception {
 public:
  explicit DecodingError(std::string message);
  // Puts one path segment (an object key or an array index) in front of the pointer.
  void prependKey(std::string_view key);
  void prependIndex(std::size_t index);

  [[nodiscard]] const std::string& pointer() const { return pointer_; }
  [[nodiscard]] const std::string& message() const { return message_; }
  // "pointer: message", or the message alone at the root.
  [[nodiscard]] const std::string& description() const { return description_; }
  [[nodiscard]] const char* what() const noexcept override { return description_.c_str(); }

 private:
  void refresh();
  std::string pointer_;
  std::string message_;
  std::string description_;
};

// Why a value could not be encoded (a non-finite number), and where.
class EncodingError : public DecodingError {
 public:
  using DecodingError::DecodingError;
};

// ---- Leaf decoders: strict type and range checks, never nlohmann's lenient get<T>(). ----
void decode(const Json& j, bool& out);
void decode(const Json& j, std::int64_t& out);
void decode(const Json& j, std::uint32_t& out);
void decode(const Json& j, double& out);
void decode(const Json& j, std::string& out);
void decode(const Json& j, Uuid& out);
void decode(const Json& j, Date& out);
void decode(const Json& j, DateInterval& out);

// Raw-value enumerations with text raw values decode through their table.
template <RawEnum E>
requires std::is_convertible_v<RawValueOf<E>, std::string_view>
void decode(const Json& j, E& out);

template <class T>
void decode(const Json& j, std::vector<T>& out);
template <class T>
void decode(const Json& j, std::map<std::string, T>& out);

// Documents nested deeper than this many arrays and objects are refused: both decoders bound
// their recursion by it.
inline constexpr int kMaxNesting = 1024;

// The leaf rules, shared by both decoders: each returns the value or throws its DecodingError.
namespace detail {
inline constexpr const char* kExpectedBoolean = "expected a Boolean";
inline constexpr const char* kExpectedInteger = "expected an integer";
inline constexpr const char* kExpectedNumber = "expected a number";
inline constexpr const char* kExpectedString = "expected a string";
inline constexpr const char* kExpectedUuid = "expected a UUID string";
inline constexpr const char* kExpectedDate = "expected a date number";
inline constexpr const char* kExpectedArray = "expected an array";
inline constexpr const char* kExpectedObject = "expected an object";
inline constexpr const char* kMissingField = "missing required field";
inline constexpr const char* kNullField = "required field is null";

void requireObject(const Json& j);
[[noreturn]] void failUnknownRawValue(const std::string& raw);
// An integer written with a fraction or an exponent: exact and within range, or a failure.
[[nodiscard]] std::int64_t integerFromDouble(double value);
[[nodiscard]] std::int64_t integerFromUnsigned(std::uint64_t value);
[[nodiscard]] std::uint32_t narrowToUInt32(std::int64_t value);
[[nodiscard]] Uuid uuidFromText(std::string_view text);
// A decoded interval whose duration is negative fails at "/duration".
void checkDuration(const DateInterval& value);
// The error for a required field that is missing (or null), already at its key.
[[nodiscard]] DecodingError fieldError(std::string_view key, const char* message);
}  // namespace detail

// Records: anything with an ADL `from_json(const Json&, T&)` that is not a leaf type above.
template <class T>
requires(std::is_class_v<T> && !RawEnum<T> &&
         requires(const Json& j, T& v) { from_json(j, v); }) void decode(const Json& j, T& out) {
  detail::requireObject(j);
  from_json(j, out);
}

template <class T, class Member>
void decodeField(const Json& j, const Field<T, Member>& field, T& out);

// Records with a list of members: each field read with required() or optional(), in order.
template <HasJsonFields T>
void decode(const Json& j, T& out) {
  detail::requireObject(j);
  std::apply([&](const auto&... fields) { (decodeField(j, fields, out), ...); }, fieldsOf<T>);
}

template <RawEnum E>
requires std::is_convertible_v<RawValueOf<E>, std::string_view>
void decode(const Json& j, E& out) {
  std::string raw;
  decode(j, raw);
  const auto value = enumFromRawValue<E>(std::string_view(raw));
  if (!value) detail::failUnknownRawValue(raw);
  out = *value;
}

template <class T>
void decode(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) throw DecodingError(detail::kExpectedArray);
  std::vector<T> result;
  result.reserve(j.size());
  std::size_t index = 0;
  for (const auto& element : j) {
    try {
      decode(element, result.emplace_back());
    } catch (DecodingError& e) {
      e.prependIndex(index);
      throw;
    }
    ++index;
  }
  out = std::move(result);
}

template <class T>
void decode(const Json& j, std::map<std::string, T>& out) {
  if (!j.is_object()) throw DecodingError(detail::kExpectedObject);
  std::map<std::string, T> result;
  for (auto it = j.begin(); it != j.end(); ++it) {
    try {
      decode(it.value(), result[it.key()]);
    } catch (DecodingError& e) {
      e.prependKey(it.key());
      throw;
    }
  }
  out = std::move(result);
}

// ---- Field readers, for use inside from_json. ----

// The member `key` of `object`, which must be present and not null.
template <class T>
void required(const Json& object, std::string_view key, T& out) {
  const auto it = object.find(key);
  try {
    if (it == object.end()) throw DecodingError(detail::kMissingField);
    if (it->is_null()) throw DecodingError(detail::kNullField);
    decode(*it, out);
  } catch (DecodingError& e) {
    e.prependKey(key);
    throw;
  }
}

// The member `key` of `object`: absent when missing or null, otherwise decoded strictly.
template <class T>
void optional(const Json& object, std::string_view key, std::optional<T>& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) {
    out.reset();
    return;
  }
  try {
    T value{};
    decode(*it, value);
    out = std::move(value);
  } catch (DecodingError& e) {
    e.prependKey(key);
    throw;
  }
}

template <class T, class Member>
void decodeField(const Json& j, const Field<T, Member>& field, T& out) {
  if constexpr (Field<T, Member>::isRequired) {
    required(j, field.key, out.*field.member);
  } else {
    optional(j, field.key, out.*field.member);
  }
}

// ---- Encoders. ----
Json encode(bool value);
Json encode(std::int64_t value);
Json encode(std::uint32_t value);
Json encode(double value);  // throws EncodingError when not finite
Json encode(const std::string& value);
Json encode(const Uuid& value);
Json encode(Date value);
Json encode(const DateInterval& value);  // throws EncodingError for a negative duration

template <RawEnum E>
requires std::is_convertible_v<RawValueOf<E>, std::string_view> Json encode(E value) {
  return Json(std::string(rawValue(value)));
}

template <class T>
requires(std::is_class_v<T>&& requires(Json& j, const T& v) { to_json(j, v); }) Json
    encode(const T& value) {
  Json object = Json::object();
  to_json(object, value);
  return object;
}

template <class T>
void put(Json& object, std::string_view key, const T& value);
template <class T>
void put(Json& object, std::string_view key, const std::optional<T>& value);

// Records with a list of members: every field put(), absent optionals left out.
template <HasJsonFields T>
Json encode(const T& value) {
  Json object = Json::object();
  std::apply([&](const auto&... fields) { (put(object, fields.key, value.*fields.member), ...); },
             fieldsOf<T>);
  return object;
}

template <class T>
Json encode(const std::vector<T>& values) {
  Json array = Json::array();
  std::size_t index = 0;
  for (const auto& v : values) {
    try {
      array.push_back(encode(v));
    } catch (EncodingError& e) {
      e.prependIndex(index);
      throw;
    }
    ++index;
  }
  return array;
}

template <class T>
Json encode(const std::map<std::string, T>& values) {
  Json object = Json::object();
  for (const auto& [key, v] : values) {
    try {
      object[key] = encode(v);
    } catch (EncodingError& e) {
      e.prependKey(key);
      throw;
    }
  }
  return object;
}

// Writes `value` under `key`.
template <class T>
void put(Json& object, std::string_view key, const T& value) {
  try {
    object[std::string(key)] = encode(value);
  } catch (EncodingError& e) {
    e.prependKey(key);
    throw;
  }
}

// Writes `value` under `key` only when it holds a value; no null is ever written.
template <class T>
void put(Json& object, std::string_view key, const std::optional<T>& value) {
  if (value) put(object, key, *value);
}

// ---- Whole documents. ----

// Parses `bytes` and decodes a T from them; any failure is returned, never thrown.
template <class T>
[[nodiscard]] Expected<T, DecodingError> decodeDocument(std::string_view bytes);

// Decodes a T from an already parsed value.
template <class T>
[[nodiscard]] Expected<T, DecodingError> decodeValue(const Json& value) {
  try {
    T out{};
    decode(value, out);
    return out;
  } catch (DecodingError& e) {
    return e;
  }
}

// Parses bytes into a value; a syntax error is a DecodingError at the root.
[[nodiscard]] Expected<Json, DecodingError> parse(std::string_view bytes);

template <class T>
Expected<T, DecodingError> decodeDocument(std::string_view bytes) {
  auto parsed = parse(bytes);
  if (!parsed) return parsed.error();
  return decodeValue<T>(*parsed);
}

// Encodes `value` to compact JSON text.
template <class T>
[[nodiscard]] Expected<std::string, EncodingError> encodeDocument(const T& value);

[[nodiscard]] Expected<std::string, EncodingError> dump(const Json& value);

template <class T>
Expected<std::string, EncodingError> encodeDocument(const T& value) {
  try {
    return dump(encode(value));
  } catch (EncodingError& e) {
    return e;
  }
}

}  // namespace platform::foundation::json
