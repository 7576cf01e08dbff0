/*
 * Decodes hand-written JSON documents into small test types and encodes them again, checking
 * values and the whole error text. Inner and Outer get their JSON form from the from_json and
 * to_json functions beside them, which decodeDocument and encodeDocument reach for nested values
 * too. Both calls return a result that holds either the value or an error, so each test asserts
 * which one it has before reading it. A decoding or encoding error names the faulty place by a
 * path from the root, with list positions counted from zero.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/foundation/Json.h"

namespace platform::foundation::json {
namespace {

struct Inner {
  std::int64_t count = 0;
  std::optional<std::string> note;
  bool operator==(const Inner&) const = default;
};

// A required member fails when it is missing and also when it is null. An optional one may be
// either and then stays empty, but a value of the wrong type still fails: "note": 3 gives
// "expected a string".
void from_json(const Json& j, Inner& v) {
  required(j, "count", v.count);
  optional(j, "note", v.note);
}
// An empty note is left out of the object, not written as null; the round-trip test searches the
// encoded text for "null" to hold this.
void to_json(Json& j, const Inner& v) {
  put(j, "count", v.count);
  put(j, "note", v.note);
}

struct Outer {
  Uuid id;
  Date at;
  double ratio = 0;
  bool flag = false;
  // Takes 0 to 4294967295. LeafRules tries one step beyond each end, -1 and 4294967296, and both
  // must be refused, not wrapped.
  std::uint32_t color = 0;
  std::vector<Inner> items;
  std::optional<std::map<std::string, Inner>> byKey;
  bool operator==(const Outer&) const = default;
};

void from_json(const Json& j, Outer& v) {
  required(j, "id", v.id);
  required(j, "at", v.at);
  required(j, "ratio", v.ratio);
  required(j, "flag", v.flag);
  required(j, "color", v.color);
  required(j, "items", v.items);
  optional(j, "byKey", v.byKey);
}
void to_json(Json& j, const Outer& v) {
  put(j, "id", v.id);
  put(j, "at", v.at);
  put(j, "ratio", v.ratio);
  put(j, "flag", v.flag);
  put(j, "color", v.color);
  put(j, "items", v.items);
  put(j, "byKey", v.byKey);
}

// Every member here holds a form that is easy to get wrong: a lower-case UUID, whole numbers
// written as 5.0 and 1e3, the smallest 64-bit and the largest unsigned 32-bit integer, a null
// optional, a map key containing a slash, and a member Outer doesn't know, which must be ignored.
constexpr const char* kDocument = R"json({
  "id": "0f8fad5b-d9cb-469f-a165-70867728950e",
  "at": 762480000.123456789,
  "ratio": 0.1,
  "flag": true,
  "color": 4294967295,
  "items": [{"count": 5.0}, {"count": 1e3, "note": "x"}, {"count": -9223372036854775808, "note": null}],
  "byKey": {"a/b": {"count": 1}},
  "unknown": [1, 2, 3]
})json";

// The round trip compares decoded values, not texts, because the encoded text rightly differs from
// kDocument: the unknown member and the null note are gone and the UUID is in upper case.
TEST(Json, DecodesAndRoundTripsBitForBit) {
  auto decoded = decodeDocument<Outer>(kDocument);
  ASSERT_TRUE(decoded) << decoded.error().description();
  EXPECT_EQ(decoded->id.uuidString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(decoded->items[0].count, 5);
  EXPECT_EQ(decoded->items[1].count, 1000);
  EXPECT_EQ(decoded->items[2].count, std::numeric_limits<std::int64_t>::min());
  EXPECT_FALSE(decoded->items[2].note);
  auto encoded = encodeDocument(*decoded);
  ASSERT_TRUE(encoded);
  auto again = decodeDocument<Outer>(*encoded);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *decoded);
  // Compared as plain doubles without tolerance, so the encoder has to write enough digits of
  // 762480000.123456789 for the same double to be read back.
  EXPECT_EQ(again->at.timeIntervalSinceReferenceDate(),
            decoded->at.timeIntervalSinceReferenceDate());
  EXPECT_EQ(encoded->find("null"), std::string::npos);
  EXPECT_EQ(encoded->find("0f8fad5b"), std::string::npos);
}

// Each case breaks one thing in an otherwise valid document, so only one path can be reported. In
// "missing", the first element is good and the second is {}, which gives /items/1/count.
TEST(Json, BrokenDocumentsFailWithTheirPath) {
  struct Case {
    const char* name;
    // Spliced in as raw text between a head that ends in a comma and the closing brace, so it must
    // be one complete member without a comma of its own.
    const char* patch;  // replaces the "items" member
    const char* expected;
  };
  const Case cases[] = {
      {"fraction", R"("items": [{"count": 5.5}])", "/items/0/count: expected an integer"},
      {"Boolean as integer", R"("items": [{"count": true}])",
       "/items/0/count: expected an integer"},
      {"too large", R"("items": [{"count": 9223372036854775808}])",
       "/items/0/count: integer out of range"},
      {"missing", R"("items": [{"count": 1}, {}])", "/items/1/count: missing required field"},
      {"null", R"("items": [{"count": null}])", "/items/0/count: required field is null"},
      {"wrong optional type", R"("items": [{"count": 1, "note": 3}])",
       "/items/0/note: expected a string"},
      {"not a list", R"("items": {})", "/items: expected an array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string doc =
        R"({"id": "0F8FAD5B-D9CB-469F-A165-70867728950E", "at": 1, "ratio": 1, "flag": false, "color": 0, )";
    doc += c.patch;
    doc += "}";
    auto decoded = decodeDocument<Outer>(doc);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().description(), c.expected);
  }
}

// Checks the rules for single values. The braced UUID shows that a spelling other than the plain
// 36 characters is refused, and the flag 1 that numbers don't pass as Booleans.
TEST(Json, LeafRules) {
  struct Case {
    const char* name;
    // This and the next two fields are raw JSON, so a string has to bring its own quotes.
    const char* id;
    const char* color;
    const char* flag;
    const char* expected;
  };
  const Case cases[] = {
      {"short UUID", R"("0F8FAD5B-D9CB-469F-A165-70867728950")", "0", "true",
       "/id: expected a UUID string"},
      {"braced UUID", R"("{0F8FAD5B-D9CB-469F-A165-70867728950E}")", "0", "true",
       "/id: expected a UUID string"},
      {"colour too large", R"("0F8FAD5B-D9CB-469F-A165-70867728950E")", "4294967296", "true",
       "/color: integer out of range"},
      {"negative colour", R"("0F8FAD5B-D9CB-469F-A165-70867728950E")", "-1", "true",
       "/color: integer out of range"},
      {"Boolean as number", R"("0F8FAD5B-D9CB-469F-A165-70867728950E")", "0", "1",
       "/flag: expected a Boolean"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string doc = std::string(R"({"id": )") + c.id + R"(, "at": 1, "ratio": 1, "flag": )" +
                      c.flag + R"(, "color": )" + c.color + R"(, "items": []})";
    auto decoded = decodeDocument<Outer>(doc);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().description(), c.expected);
  }
}

// JSON has no way to write NaN, so encoding must fail and name the member instead of writing null
// or broken text.
TEST(Json, NonFiniteNumbersFailEncodingWithTheirPath) {
  Outer value;
  value.items.push_back({});
  value.ratio = std::nan("");
  auto encoded = encodeDocument(value);
  ASSERT_FALSE(encoded);
  EXPECT_EQ(encoded.error().description(), "/ratio: number is not finite");
}

TEST(Json, DateIntervalsAreStartAndDuration) {
  const auto decoded = decodeDocument<std::vector<DateInterval>>(
      R"json([{"start": 762480000.123456789, "duration": 90.5}, {"start": -1, "duration": 0}])json");
  ASSERT_TRUE(decoded) << decoded.error().description();
  ASSERT_EQ(decoded->size(), 2u);
  EXPECT_EQ((*decoded)[0], (DateInterval{.start = Date(762480000.123456789), .duration = 90.5}));
  const auto encoded = encodeDocument(*decoded);
  ASSERT_TRUE(encoded);
  // Both sides are parsed first, so spacing and the spelling of numbers don't decide the outcome.
  EXPECT_EQ(
      Json::parse(*encoded),
      Json::parse(
          R"json([{"start": 762480000.123456789, "duration": 90.5}, {"start": -1, "duration": 0}])json"));

  struct Case {
    const char* name;
    const char* document;
    const char* expected;
  };
  const Case cases[] = {
      {"negative duration", R"([{"start": 1, "duration": -0.001}])",
       "/0/duration: negative duration"},
      {"missing duration", R"([{"start": 1}])", "/0/duration: missing required field"},
      {"start as text", R"([{"start": "1", "duration": 1}])", "/0/start: expected a date number"},
      {"not an object", R"([[1, 2]])", "/0: expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto failed = decodeDocument<std::vector<DateInterval>>(c.document);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().description(), c.expected);
  }

  // A DateInterval can be built with a negative duration, as here, so the encoder has to refuse it
  // just as the decoder does.
  const auto negative =
      encodeDocument(std::vector<DateInterval>{{.start = Date(1), .duration = -1}});
  ASSERT_FALSE(negative);
  EXPECT_EQ(negative.error().description(), "/0/duration: negative duration");
}

TEST(Json, SyntaxErrorsAreDecodingErrors) {
  // After its head, a syntax error gives the parser's own words.
  for (const char* broken : {"{", ""}) {
    SCOPED_TRACE(broken);
    const auto decoded = decodeDocument<Outer>(broken);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().pointer(), "");
    EXPECT_TRUE(decoded.error().message().starts_with("invalid JSON: "))
        << decoded.error().message();
  }
  // This text is valid JSON, so the failure comes from decoding, not parsing. A fault at the root
  // has no path in front of its message, unlike "/0: expected an object" above.
  const auto array = decodeDocument<Outer>("[]");
  ASSERT_FALSE(array);
  EXPECT_EQ(array.error().description(), "expected an object");
}

}  // namespace
}  // namespace platform::foundation::json
