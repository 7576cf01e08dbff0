#include "platform/foundation/Json.h"

#include <cmath>
#include <limits>

namespace platform::foundation::json {

namespace {

// JSON pointer escaping: "~" is "~0" and "/" is "~1".
std::string escapePointerSegment(std::string_view key) {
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

constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

DecodingError::DecodingError(std::string message) : message_(std::move(message)) { refresh(); }

void DecodingError::prependKey(std::string_view key) {
  pointer_ = "/" + escapePointerSegment(key) + pointer_;
  refresh();
}

void DecodingError::prependIndex(std::size_t index) {
  pointer_ = "/" + std::to_string(index) + pointer_;
  refresh();
}

void DecodingError::refresh() {
  description_ = pointer_.empty() ? message_ : pointer_ + ": " + message_;
}

namespace detail {

void requireObject(const Json& j) {
  if (!j.is_object()) throw DecodingError("expected an object");
}

void failUnknownRawValue(const std::string& raw) {
  throw DecodingError("unknown value \"" + raw + "\"");
}

}  // namespace detail

void decode(const Json& j, bool& out) {
  if (!j.is_boolean()) throw DecodingError("expected a Boolean");
  out = j.get<bool>();
}

void decode(const Json& j, std::int64_t& out) {
  switch (j.type()) {
    case Json::value_t::number_integer:
      out = j.get<std::int64_t>();
      return;
    case Json::value_t::number_unsigned: {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw DecodingError("integer out of range");
      }
      out = static_cast<std::int64_t>(u);
      return;
    }
    case Json::value_t::number_float: {
      const double d = j.get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) throw DecodingError("expected an integer");
      if (d < -kTwoTo63 || d >= kTwoTo63) throw DecodingError("integer out of range");
      out = static_cast<std::int64_t>(d);
      return;
    }
    default:
      throw DecodingError("expected an integer");
  }
}

void decode(const Json& j, std::uint32_t& out) {
  std::int64_t wide = 0;
  decode(j, wide);
  if (wide < 0 || wide > std::numeric_limits<std::uint32_t>::max()) {
    throw DecodingError("integer out of range");
  }
  out = static_cast<std::uint32_t>(wide);
}

void decode(const Json& j, double& out) {
  if (!j.is_number()) throw DecodingError("expected a number");
  out = j.get<double>();
}

void decode(const Json& j, std::string& out) {
  if (!j.is_string()) throw DecodingError("expected a string");
  out = j.get_ref<const std::string&>();
}

void decode(const Json& j, Uuid& out) {
  if (!j.is_string()) throw DecodingError("expected a UUID string");
  const auto parsed = Uuid::parse(j.get_ref<const std::string&>());
  if (!parsed) throw DecodingError("expected a UUID string");
  out = *parsed;
}

void decode(const Json& j, Date& out) {
  if (!j.is_number()) throw DecodingError("expected a date number");
  out = Date(j.get<double>());
}

void decode(const Json& j, DateInterval& out) {
  detail::requireObject(j);
  DateInterval value;
  required(j, "start", value.start);
  required(j, "duration", value.duration);
  if (value.duration < 0) {
    DecodingError error("negative duration");
    error.prependKey("duration");
    throw error;
  }
  out = value;
}

Json encode(bool value) { return Json(value); }
Json encode(std::int64_t value) { return Json(value); }
Json encode(std::uint32_t value) { return Json(static_cast<std::uint64_t>(value)); }

Json encode(double value) {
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
    EncodingError error("negative duration");
    error.prependKey("duration");
    throw error;
  }
  put(object, "duration", value.duration);
  return object;
}

Expected<Json, DecodingError> parse(std::string_view bytes) {
  try {
    return Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    return DecodingError(std::string("invalid JSON: ") + e.what());
  }
}

Expected<std::string, EncodingError> dump(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::exception& e) {
    return EncodingError(std::string("cannot write JSON: ") + e.what());
  }
}

}  // namespace platform::foundation::json
