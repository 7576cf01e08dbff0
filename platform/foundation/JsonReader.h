#pragma once

// Decodes records straight from JSON bytes with simdjson's On-Demand API, without building a
// document tree, under the coding rules of Json.h, and with the same results as its decoders:
// the same values from the same documents, and the same errors (the same JSON pointer and
// message; any syntax error is "invalid JSON: ..." at the root) from broken ones.
//
// On-Demand checks the grammar only of what it reads, so every value is read or walked to its
// end, unknown members and values of the wrong type too, and the document must end after its
// root. Every reader below consumes its value whole before it returns or throws, so that a
// decoding error found early never hides a syntax error further on, which takes precedence.
// Members are taken in document order and a repeated key overrides the earlier one (the last
// one wins); a record's faults are reported in the order of its field list, a map's in the
// order of its keys.
//
// Readable are the leaf types of Json.h, raw-value enumerations, `DateInterval`, records with a
// list of members (JsonFields.h), and vectors and string-keyed maps of readable types.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/foundation/Expected.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/RawEnum.h"
#include "platform/foundation/Uuid.h"

namespace platform::foundation::json {

// Readable bytes the reader needs after a document's last byte.
inline constexpr std::size_t kReadPadding = simdjson::SIMDJSON_PADDING;

namespace reading {

namespace ondemand = simdjson::ondemand;
using Value = ondemand::value;

// A syntax error anywhere: the whole document is refused, whatever else was found.
struct Invalid {
  simdjson::error_code code;
};

inline void check(simdjson::error_code code) {
  if (code != simdjson::SUCCESS) throw Invalid{code};
}

inline ondemand::json_type typeOf(Value& v) {
  ondemand::json_type type{};
  check(v.type().get(type));
  return type;
}

// Reads `v` to its end for its grammar alone. `level` is the nesting of `v` if it is an array
// or an object (the root's is 1).
void walk(Value& v, int level);

// The nlohmann reading of a number: integers that fit 64 bits as integers, anything else as the
// nearest double. Numbers the fast parser declines (exponents of many digits) are read from
// their text; a number beyond the double range is a syntax error, as it is for nlohmann.
struct Number {
  enum class Kind { integer, unsignedInteger, floating } kind;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double floating = 0;
  [[nodiscard]] double asDouble() const;
};
Number readNumber(Value& v);

// True (and `v` consumed) when `v` is null.
bool readNull(Value& v);

// Walks `v` and throws `message`: for a value of the wrong type.
[[noreturn]] void failType(Value& v, int level, const char* message);

// ---- Readers, one per readable type. ----
void read(Value& v, bool& out, int level);
void read(Value& v, std::int64_t& out, int level);
void read(Value& v, std::uint32_t& out, int level);
void read(Value& v, double& out, int level);
void read(Value& v, std::string& out, int level);
void read(Value& v, Uuid& out, int level);
void read(Value& v, Date& out, int level);
void read(Value& v, DateInterval& out, int level);
template <RawEnum E>
requires std::is_convertible_v<RawValueOf<E>, std::string_view>
void read(Value& v, E& out, int level);
template <class T>
void read(Value& v, std::vector<T>& out, int level);
template <class T>
void read(Value& v, std::map<std::string, T>& out, int level);
template <HasJsonFields T>
void read(Value& v, T& out, int level);

template <RawEnum E>
requires std::is_convertible_v<RawValueOf<E>, std::string_view>
void read(Value& v, E& out, int level) {
  std::string raw;
  read(v, raw, level);
  const auto value = enumFromRawValue<E>(std::string_view(raw));
  if (!value) detail::failUnknownRawValue(raw);
  out = *value;
}

template <class T>
void read(Value& v, std::vector<T>& out, int level) {
  if (typeOf(v) != ondemand::json_type::array) failType(v, level, detail::kExpectedArray);
  ondemand::array array;
  check(v.get_array().get(array));
  std::vector<T> result;
  std::optional<DecodingError> failure;
  std::size_t index = 0;
  for (auto element : array) {
    Value item;
    check(std::move(element).get(item));
    if (failure) {
      walk(item, level + 1);
      continue;
    }
    try {
      read(item, result.emplace_back(), level + 1);
    } catch (DecodingError& e) {
      e.prependIndex(index);
      failure = std::move(e);
    }
    ++index;
  }
  if (failure) throw std::move(*failure);
  out = std::move(result);
}

template <class T>
void read(Value& v, std::map<std::string, T>& out, int level) {
  if (typeOf(v) != ondemand::json_type::object) failType(v, level, detail::kExpectedObject);
  ondemand::object object;
  check(v.get_object().get(object));
  std::map<std::string, T> result;
  // The last occurrence of a key decides; the smallest failing key is the one reported.
  std::map<std::string, DecodingError> failures;
  for (auto member : object) {
    ondemand::field field;
    check(std::move(member).get(field));
    std::string_view key;
    check(field.unescaped_key().get(key));
    std::string name(key);
    try {
      T value{};
      read(field.value(), value, level + 1);
      result.insert_or_assign(name, std::move(value));
      failures.erase(name);
    } catch (DecodingError& e) {
      e.prependKey(name);
      failures.insert_or_assign(std::move(name), std::move(e));
    }
  }
  if (!failures.empty()) throw std::move(failures.begin()->second);
  out = std::move(result);
}

// ---- Records. ----

enum class Seen : std::uint8_t { missing, present, null, failed };

// A record's keys in sorted order, each with its place in the field list. Documents written by
// the encoder list their keys sorted, so the key after the last one found is tried first.
template <std::size_t N>
struct KeyTable {
  std::array<std::string_view, N> keys{};
  std::array<std::size_t, N> places{};

  // The place of `key` in the field list, or N; `next` is where the search starts.
  [[nodiscard]] std::size_t find(std::string_view key, std::size_t& next) const {
    for (std::size_t tried = 0, i = next; tried < N; ++tried, i = (i + 1 == N ? 0 : i + 1)) {
      if (keys[i] == key) {
        next = i + 1 == N ? 0 : i + 1;
        return places[i];
      }
    }
    return N;
  }
};

template <class Fields>
constexpr auto keyTable(const Fields& fields) {
  constexpr std::size_t N = std::tuple_size_v<Fields>;
  KeyTable<N> table;
  std::array<std::pair<std::string_view, std::size_t>, N> sorted{};
  std::size_t place = 0;
  std::apply([&](const auto&... f) { ((sorted[place] = {f.key, place}, ++place), ...); }, fields);
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < N; ++i) {
    table.keys[i] = sorted[i].first;
    table.places[i] = sorted[i].second;
  }
  return table;
}

// One occurrence of a field's key: null, a value, or a failure, replacing any earlier one.
template <class T, class Member>
void readField(Value& v, const Field<T, Member>& field, T& out, Seen& seen,
               std::optional<DecodingError>& failure, int level) {
  auto& member = out.*field.member;
  failure.reset();
  if (readNull(v)) {
    seen = Seen::null;
    if constexpr (!Field<T, Member>::isRequired) member.reset();
    return;
  }
  try {
    if constexpr (Field<T, Member>::isRequired) {
      read(v, member, level);
    } else {
      read(v, member.emplace(), level);
    }
    seen = Seen::present;
  } catch (DecodingError& e) {
    e.prependKey(field.key);
    failure = std::move(e);
    seen = Seen::failed;
  }
}

// After the last member: the first fault in the field list's order, or optionals left absent.
template <class T, class Member>
void finishField(const Field<T, Member>& field, T& out, Seen seen,
                 std::optional<DecodingError>& failure) {
  if (failure) throw std::move(*failure);
  if constexpr (Field<T, Member>::isRequired) {
    if (seen == Seen::missing) throw detail::fieldError(field.key, detail::kMissingField);
    if (seen == Seen::null) throw detail::fieldError(field.key, detail::kNullField);
  } else {
    if (seen == Seen::missing) (out.*field.member).reset();
  }
}

// Reads a record whose field list is `fields`, a constant of static storage.
template <class T, const auto& fields, std::size_t... I>
void readRecord(Value& v, T& out, int level, std::index_sequence<I...>) {
  constexpr std::size_t N = sizeof...(I);
  static constexpr auto table = keyTable(fields);
  if (typeOf(v) != ondemand::json_type::object) failType(v, level, detail::kExpectedObject);
  ondemand::object object;
  check(v.get_object().get(object));
  std::array<Seen, N> seen{};
  std::array<std::optional<DecodingError>, N> failures{};
  std::size_t next = 0;
  for (auto member : object) {
    ondemand::field field;
    check(std::move(member).get(field));
    std::string_view key;
    check(field.unescaped_key().get(key));
    const std::size_t place = table.find(key, next);
    Value& value = field.value();
    if (place == N) {
      walk(value, level + 1);
      continue;
    }
    (void)((place == I &&
            (readField(value, std::get<I>(fields), out, seen[I], failures[I], level + 1), true)) ||
           ...);
  }
  (finishField(std::get<I>(fields), out, seen[I], failures[I]), ...);
}

template <class T, const auto& fields>
void readRecord(Value& v, T& out, int level) {
  using Fields = std::remove_cvref_t<decltype(fields)>;
  readRecord<T, fields>(v, out, level, std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

template <HasJsonFields T>
void read(Value& v, T& out, int level) {
  readRecord<T, fieldsOf<T>>(v, out, level);
}

// The message for a root that is a scalar where `T` needs a container.
template <class T>
struct RootExpectation {
  static constexpr const char* message = detail::kExpectedObject;
};
template <class T>
struct RootExpectation<std::vector<T>> {
  static constexpr const char* message = detail::kExpectedArray;
};

// Reads a scalar root of the document `bytes` to its end; true when it has also checked that
// nothing follows.
bool walkRootScalar(ondemand::document& document, ondemand::json_type type, std::string_view bytes);
bool atEnd(ondemand::document& document);
DecodingError syntaxError(simdjson::error_code code);

}  // namespace reading

// A reusable reader: keeps its parser's buffers and a byte buffer from one document to the next,
// so that reading many small documents allocates nothing beyond the records themselves.
class Reader {
 public:
  // The buffer that `decodeBuffer` reads: a document's bytes followed by at least
  // kReadPadding more. Callers may fill it directly (a file read into it).
  [[nodiscard]] std::string& buffer() { return buffer_; }

  // Decodes a T from `bytes`, copied into the buffer first.
  template <class T>
  [[nodiscard]] Expected<T, DecodingError> decode(std::string_view bytes) {
    buffer_.assign(bytes);
    buffer_.resize(bytes.size() + kReadPadding);
    return decodeBuffer<T>(bytes.size());
  }

  // Decodes a T from the buffer's first `size` bytes.
  template <class T>
  [[nodiscard]] Expected<T, DecodingError> decodeBuffer(std::size_t size);

 private:
  simdjson::ondemand::parser parser_;
  std::string buffer_;
};

template <class T>
Expected<T, DecodingError> Reader::decodeBuffer(std::size_t size) {
  namespace ondemand = simdjson::ondemand;
  if (buffer_.size() < size + kReadPadding) buffer_.resize(size + kReadPadding);
  // A byte-order mark is skipped, as nlohmann does.
  std::size_t start = 0;
  if (std::string_view(buffer_.data(), size).starts_with("\xEF\xBB\xBF")) start = 3;
  try {
    // Deep enough for kMaxNesting containers below the document itself.
    constexpr std::size_t kParserDepth = kMaxNesting + 2;
    if (parser_.max_depth() < kParserDepth) {
      reading::check(parser_.allocate(std::max(size, parser_.capacity()), kParserDepth));
    }
    ondemand::document document;
    reading::check(parser_.iterate(buffer_.data() + start, size - start, buffer_.size() - start)
                       .get(document));
    ondemand::json_type type{};
    reading::check(document.type().get(type));
    T out{};
    std::optional<DecodingError> failure;
    bool checkedEnd = false;
    if (type == ondemand::json_type::object || type == ondemand::json_type::array) {
      ondemand::value root;
      reading::check(document.get_value().get(root));
      try {
        reading::read(root, out, 1);
      } catch (DecodingError& e) {
        failure = std::move(e);
      }
    } else {
      checkedEnd = reading::walkRootScalar(document, type,
                                           std::string_view(buffer_.data() + start, size - start));
      failure = DecodingError(reading::RootExpectation<T>::message);
    }
    if (!checkedEnd && !reading::atEnd(document)) {
      throw reading::Invalid{simdjson::TRAILING_CONTENT};
    }
    if (failure) return std::move(*failure);
    return out;
  } catch (const reading::Invalid& e) {
    return reading::syntaxError(e.code);
  }
}

// Decodes one document with a reader of its own.
template <class T>
[[nodiscard]] Expected<T, DecodingError> readDocument(std::string_view bytes) {
  Reader reader;
  return reader.decode<T>(bytes);
}

}  // namespace platform::foundation::json
