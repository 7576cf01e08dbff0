#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/JsonReader.h"
#include "tests/support/DecoderAgreement.h"

namespace platform::foundation {
namespace json {
enum class Shade { light, dark };
}  // namespace json

template <>
struct RawEnumTraits<json::Shade> {
  static constexpr std::array<RawEnumCase<json::Shade, std::string_view>, 2> cases{
      {{json::Shade::light, "light"}, {json::Shade::dark, "dark"}}};
};
}  // namespace platform::foundation

namespace platform::foundation::json {
namespace {

using orvel::test_support::decoderDisagreement;

struct Inner {
  std::int64_t count = 0;
  std::optional<std::string> note;
  bool operator==(const Inner&) const = default;
};

constexpr auto jsonFields(std::type_identity<Inner>) {
  return std::tuple{field("count", &Inner::count), field("note", &Inner::note)};
}

// One member of every readable kind.
struct Outer {
  Uuid id;
  Date at;
  double ratio = 0;
  bool flag = false;
  std::uint32_t color = 0;
  std::vector<Inner> items;
  std::optional<std::map<std::string, Inner>> byKey;
  std::optional<Shade> shade;
  std::optional<DateInterval> span;
  std::optional<std::vector<std::string>> tags;
  bool operator==(const Outer&) const = default;
};

constexpr auto jsonFields(std::type_identity<Outer>) {
  return std::tuple{field("id", &Outer::id),       field("at", &Outer::at),
                    field("ratio", &Outer::ratio), field("flag", &Outer::flag),
                    field("color", &Outer::color), field("items", &Outer::items),
                    field("byKey", &Outer::byKey), field("shade", &Outer::shade),
                    field("span", &Outer::span),   field("tags", &Outer::tags)};
}

constexpr std::string_view kHead =
    R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e", "at": 1, "ratio": 1, "flag": false, )"
    R"("color": 0, )";

// A whole document: the required head, then `rest` (members, or "" for none) and the end.
std::string document(std::string_view rest) {
  return std::string(kHead) + R"("items": [])" + (rest.empty() ? "" : ", ") + std::string(rest) +
         "}";
}

TEST(JsonReader, ReadsWhatTheReferenceReads) {
  const auto read = readDocument<Outer>(document(
      R"("byKey": {"b": {"count": 2}, "a": {"count": 1e3, "note": "x"}}, "shade": "dark", )"
      R"("span": {"duration": 90.5, "start": 762480000.123456789}, "tags": ["\u00e9", ""], )"
      R"("unknown": [{"deep": [1, 2.5e-3, null, true, "s"]}])"));
  ASSERT_TRUE(read) << read.error().description();
  EXPECT_EQ(read->id.uuidString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(read->byKey->at("a"), (Inner{.count = 1000, .note = "x"}));
  EXPECT_EQ(read->shade, Shade::dark);
  EXPECT_EQ(read->span->start.timeIntervalSinceReferenceDate(), 762480000.123456789);
  EXPECT_EQ((*read->tags)[0], "\xC3\xA9");
}

TEST(JsonReader, AgreesWithTheReferenceOnValues) {
  const char* const cases[] = {
      // Keys in any order, escaped keys, unknown members of every kind.
      R"("tags": ["a"], "span": {"start": 1, "duration": 0}, "z": {"a": [[], {}]})",
      R"("t\u0061gs": ["a"], "sh\u0061de": "light")",
      // Integers written with fractions and exponents; the extremes; -0.
      R"("byKey": {"a": {"count": 5.0}, "b": {"count": 1E3}, "c": {"count": -0}})",
      R"("byKey": {"a": {"count": -9223372036854775808}, "b": {"count": 9223372036854775807}})",
      R"("byKey": {"a": {"count": -9223372036854775809}})",
      // Dates and ratios from integers, beyond 64 bits, tiny and long.
      R"("span": {"start": -0, "duration": 18446744073709551616})",
      R"("span": {"start": 123456789012345678901234567890.5, "duration": 1e-400})",
      R"("span": {"start": 1e-99999999999999999999999, "duration": 0.1})",
      // The last of repeated keys wins, also over a broken or null first one.
      R"("shade": "nope", "shade": "dark")",
      R"("shade": "dark", "shade": null)",
      R"("byKey": {"a": {"count": "x"}, "a": {"count": 1}})",
      // Nulls for optionals; strings with every escape.
      R"("byKey": null, "shade": null, "span": null, "tags": null)",
      R"("tags": ["\"\\\/\b\f\n\r\t\u0000\ud83d\ude00"])",
  };
  for (const char* rest : cases) {
    SCOPED_TRACE(rest);
    EXPECT_TRUE(readDocument<Outer>(document(rest))) << document(rest);
    EXPECT_EQ("", decoderDisagreement<Outer>(document(rest)));
  }
  // Around the document: a byte-order mark, whitespace.
  EXPECT_EQ("", decoderDisagreement<Outer>("\xEF\xBB\xBF" + document("")));
  EXPECT_EQ("", decoderDisagreement<Outer>(" \t\r\n" + document("") + "\n"));
  EXPECT_EQ("", decoderDisagreement<std::vector<DateInterval>>(R"([{"start": 1, "duration": 2}])"));
}

// The required head, then `members` (which give "items" or leave it empty) and the end.
std::string withHead(std::string_view members) {
  std::string doc = std::string(kHead) + std::string(members);
  if (!members.starts_with("\"items\"")) doc += R"(, "items": [])";
  return doc + "}";
}

TEST(JsonReader, AgreesWithTheReferenceOnErrors) {
  struct Case {
    std::string document;
    // The reader's whole error; a syntax error is "invalid JSON: " and the parser's own words.
    std::string_view expected;
  };
  const Case cases[] = {
      // The first fault in the field list's order, not the document's.
      {R"({"items": 5, "id": 7})", "/id: expected a UUID string"},
      {R"({"color": 0})", "/id: missing required field"},
      {R"({"id": null})", "/id: required field is null"},
      // The first failing element; the smallest failing key of a map, by its last value.
      {withHead(R"("items": [{"count": 1}, {"count": 1.5}, 7])"),
       "/items/1/count: expected an integer"},
      {withHead(R"("byKey": {"b": {"count": "x"}, "a/b": {"count": 1}, "a/b": {"count": 1e19}})"),
       "/byKey/a~1b/count: integer out of range"},
      {withHead(R"("shade": "dim")"), "/shade: unknown value \"dim\""},
      {withHead(R"("span": {"start": 1, "duration": -1})"), "/span/duration: negative duration"},
      {withHead(R"("color": 4294967296)"), "/color: integer out of range"},
      {withHead(R"("items": {"count": 1})"), "/items: expected an array"},
      {withHead(R"("tags": ["a", {"b": [1]}, 3])"), "/tags/1: expected a string"},
      {withHead(R"("flag": 0)"), "/flag: expected a Boolean"},
      // A syntax error anywhere outranks a decoding error found before it.
      {R"({"id": 5, "x": [1 2]})", "invalid JSON"},
      {R"({"id": 5, "x": [1,]})", "invalid JSON"},
      {R"({"id": 5, "x": tru})", "invalid JSON"},
      {R"({"id": 5, "x": "\ud800"})", "invalid JSON"},
      {R"({"id": 5, "x": 01})", "invalid JSON"},
      {R"({"id": 5, "x": 1e400})", "invalid JSON"},
      {R"({"id": 5} x)", "invalid JSON"},
      {R"({"id": 5}})", "invalid JSON"},
      {std::string("{\"id\": 5}\0", 10), "invalid JSON"},
      {R"({"id": 5)", "invalid JSON"},
      {"", "invalid JSON"},
      // Roots of the wrong kind.
      {"5", "expected an object"},
      {"null\r", "expected an object"},
      {"true ", "expected an object"},
      {"\"x\"\n", "expected an object"},
      {"-0 ", "expected an object"},
      {"nullx", "invalid JSON"},
      {"false0", "invalid JSON"},
      {"truex", "invalid JSON"},
      {R"({"id": 5, "x": falsex})", "invalid JSON"},
      {R"({"id": 5, "x": [null0]})", "invalid JSON"},
      {R"({"id": 5, "x": true1})", "invalid JSON"},
      {"1e-99999999999999999999", "expected an object"},
      {R"(["a"])", "expected an object"},
      {"nul", "invalid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    const auto read = readDocument<Outer>(c.document);
    ASSERT_FALSE(read);
    const std::string& description = read.error().description();
    if (c.expected == "invalid JSON") {
      EXPECT_TRUE(description.starts_with("invalid JSON: ")) << description;
    } else {
      EXPECT_EQ(description, c.expected);
    }
    EXPECT_EQ("", decoderDisagreement<Outer>(c.document));
  }
}

TEST(JsonReader, BoundsNestingAsTheReferenceDoes) {
  for (const int depth : {kMaxNesting - 1, kMaxNesting, 4 * kMaxNesting}) {
    SCOPED_TRACE(depth);
    // The root object is one level; `depth` more arrays inside an unknown member.
    const std::string deep = std::string(static_cast<std::size_t>(depth), '[') +
                             std::string(static_cast<std::size_t>(depth), ']');
    const std::string doc = document("\"x\": " + deep);
    EXPECT_EQ(readDocument<Outer>(doc).hasValue(), depth < kMaxNesting);
    EXPECT_EQ("", decoderDisagreement<Outer>(doc));
  }
}

TEST(JsonReader, ReusesItsBuffersAcrossDocuments) {
  Reader reader;
  const auto first = reader.decode<Inner>(R"({"count": 1, "note": "a longer note than the next"})");
  const auto broken = reader.decode<Inner>(R"({"count": true})");
  const auto second = reader.decode<Inner>(R"({"count": 2})");
  ASSERT_TRUE(first);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().description(), "/count: expected an integer");
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, (Inner{.count = 2, .note = std::nullopt}));
}

}  // namespace
}  // namespace platform::foundation::json
