/*
 * Turns parsed JSON values into plain types and back, and makes each mismatch an error that
 * carries its place in the document. Text comes in through `parse`, which screens the raw bytes
 * before nlohmann sees them, and goes out through `dump`; both return a syntax or writing error
 * instead of throwing it. In between, the `decode` overloads check a value's type, with the range
 * rules in `detail`, and throw on a mismatch. An error starts at the failing value with an empty
 * pointer, and the enclosing readers put their keys in front while it climbs.
 */
#include "platform/foundation/Json.h"

#include <cmath>
#include <limits>

namespace platform::foundation::json {

namespace {

// JSON pointer escaping: "~" is "~0" and "/" is "~1".
std::string escapePointerSegment(std::string_view key) {
  // One pass over the key, so the "~" that an escape adds is not escaped again: "a/b~c" becomes
  // "a~1b~0c".
  std::string out;
  out.reserve(key.size());
  for (char c : key) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// Exact as a double, unlike the largest int64 (one less), so the upper bound is tested with `>=`
// against this.
constexpr double kTwoTo63 = 9223372036854775808.0;

// Whether more than `limit` arrays and objects are ever open at once, outside strings. Only the
// brackets are counted: a document that is no JSON at all fails its parse in any case.
bool nestingExceeds(std::string_view bytes, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (inString) {
      if (c == '\\') {
        // Steps over the escaped character, so that `\"` does not end the string and the brackets
        // after it stay uncounted.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

DecodingError::DecodingError(std::string message) : message_(std::move(message)) { refresh(); }

void DecodingError::prependKey(std::string_view key) {
  // Segments arrive innermost first: "/id" becomes "/3/id" by `prependIndex(3)`, then
  // "/agenda/3/id" by this.
  pointer_ = "/" + escapePointerSegment(key) + pointer_;
  refresh();
}

void DecodingError::prependIndex(std::size_t index) {
  pointer_ = "/" + std::to_string(index) + pointer_;
  refresh();
}

void DecodingError::refresh() {
  // Kept ready-made because `what()` is noexcept and hands out a pointer into it; it must be
  // rebuilt after every change of `pointer_`.
  description_ = pointer_.empty() ? message_ : pointer_ + ": " + message_;
}

namespace detail {

void requireObject(const Json& j) {
  // Without this, `find` on a non-object would find nothing, and a record of optional fields alone
  // would decode from a number.
  if (!j.is_object()) throw DecodingError(kExpectedObject);
}

void failUnknownRawValue(const std::string& raw) {
  throw DecodingError("unknown value \"" + raw + "\"");
}

std::int64_t integerFromDouble(double value) {
  if (!std::isfinite(value) || std::trunc(value) != value) throw DecodingError(kExpectedInteger);
  // Must come before the cast, which is undefined for a value out of range. -2^63 itself fits;
  // 2^63 does not.
  if (value < -kTwoTo63 || value >= kTwoTo63) throw DecodingError("integer out of range");
  return static_cast<std::int64_t>(value);
}

std::int64_t integerFromUnsigned(std::uint64_t value) {
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw DecodingError("integer out of range");
  }
  return static_cast<std::int64_t>(value);
}

std::uint32_t narrowToUInt32(std::int64_t value) {
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) {
    throw DecodingError("integer out of range");
  }
  return static_cast<std::uint32_t>(value);
}

Uuid uuidFromText(std::string_view text) {
  const auto parsed = Uuid::parse(text);
  if (!parsed) throw DecodingError(kExpectedUuid);
  return *parsed;
}

void checkDuration(const DateInterval& value) {
  if (value.duration < 0) throw fieldError("duration", "negative duration");
}

DecodingError fieldError(std::string_view key, const char* message) {
  DecodingError error(message);
  error.prependKey(key);
  return error;
}

}  // namespace detail

void decode(const Json& j, bool& out) {
  if (!j.is_boolean()) throw DecodingError(detail::kExpectedBoolean);
  out = j.get<bool>();
}

void decode(const Json& j, std::int64_t& out) {
  // The parser stores 5 as unsigned, -5 as signed, and 5.0, 1e3 or an integer too long for 64 bits
  // as a double.
  switch (j.type()) {
    case Json::value_t::number_integer:
      out = j.get<std::int64_t>();
      return;
    case Json::value_t::number_unsigned:
      out = detail::integerFromUnsigned(j.get<std::uint64_t>());
      return;
    case Json::value_t::number_float:
      out = detail::integerFromDouble(j.get<double>());
      return;
    default:
      throw DecodingError(detail::kExpectedInteger);
  }
}

void decode(const Json& j, std::uint32_t& out) {
  // Goes through 64 bits so that 4294967296 is refused rather than wrapped to 0.
  std::int64_t wide = 0;
  decode(j, wide);
  out = detail::narrowToUInt32(wide);
}

void decode(const Json& j, double& out) {
  if (!j.is_number()) throw DecodingError(detail::kExpectedNumber);
  out = j.get<double>();
}

void decode(const Json& j, std::string& out) {
  if (!j.is_string()) throw DecodingError(detail::kExpectedString);
  out = j.get_ref<const std::string&>();
}

void decode(const Json& j, Uuid& out) {
  if (!j.is_string()) throw DecodingError(detail::kExpectedUuid);
  out = detail::uuidFromText(j.get_ref<const std::string&>());
}

void decode(const Json& j, Date& out) {
  if (!j.is_number()) throw DecodingError(detail::kExpectedDate);
  out = Date(j.get<double>());
}

void decode(const Json& j, DateInterval& out) {
  detail::requireObject(j);
  // Filled apart from `out`, which keeps its old value when a field fails.
  DateInterval value;
  required(j, "start", value.start);
  required(j, "duration", value.duration);
  detail::checkDuration(value);
  out = value;
}

Json encode(bool value) { return Json(value); }
Json encode(std::int64_t value) { return Json(value); }
Json encode(std::uint32_t value) { return Json(static_cast<std::uint64_t>(value)); }

Json encode(double value) {
  // nlohmann would write a non-finite number as null, which a required field refuses on reading.
  if (!std::isfinite(value)) throw EncodingError("number is not finite");
  return Json(value);
}

Json encode(const std::string& value) { return Json(value); }
Json encode(const Uuid& value) { return Json(value.uuidString()); }
Json encode(Date value) { return encode(value.timeIntervalSinceReferenceDate()); }

Json encode(const DateInterval& value) {
  Json object = Json::object();
  put(object, "start", value.start);
  if (value.duration < 0) {
    // Built here because `detail::fieldError` gives a plain `DecodingError`, which the encoders'
    // handlers for `EncodingError` would not catch.
    EncodingError error("negative duration");
    error.prependKey("duration");
    throw error;
  }
  put(object, "duration", value.duration);
  return object;
}

Expected<Json, DecodingError> parse(std::string_view bytes) {
  // nlohmann takes a NUL byte for the end of the input; JSON allows none outside strings (and
  // none unescaped inside), so a document holding one is refused whole.
  if (bytes.find('\0') != std::string_view::npos) {
    return DecodingError("invalid JSON: NUL byte in the document");
  }
  if (nestingExceeds(bytes, kMaxNesting)) return DecodingError("invalid JSON: nested too deeply");
  try {
    return Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    return DecodingError(std::string("invalid JSON: ") + e.what());
  }
}

Expected<std::string, EncodingError> dump(const Json& value) {
  try {
    // Throws for a string that is not valid UTF-8.
    return value.dump();
  } catch (const Json::exception& e) {
    return EncodingError(std::string("cannot write JSON: ") + e.what());
  }
}

}  // namespace platform::foundation::json
