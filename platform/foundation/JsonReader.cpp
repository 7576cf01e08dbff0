/*
 * Holds the parts of the streaming decoder that need no template: the leaf readers, the
 * grammar-only walk and the handling of scalar roots. A leaf reader checks the type first, leaves
 * a mismatch to failType, and otherwise consumes the value and converts it, with numbers going
 * through readNumber. Two exceptions stay apart: an enclosing container may catch a DecodingError
 * and hold it while it reads on, whereas Invalid passes those handlers and ends the decoding in
 * Reader::decodeBuffer.
 */
#include "platform/foundation/JsonReader.h"

#include <cmath>
#include <cstdlib>

namespace platform::foundation::json::reading {

namespace {

// Whether `text` is a number by JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  // A leading zero stands alone: for "012" `i` stops at 1, no later part matches, and the final
  // comparison with the size refuses the text.
  if (i < text.size() && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return false;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

constexpr std::string_view kWhitespace = " \t\r\n";

// A number the fast parser declined, from its token (which runs to the next structural
// character): read like strtod, to the nearest double, zero when it is too small to tell from
// zero; too large for a double is a syntax error.
double numberFromText(std::string_view token) {
  token = token.substr(0, token.find_first_of(kWhitespace));
  // The grammar is checked first because from_chars is laxer: it would also take "inf", "01" or
  // "1.".
  if (!isJsonNumber(token)) throw Invalid{simdjson::NUMBER_ERROR};
  double value = 0;
  const auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error == std::errc() && last == token.data() + token.size() && std::isfinite(value)) {
    return value;
  }
  // from_chars reports overflow and underflow with the same code, so the exponent's sign tells
  // them apart: "-1e-400" becomes -0.0, while "1e400" goes on to the throw. Reading one past the
  // 'e' stays in bounds because the grammar check required digits there.
  if (error == std::errc::result_out_of_range) {
    const auto exponent = token.find_first_of("eE");
    if (exponent != std::string_view::npos && token[exponent + 1] == '-') {
      return token.front() == '-' ? -0.0 : 0.0;
    }
  }
  throw Invalid{simdjson::NUMBER_ERROR};
}

}  // namespace

void walk(Value& v, int level) {
  switch (typeOf(v)) {
    case ondemand::json_type::object: {
      // The root is level 1, so exactly kMaxNesting nested containers pass and one more is
      // refused.
      if (level > kMaxNesting) throw Invalid{simdjson::DEPTH_ERROR};
      ondemand::object object;
      check(v.get_object().get(object));
      for (auto member : object) {
        ondemand::field field;
        check(std::move(member).get(field));
        // The key is unescaped only so that a malformed escape in it is noticed; the text itself
        // is dropped.
        std::string_view key;
        check(field.unescaped_key().get(key));
        walk(field.value(), level + 1);
      }
      return;
    }
    case ondemand::json_type::array: {
      if (level > kMaxNesting) throw Invalid{simdjson::DEPTH_ERROR};
      ondemand::array array;
      check(v.get_array().get(array));
      for (auto element : array) {
        Value item;
        check(std::move(element).get(item));
        walk(item, level + 1);
      }
      return;
    }
    case ondemand::json_type::number:
      (void)readNumber(v);
      return;
    case ondemand::json_type::string: {
      std::string_view text;
      check(v.get_string().get(text));
      return;
    }
    case ondemand::json_type::boolean: {
      bool value = false;
      check(v.get_bool().get(value));
      return;
    }
    case ondemand::json_type::null:
      if (!readNull(v)) throw Invalid{simdjson::N_ATOM_ERROR};
      return;
  }
  throw Invalid{simdjson::TAPE_ERROR};
}

// Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992.
double Number::asDouble() const {
  switch (kind) {
    case Kind::integer:
      return static_cast<double>(integer);
    case Kind::unsignedInteger:
      return static_cast<double>(unsignedInteger);
    case Kind::floating:
      break;
  }
  return floating;
}

Number readNumber(Value& v) {
  ondemand::number_type type{};
  // A failure in this block is no error yet, since the double below gets its turn.
  // 9223372036854775808 is one past the signed range and comes back as unsignedInteger;
  // 18446744073709551616 fits neither integer kind and becomes the double 1.8446744073709552e19.
  if (v.get_number_type().get(type) == simdjson::SUCCESS) {
    // Integers beyond 64 bits fall through to the double, as nlohmann reads them.
    if (type == ondemand::number_type::signed_integer) {
      std::int64_t value = 0;
      if (v.get_int64().get(value) == simdjson::SUCCESS) {
        return {.kind = Number::Kind::integer, .integer = value};
      }
    } else if (type == ondemand::number_type::unsigned_integer) {
      std::uint64_t value = 0;
      if (v.get_uint64().get(value) == simdjson::SUCCESS) {
        return {.kind = Number::Kind::unsignedInteger, .unsignedInteger = value};
      }
    }
  }
  double value = 0;
  if (v.get_double().get(value) != simdjson::SUCCESS) value = numberFromText(v.raw_json_token());
  return {.kind = Number::Kind::floating, .floating = value};
}

// On false `v` is still unread, so the caller can go on to read it as a value. The parser judges
// the type by the first character alone, so a misspelt "nulx" gets past the first test and must be
// refused by the second.
bool readNull(Value& v) {
  if (typeOf(v) != ondemand::json_type::null) return false;
  bool isNull = false;
  check(v.is_null().get(isNull));
  if (!isNull) throw Invalid{simdjson::N_ATOM_ERROR};
  return true;
}

void failType(Value& v, int level, const char* message) {
  // Walking comes first so that a syntax error inside the unwanted value, thrown as Invalid, wins
  // over the type message.
  walk(v, level);
  throw DecodingError(message);
}

void read(Value& v, bool& out, int level) {
  if (typeOf(v) != ondemand::json_type::boolean) failType(v, level, detail::kExpectedBoolean);
  check(v.get_bool().get(out));
}

void read(Value& v, std::int64_t& out, int level) {
  if (typeOf(v) != ondemand::json_type::number) failType(v, level, detail::kExpectedInteger);
  const Number number = readNumber(v);
  switch (number.kind) {
    case Number::Kind::integer:
      out = number.integer;
      return;
    case Number::Kind::unsignedInteger:
      out = detail::integerFromUnsigned(number.unsignedInteger);
      return;
    case Number::Kind::floating:
      out = detail::integerFromDouble(number.floating);
      return;
  }
}

void read(Value& v, std::uint32_t& out, int level) {
  // Goes through the 64-bit reader, so a wrong type gives the same message as there, and only then
  // narrows the result.
  std::int64_t wide = 0;
  read(v, wide, level);
  out = detail::narrowToUInt32(wide);
}

void read(Value& v, double& out, int level) {
  if (typeOf(v) != ondemand::json_type::number) failType(v, level, detail::kExpectedNumber);
  out = readNumber(v).asDouble();
}

void read(Value& v, std::string& out, int level) {
  if (typeOf(v) != ondemand::json_type::string) failType(v, level, detail::kExpectedString);
  std::string_view text;
  check(v.get_string().get(text));
  // The view points into the parser's own string buffer, which the next document reuses, so the
  // text has to be copied.
  out.assign(text);
}

void read(Value& v, Uuid& out, int level) {
  if (typeOf(v) != ondemand::json_type::string) failType(v, level, detail::kExpectedUuid);
  std::string_view text;
  check(v.get_string().get(text));
  out = detail::uuidFromText(text);
}

void read(Value& v, Date& out, int level) {
  if (typeOf(v) != ondemand::json_type::number) failType(v, level, detail::kExpectedDate);
  out = Date(readNumber(v).asDouble());
}

namespace {

// Checks that only whitespace follows `end` in `bytes`.
void requireNothingAfter(const char* end, std::string_view bytes) {
  // `end` must point into `bytes` or just past it; when it equals the end, the search finds
  // nothing and the check passes.
  const auto after = static_cast<std::size_t>(end - bytes.data());
  if (bytes.find_first_not_of(kWhitespace, after) != std::string_view::npos) {
    throw Invalid{simdjson::TRAILING_CONTENT};
  }
}

// Lives at namespace scope because readRecord takes the list as a reference template argument,
// which needs static storage. With both members faulty, "start" is the one reported.
constexpr auto kDateIntervalFields =
    std::tuple{field("start", &DateInterval::start), field("duration", &DateInterval::duration)};
}  // namespace

void read(Value& v, DateInterval& out, int level) {
  // Reading into a local keeps `out` untouched if a member or the duration check throws.
  DateInterval value;
  readRecord<DateInterval, kDateIntervalFields>(v, value, level);
  detail::checkDuration(value);
  out = value;
}

bool walkRootScalar(ondemand::document& document, ondemand::json_type type,
                    std::string_view bytes) {
  switch (type) {
    case ondemand::json_type::number: {
      double value = 0;
      // False leaves the check for trailing content to the caller, which then asks atEnd.
      if (document.get_double().get(value) == simdjson::SUCCESS) return false;
      // Read from its text, the number must be all the document holds.
      std::string_view token;
      check(document.raw_json_token().get(token));
      (void)numberFromText(token);
      // The raw token may carry trailing whitespace, so the number's end is where the first
      // whitespace begins: for "1e5 " that is three bytes in.
      requireNothingAfter(token.data() + token.substr(0, token.find_first_of(kWhitespace)).size(),
                          bytes);
      return true;
    }
    case ondemand::json_type::string: {
      std::string_view text;
      check(document.get_string().get(text));
      return false;
    }
    case ondemand::json_type::boolean:
    case ondemand::json_type::null: {
      // From the text: the parser's own checks of a root literal misjudge what follows it.
      std::string_view token;
      check(document.raw_json_token().get(token));
      // Only the start of the token is compared, and the rest is left to requireNothingAfter:
      // "truex" matches "true" and then fails as trailing content, while "tru" matches nothing and
      // reaches the throw below.
      for (const std::string_view literal : {"true", "false", "null"}) {
        if (token.starts_with(literal)) {
          requireNothingAfter(token.data() + literal.size(), bytes);
          return true;
        }
      }
      throw Invalid{simdjson::T_ATOM_ERROR};
    }
    default:
      throw Invalid{simdjson::TAPE_ERROR};
  }
}

// Meaningful only once the root has been consumed whole: the parser reports OUT_OF_BOUNDS when no
// token is left, and any other outcome counts as content after the root.
bool atEnd(ondemand::document& document) {
  return document.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

DecodingError syntaxError(simdjson::error_code code) {
  return DecodingError(std::string("invalid JSON: ") + simdjson::error_message(code));
}

}  // namespace platform::foundation::json::reading
