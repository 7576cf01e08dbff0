// The snapshot and inbox readers against the reference decoder: every member of a full document
// replaced by values of every kind, or removed, or repeated, must give both the same value or
// the same error.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/OrvelWidgetQuickAction.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/inbox/OrvelWidgetRecordRequest.h"
#include "model/inbox/OrvelWidgetStepCompletionRequest.h"
#include "model/inbox/OrvelWidgetTaskCompletionRequest.h"
#include "model/inbox/OrvelWidgetTimerRequest.h"
#include "platform/foundation/JsonReader.h"
#include "tests/support/DecoderAgreement.h"

namespace orvel {
namespace {

using orvel::test_support::decoderDisagreement;
using platform::foundation::Date;
using platform::foundation::Uuid;
using platform::foundation::json::Json;

// Replacements for any member: every JSON kind, the integer and UUID edge cases.
const char* const kProbes[] = {
    "null",
    "true",
    "0",
    "-1",
    "5.0",
    "5.5",
    "1e3",
    "4294967296",
    "9223372036854775808",
    "\"\"",
    "\"x\"",
    "\"record\"",
    "\"A1000000-0000-4000-8000-0000000000A1\"",
    "[]",
    "[null]",
    "{}",
    R"({"start": 1, "duration": -1})",
};

// Every pointer into `value` down to `depth` levels, the root included.
void collectPointers(const Json& value, const Json::json_pointer& at, int depth,
                     std::vector<Json::json_pointer>& out) {
  // The pointer is stored before the depth test, so depth 0 still yields the root. For {"a": {"b":
  // 1}}, depth 1 yields the root and /a, while depth 2 adds /a/b.
  out.push_back(at);
  if (depth == 0) return;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      collectPointers(it.value(), at / it.key(), depth - 1, out);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i)
      collectPointers(value[i], at / i, depth - 1, out);
  }
}

// `value` as text, with the object member at `target` written twice: once with a broken value.
std::string dumpRepeating(const Json& value, const Json::json_pointer& at,
                          const Json::json_pointer& target, bool brokenFirst) {
  // The text is assembled by hand because a Json object holds each key once and so cannot express
  // the repeated member. `at` is the pointer of `value` itself and grows by one token with each
  // recursive call, which lets it be compared with `target`.
  if (value.is_object()) {
    std::string out = "{";
    for (auto it = value.begin(); it != value.end(); ++it) {
      // The opening brace is the first character, so a longer text means that a member has already
      // been written and a comma is due.
      if (out.size() > 1) out += ",";
      // Dumping the key as a JSON string adds the quotes and any escapes it needs.
      const std::string key = Json(it.key()).dump() + ":";
      const std::string real = key + dumpRepeating(it.value(), at / it.key(), target, brokenFirst);
      if (at / it.key() == target) {
        // For {"a":1,"b":2} with target /a and the broken value first, the result is
        // {"a":{"broken": [1]},"a":1,"b":2}.
        const std::string broken = key + R"({"broken": [1]})";
        out += brokenFirst ? broken + "," + real : real + "," + broken;
      } else {
        out += real;
      }
    }
    return out + "}";
  }
  // Array elements have no key to repeat, so they are not compared with the target; the walk just
  // looks for object members inside them.
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ",";
      out += dumpRepeating(value[i], at / i, target, brokenFirst);
    }
    return out + "]";
  }
  return value.dump();
}

// Each change is made to a fresh copy of the document and handed to decoderDisagreement, whose
// empty text means that both decoders agree. Depth limits how far below the root the changes
// reach.
template <class T>
void expectAgreementEverywhere(const std::string& text, int depth = 100) {
  // The unchanged text has to decode first. Otherwise both decoders could reject every variant for
  // the same unrelated reason, and the agreement would prove nothing.
  ASSERT_TRUE(platform::foundation::json::readDocument<T>(text)) << text;
  const Json document = Json::parse(text);
  std::vector<Json::json_pointer> pointers;
  // Pointers are collected from the untouched document, so each one is valid in every copy made
  // from it below.
  collectPointers(document, Json::json_pointer(), depth, pointers);
  for (const auto& at : pointers) {
    SCOPED_TRACE(at.to_string());
    for (const char* probe : kProbes) {
      Json changed = document;
      // For the root pointer this replaces the whole document, which tests a top level of the
      // wrong kind as well.
      changed[at] = Json::parse(probe);
      EXPECT_EQ("", decoderDisagreement<T>(changed.dump()));
    }
    // The root has no parent to be removed from and no key to repeat.
    if (at.empty()) continue;
    Json removed = document;
    auto& parent = removed[at.parent_pointer()];
    if (parent.is_object()) {
      parent.erase(at.back());
    } else {
      // The last token of a pointer is text even for an array element, so "2" becomes the number 2
      // to select erasure by index.
      parent.erase(std::stoul(at.back()));
    }
    EXPECT_EQ("", decoderDisagreement<T>(removed.dump()));
    // The member's key repeated with a broken value, before and after the real one.
    if (document[at.parent_pointer()].is_object()) {
      // Both orders are needed: with one order alone, a decoder that takes the first of two equal
      // keys and one that takes the last could not be told apart reliably.
      for (const bool brokenFirst : {true, false}) {
        EXPECT_EQ("", decoderDisagreement<T>(
                          dumpRepeating(document, Json::json_pointer(), at, brokenFirst)));
      }
    }
  }
}

// A file that cannot be opened gives an empty text. That is not valid JSON, so the test fails at
// once instead of passing with nothing checked.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(ORVEL_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The members of one record of the snapshot, as a document of its own.
template <class T>
void expectAgreementInRecord(const Json& record) {
  // The record's text joins the pointer trace set deeper down, so a failure shows both which
  // record and which member it came from.
  SCOPED_TRACE(record.dump());
  expectAgreementEverywhere<T>(record.dump());
}

TEST(DecoderAgreement, Snapshot) {
  const std::string text = readFixture("snapshot-full.json");
  // The whole document's members here, each record's members below (a smaller document is
  // quicker to decode thousands of times).
  expectAgreementEverywhere<OrvelWidgetSnapshot>(text, 1);
  // The records are cut out of the parsed fixture, and each is then decoded as its own type down
  // to its nested members.
  const Json document = Json::parse(text);
  for (const auto& item : document["templates"])
    expectAgreementInRecord<snapshot::QuickTemplate>(item);
  for (const auto& item : document["records"]) expectAgreementInRecord<snapshot::QuickRecord>(item);
  for (const auto& item : document["agenda"]) expectAgreementInRecord<snapshot::AgendaItem>(item);
  for (const auto& item : document["checklist"]) {
    expectAgreementInRecord<snapshot::ChecklistItem>(item);
  }
  for (const auto& item : document["quickActions"]) {
    expectAgreementInRecord<OrvelWidgetQuickAction>(item);
  }
  expectAgreementInRecord<OrvelStickerCalendarSummary>(document["stickerCalendar"]);
  expectAgreementInRecord<snapshot::Theme>(document["theme"]);
  // The document is const, so indexing cannot create a missing member. The fixture must therefore
  // hold each member named here, with at least one element in the lists that are indexed by 0.
  expectAgreementInRecord<snapshot::Page>(document["pages"][0]);
  expectAgreementInRecord<snapshot::Checklist>(document["checklists"][0]);
  expectAgreementInRecord<snapshot::RecordPage>(document["recordPages"][0]);
  expectAgreementInRecord<snapshot::RunningTimer>(document["runningTimer"]);
  expectAgreementInRecord<snapshot::ActiveTimer>(document["activeTimer"]);
  expectAgreementInRecord<snapshot::LegacyWeekSelection>(document["legacyWeekSelection"]);
  // front() gives the first value of an array or of an object alike, so no key or index has to be
  // spelled out.
  expectAgreementInRecord<snapshot::CalendarDayDecoration>(document["calendarDays"].front());
  // The checks above compare changed documents; this one compares the values that the public
  // snapshot entry point and the reference decoder read from the unchanged fixture.
  const auto read = decodeSnapshot(text);
  const auto reference = platform::foundation::json::decodeDocument<OrvelWidgetSnapshot>(text);
  ASSERT_TRUE(read);
  ASSERT_TRUE(reference);
  EXPECT_EQ(*read, *reference);
}

TEST(DecoderAgreement, InboxRecords) {
  const Uuid a = *Uuid::parse("A1000000-0000-4000-8000-0000000000A1");
  const Uuid b = *Uuid::parse("B2000000-0000-4000-8000-000000000002");
  // Optional members are filled in on purpose, here and in the requests below. A member missing
  // from the encoded text would have no pointer, so it would never be replaced, removed or
  // repeated.
  const snapshot::QuickTemplate tmpl{.id = a,
                                     .title = "Water",
                                     .symbol = "drop",
                                     .colorRole = "blue",
                                     .kind = "number",
                                     .inputMode = "number",
                                     .isBuiltIn = false,
                                     .color = snapshot::ColorPair{1, 2},
                                     .countdownSeconds = 60};
  // The result is dereferenced without a check, so the values passed in must be encodable, which
  // calls for finite dates.
  const auto encode = [](const auto& value) {
    return *platform::foundation::json::encodeDocument(value);
  };
  {
    SCOPED_TRACE("record request");
    expectAgreementEverywhere<OrvelWidgetRecordRequest>(encode(OrvelWidgetRecordRequest{
        .id = a, .quickTemplate = tmpl, .occurredAt = Date(5.25), .workspacePageID = b}));
  }
  {
    SCOPED_TRACE("timer request");
    expectAgreementEverywhere<OrvelWidgetTimerRequest>(
        encode(OrvelWidgetTimerRequest{.id = a,
                                       .quickTemplate = tmpl,
                                       .starts = true,
                                       .requestedAt = Date(7),
                                       .workspacePageID = b}));
  }
  {
    SCOPED_TRACE("task completion");
    // The occurrence carries its own optional sourceTaskID, so the changes also reach a member of
    // a nested object.
    expectAgreementEverywhere<OrvelWidgetTaskCompletionRequest>(encode(
        OrvelWidgetTaskCompletionRequest{.taskID = a,
                                         .isDone = true,
                                         .requestedAt = Date(9),
                                         .occurrence = snapshot::RecurringOccurrence{
                                             .seriesID = b, .date = Date(10), .sourceTaskID = a}}));
  }
  {
    SCOPED_TRACE("step completion");
    expectAgreementEverywhere<OrvelWidgetStepCompletionRequest>(
        encode(OrvelWidgetStepCompletionRequest{
            .taskID = a, .stepID = b, .isDone = false, .requestedAt = Date(11)}));
  }
  {
    SCOPED_TRACE("quick action");
    expectAgreementEverywhere<OrvelWidgetQuickAction>(
        encode(OrvelWidgetQuickAction{.id = a,
                                      .recordID = b,
                                      .quickTemplate = tmpl,
                                      .kind = OrvelWidgetQuickAction::Kind::stop,
                                      .date = Date(12),
                                      .workspacePageID = b,
                                      .isApplied = true}));
  }
}

}  // namespace
}  // namespace orvel
