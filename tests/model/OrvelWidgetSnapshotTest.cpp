/*
 * Checks how snapshot documents are read from JSON text into OrvelWidgetSnapshot and written back.
 * The fixture tests start from one full document: it is decoded as it stands, edited at a single
 * place to see which changes are refused and which are accepted, or changed in memory after
 * decoding to make the encoder fail. Refusals of edited documents are compared as whole messages,
 * a JSON pointer followed by the reason, so the wording is part of what is tested. The last tests
 * do without the fixture.
 */
#include <bit>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "model/AllPagesID.h"
#include "model/OrvelWidgetSnapshot.h"

namespace orvel {
namespace {

using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::foundation::json::Json;

// A file that cannot be opened gives an empty string here, so a wrong fixture path shows up only
// when SetUp parses the text.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(ORVEL_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The parse result is dereferenced unchecked, so the text must be a valid UUID.
Uuid uuid(std::string_view text) { return *Uuid::parse(text); }

// Gives the exact bit pattern of the date's double, so that comparing two dates this way allows no
// rounding at all.
std::uint64_t bits(Date date) {
  return std::bit_cast<std::uint64_t>(date.timeIntervalSinceReferenceDate());
}

// The document as the encoder should give it back: every UUID text in upper case.
Json withUpperCaseUuids(Json value) {
  if (value.is_string()) {
    // Any string that parses as a UUID counts, whatever member holds it; other strings stay
    // unchanged.
    if (auto parsed = Uuid::parse(value.get<std::string>())) return parsed->uuidString();
  } else if (value.is_structured()) {
    // Iterating over an object yields its values, so member names are not rewritten.
    for (auto& element : value) element = withUpperCaseUuids(element);
  }
  return value;
}

// googletest builds a new fixture object for each test, so each starts from a freshly read
// document. text_ and document_ hold the same content, as raw text for the decoder and as a tree
// for editing.
class FullSnapshot : public ::testing::Test {
 protected:
  void SetUp() override {
    text_ = readFixture("snapshot-full.json");
    document_ = Json::parse(text_);
  }

  // The fixture with the member at `pointer` replaced by `patch`, or removed without one.
  std::string patched(const char* pointer, const char* patch) const {
    Json doc = document_;
    const Json::json_pointer at(pointer);
    if (patch) {
      // A pointer to a member that does not exist yet creates it, which is how the futureField row
      // adds a member.
      doc[at] = Json::parse(patch);
    } else {
      // Erasing goes through the parent, with the last part of the pointer as a member name:
      // /theme/coral erases coral from /theme, and /templates erases from the root. The parent
      // must therefore be an object; array elements can be patched but not removed this way.
      doc[at.parent_pointer()].erase(at.back());
    }
    return doc.dump();
  }

  std::string text_;
  Json document_;
};

TEST_F(FullSnapshot, DecodesEveryRecord) {
  const auto decoded = decodeSnapshot(text_);
  ASSERT_TRUE(decoded) << decoded.error().description();
  const OrvelWidgetSnapshot& s = *decoded;

  ASSERT_EQ(s.templates.size(), 3u);
  EXPECT_EQ(s.templates[0].id.uuidString(), "A1000000-0000-4000-8000-0000000000A1");
  EXPECT_EQ(s.templates[0].color, (OrvelWidgetSnapshot::ColorPair{3581660, 4294967295u}));
  EXPECT_EQ(s.templates[0].latestNumberValue, 250.5);
  EXPECT_EQ(s.templates[0].needsEntry, true);

  ASSERT_TRUE(s.stickerCalendar);
  ASSERT_EQ(s.stickerCalendar->days.size(), 2u);
  EXPECT_EQ(s.stickerCalendar->days[0].stickerIDs[1], uuid("5E000000-0000-4000-8000-000000000002"));

  ASSERT_EQ(s.records.size(), 3u);
  ASSERT_TRUE(s.records[0].timeIntervals);
  ASSERT_EQ(s.records[0].timeIntervals->size(), 2u);
  EXPECT_EQ((*s.records[0].timeIntervals)[1].duration, 929.5);
  EXPECT_FALSE(s.records[2].id);
  EXPECT_FALSE(s.records[2].templateID);

  ASSERT_EQ(s.agenda.size(), 2u);
  ASSERT_TRUE(s.agenda[0].occurrence);
  EXPECT_EQ(s.agenda[0].occurrence->sourceTaskID, uuid("E5000000-0000-4000-8000-0000000000F1"));
  // A present but empty page list must stay distinct from an absent one.
  ASSERT_TRUE(s.agenda[1].pageIDs);
  EXPECT_TRUE(s.agenda[1].pageIDs->empty());

  ASSERT_EQ(s.checklist.size(), 2u);
  ASSERT_TRUE(s.checklist[0].steps);
  EXPECT_EQ((*s.checklist[0].steps)[0].progressLabel, "1/1");
  EXPECT_FALSE(s.checklist[1].isAllDay);

  ASSERT_TRUE(s.quickActions);
  EXPECT_EQ((*s.quickActions)[0].kind, OrvelWidgetQuickAction::Kind::start);
  EXPECT_EQ((*s.quickActions)[1].kind, OrvelWidgetQuickAction::Kind::cancel);
  EXPECT_EQ((*s.quickActions)[1].quickTemplate.title, "Diary");

  ASSERT_TRUE(s.calendarDays);
  EXPECT_EQ(s.calendarDays->at("2026-03-20").festivals, std::vector<std::string>{"龙抬头"});
  EXPECT_EQ(s.weekSelectionVersion, 2);
  EXPECT_EQ(s.ledgerDayStartHour, 4);
}

TEST_F(FullSnapshot, EncodesBackToTheSameDocumentWithUpperCaseUuids) {
  const auto decoded = decodeSnapshot(text_);
  ASSERT_TRUE(decoded) << decoded.error().description();
  const auto encoded = platform::foundation::json::encodeDocument(*decoded);
  ASSERT_TRUE(encoded) << encoded.error().description();

  EXPECT_EQ(Json::parse(*encoded), withUpperCaseUuids(document_));
  // withUpperCaseUuids relies on uuidString itself, so the letter case is checked once more in the
  // raw text.
  EXPECT_EQ(encoded->find("b2000000-"), std::string::npos);
  EXPECT_NE(encoded->find("\"B2000000-0000-4000-8000-000000000002\""), std::string::npos);

  const auto again = decodeSnapshot(*encoded);
  ASSERT_TRUE(again) << again.error().description();
  EXPECT_EQ(*again, *decoded);
  // Near 8e8 neighbouring doubles lie 2^-23, about 1.2e-7, apart. A writer that kept six decimals
  // would turn .123456789 into .123457, some 2.1e-7 away, and the bits would differ.
  EXPECT_EQ(bits(again->records[0].occurredAt), bits(Date(795500000.123456789)));
  EXPECT_EQ(bits((*again->records[0].timeIntervals)[0].start), bits(Date(795500000.123456789)));
  EXPECT_EQ(bits(again->agenda[0].occurrence->date), bits(Date(795517200.000001)));
}

TEST_F(FullSnapshot, BrokenDocumentsFailAsAWholeWithTheirPath) {
  struct Row {
    const char* name;
    const char* pointer;
    const char* patch;  // JSON text; nullptr removes the member
    const char* expected;
  };
  // Each row breaks one place, and the message must name that place, down to the list index. Some
  // values sit just past a limit: 9223372036854775808 is 2^63, one more than a signed 64-bit
  // integer holds, and 4294967296 is 2^32, one more than 32 bits hold. The short UUID has 11
  // digits in its last group instead of 12.
  const Row rows[] = {
      {"missing title of the checklist", "/checklistTitle", nullptr,
       "/checklistTitle: missing required field"},
      {"missing templates", "/templates", nullptr, "/templates: missing required field"},
      {"missing agenda", "/agenda", nullptr, "/agenda: missing required field"},
      {"null required field", "/agenda/0/isAllDay", "null",
       "/agenda/0/isAllDay: required field is null"},
      {"agenda item without colour role", "/agenda/1/colorRole", nullptr,
       "/agenda/1/colorRole: missing required field"},
      {"wrong type", "/checklistTitle", "3", "/checklistTitle: expected a string"},
      {"wrong type in an optional field", "/weekSelectionVersion", R"("1")",
       "/weekSelectionVersion: expected an integer"},
      {"Boolean as a number", "/templates/2/isBuiltIn", "1",
       "/templates/2/isBuiltIn: expected a Boolean"},
      {"fractional integer", "/templates/1/countdownSeconds", "1.5",
       "/templates/1/countdownSeconds: expected an integer"},
      {"integer out of range", "/ledgerDayStartHour", "9223372036854775808",
       "/ledgerDayStartHour: integer out of range"},
      {"bad UUID", "/agenda/1/id", R"("C3000000-0000-4000-8000-00000000000")",
       "/agenda/1/id: expected a UUID string"},
      {"bad UUID in a list of UUIDs", "/recordPages/0/templateIDs/1", R"("first")",
       "/recordPages/0/templateIDs/1: expected a UUID string"},
      {"unknown quick action kind", "/quickActions/1/kind", R"("undo")",
       "/quickActions/1/kind: unknown value \"undo\""},
      {"kind in another letter case", "/quickActions/0/kind", R"("Start")",
       "/quickActions/0/kind: unknown value \"Start\""},
      {"one bad element of a list", "/records/2/occurredAt", R"("yesterday")",
       "/records/2/occurredAt: expected a date number"},
      {"colour above 32 bits", "/theme/accent/light", "4294967296",
       "/theme/accent/light: integer out of range"},
      {"negative colour", "/templates/0/color/dark", "-1",
       "/templates/0/color/dark: integer out of range"},
      {"theme without separator", "/theme/separator", nullptr,
       "/theme/separator: missing required field"},
      {"decoration without festivals", "/calendarDays/2026-03-19/festivals", nullptr,
       "/calendarDays/2026-03-19/festivals: missing required field"},
      {"running timer without paused seconds", "/runningTimer/pausedElapsedSeconds", nullptr,
       "/runningTimer/pausedElapsedSeconds: missing required field"},
      {"step without ticksInPlace", "/checklist/0/steps/1/ticksInPlace", nullptr,
       "/checklist/0/steps/1/ticksInPlace: missing required field"},
      {"checklist without items", "/checklists/1/items", nullptr,
       "/checklists/1/items: missing required field"},
      {"sticker summary without days", "/stickerCalendar/days", nullptr,
       "/stickerCalendar/days: missing required field"},
      {"sticker day without record count", "/stickerCalendar/days/1/recordCount", nullptr,
       "/stickerCalendar/days/1/recordCount: missing required field"},
      {"template of a quick action without symbol", "/quickActions/0/template/symbol", nullptr,
       "/quickActions/0/template/symbol: missing required field"},
      {"negative interval duration", "/records/0/timeIntervals/1/duration", "-0.5",
       "/records/0/timeIntervals/1/duration: negative duration"},
      {"interval without start", "/records/0/timeIntervals/0/start", nullptr,
       "/records/0/timeIntervals/0/start: missing required field"},
      {"interval that is no object", "/records/0/timeIntervals/0", "[795500000, 900]",
       "/records/0/timeIntervals/0: expected an object"},
      {"map that is no object", "/calendarDays", "[]", "/calendarDays: expected an object"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto decoded = decodeSnapshot(patched(row.pointer, row.patch));
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().description(), row.expected);
  }
}

TEST_F(FullSnapshot, TolerantRulesStillDecode) {
  using Check = std::function<bool(const OrvelWidgetSnapshot&)>;
  struct Row {
    const char* name;
    const char* pointer;
    const char* patch;  // JSON text; nullptr removes the member
    // Answers whether the decoded snapshot shows the effect the row expects; a successful decode
    // alone would not prove that the edit was read as meant.
    Check holds;
  };
  // Several rows are counterparts of refused ones: 2.0 is accepted as an integer where 1.5 is not,
  // a zero duration passes where -0.5 does not, and 4294967295 is the last colour value accepted
  // before 4294967296. An empty map or list stays present and is not mistaken for an absent one.
  const Row rows[] = {
      {"null optional reads as absent", "/weekSelectionVersion", "null",
       [](const auto& s) { return !s.weekSelectionVersion; }},
      {"theme without coral", "/theme/coral", nullptr,
       [](const auto& s) { return s.theme && !s.theme->coral && s.theme->overdue; }},
      {"unknown members are ignored", "/futureField", R"({"nested": [1, 2]})",
       [](const auto& s) { return s.templates.size() == 3; }},
      {"empty day map", "/calendarDays", "{}",
       [](const auto& s) { return s.calendarDays && s.calendarDays->empty(); }},
      {"checklist to-do without isAllDay", "/checklist/0/isAllDay", nullptr,
       [](const auto& s) { return !s.checklist[0].isAllDay; }},
      {"empty items", "/checklists/0/items", "[]",
       [](const auto& s) { return (*s.checklists)[0].items.empty(); }},
      {"zero interval duration", "/records/0/timeIntervals/1/duration", "0",
       [](const auto& s) { return (*s.records[0].timeIntervals)[1].duration == 0; }},
      {"colour with the top bits set", "/theme/ink/dark", "4294967295",
       [](const auto& s) { return s.theme->ink.dark == 0xFFFFFFFFu; }},
      {"integral number written with a fraction", "/ledgerFirstWeekday", "2.0",
       [](const auto& s) { return s.ledgerFirstWeekday == 2; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto decoded = decodeSnapshot(patched(row.pointer, row.patch));
    ASSERT_TRUE(decoded) << decoded.error().description();
    EXPECT_TRUE(row.holds(*decoded));
  }
}

TEST_F(FullSnapshot, NonFiniteNumbersFailEncoding) {
  auto decoded = decodeSnapshot(text_);
  ASSERT_TRUE(decoded);

  OrvelWidgetSnapshot withNaN = *decoded;
  // JSON has no notation for NaN or infinity, so the encoder has to report them.
  withNaN.records[1].numberValue = std::nan("");
  auto encoded = platform::foundation::json::encodeDocument(withNaN);
  ASSERT_FALSE(encoded);
  EXPECT_EQ(encoded.error().description(), "/records/1/numberValue: number is not finite");

  OrvelWidgetSnapshot withInfinity = *decoded;
  (*withInfinity.quickActions)[0].quickTemplate.latestNumberValue =
      std::numeric_limits<double>::infinity();
  encoded = platform::foundation::json::encodeDocument(withInfinity);
  ASSERT_FALSE(encoded);
  // The path uses the JSON member name template, a reserved word in C++, and not the field name
  // quickTemplate.
  EXPECT_EQ(encoded.error().description(),
            "/quickActions/0/template/latestNumberValue: number is not finite");
}

// Five members, all of them empty, are enough to decode, and the result equals a
// default-constructed snapshot. empty() differs from it by setting weekSelectionVersion to 1.
TEST(OrvelWidgetSnapshotDocument, WithoutOptionalMembersEverythingIsAbsent) {
  const auto decoded = decodeSnapshot(
      R"({"templates": [], "records": [], "agenda": [], "checklistTitle": "", "checklist": []})");
  ASSERT_TRUE(decoded) << decoded.error().description();
  EXPECT_EQ(*decoded, OrvelWidgetSnapshot{});
  EXPECT_FALSE(decoded->weekSelectionVersion);
  EXPECT_NE(*decoded, OrvelWidgetSnapshot::empty());
}

TEST(OrvelWidgetSnapshotDocument, NotASnapshotAtAll) {
  // Two inputs are not complete JSON, the empty text and the cut-off object; the other three parse
  // but are not objects.
  const char* documents[] = {"", "[]", "\"snapshot\"", "{\"templates\": [", "null"};
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    EXPECT_FALSE(decodeSnapshot(document));
  }
}

TEST(OrvelWidgetSnapshotEmpty, HoldsEmptyListsAndOnlyTheWeekSelectionVersion) {
  const auto empty = OrvelWidgetSnapshot::empty();
  const auto encoded = platform::foundation::json::encodeDocument(empty);
  ASSERT_TRUE(encoded);
  // The trees must match member for member, so absent optionals have to be left out of the text
  // instead of being written as null.
  EXPECT_EQ(Json::parse(*encoded), Json::parse(R"({"templates": [], "records": [], "agenda": [],
      "checklistTitle": "", "checklist": [], "weekSelectionVersion": 1})"));
  const auto again = decodeSnapshot(*encoded);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, empty);
}

TEST(AllPagesID, IsTheAllZeroIdentifierBuiltOnce) {
  EXPECT_EQ(allPagesID().uuidString(), "00000000-0000-0000-0000-000000000000");
  // Comparing addresses shows that both calls return a reference to one shared object.
  EXPECT_EQ(&allPagesID(), &allPagesID());
}

}  // namespace
}  // namespace orvel
