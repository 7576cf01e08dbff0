/*
 * Checks how a widget picks the sticker days, the month and the template it shows, and how a
 * person's month choice is kept for a short time. Month arithmetic runs in Shanghai time against
 * UTC moments, so that an error in the zone moves a day into the wrong month. A choice passes
 * through three steps tested separately: stickerMonthChoice turns a request into a value to store,
 * storeStickerMonthChoice and freshStickerMonthChoice write and read it under one key per
 * template, and displayedStickerMonth reduces it to a month start no later than the current one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "model/ReadBounds.h"
#include "model/StickerCalendar.h"
#include "platform/foundation/Json.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UtcDate.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::SharedDefaults;
using platform::foundation::Uuid;
using test_support::utcDate;
using Choice = OrvelStickerCalendarSelection::Value;

// Written in lower case here, while the key that holds this template's choice carries it in upper
// case, as the ten-minute test checks.
const Uuid kTemplate = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const Uuid kOther = *Uuid::parse("7C9E6679-7425-40DE-944B-E07FC1F90AE7");

// Shanghai (UTC + 8): 1 March 2026 00:00 is 28 February 16:00 UTC.
const Calendar& shanghai() {
  // Built on first use and shared by the tests. Shanghai keeps the same offset on all the dates
  // used here, so local midnight is 16:00 UTC of the day before.
  static const Calendar calendar("Asia/Shanghai", "zh_CN");
  return calendar;
}

TEST(StickerCalendar, DaysOfOneTemplateInOneMonth) {
  auto day = [](const Uuid& id, const char* at, std::int64_t count) {
    return OrvelStickerCalendarSummary::Day{
        .templateID = id, .date = utcDate(at), .recordCount = count, .stickerCount = count};
  };
  // The counts serve as labels, so the result shows which entries were kept. Entries 2 and 4 sit
  // at the two ends of local March; grouping by UTC month would lose 2 and let 5 in.
  const OrvelStickerCalendarSummary summary{
      .month = utcDate("2026-03-01T00:00:00Z"),
      .days = {day(kTemplate, "2025-03-10T04:00:00Z", 1),  // March of the year before
               day(kTemplate, "2026-02-28T16:00:00Z", 2),  // 1 March 00:00 local
               day(kOther, "2026-03-05T04:00:00Z", 3),
               day(kTemplate, "2026-03-31T15:59:00Z", 4),  // 31 March 23:59 local
               day(kTemplate, "2026-03-31T16:00:00Z", 5),  // 1 April local
               day(kTemplate, "2026-03-05T04:00:00Z", 6),
               day(kTemplate, "2026-03-05T04:00:00Z", 7)}};
  std::vector<std::int64_t> counts;
  // The moment asked about lies in the middle of the month, so the month has to be worked out from
  // it through the calendar; it need not be a month start.
  for (const auto& d :
       stickerDays(summary, kTemplate, utcDate("2026-03-18T04:00:00Z"), shanghai())) {
    counts.push_back(d.recordCount);
  }
  // Kept entries stay in the order of the summary, unsorted: 4 (31 March) comes before 6 (5
  // March). The two entries for 5 March are both kept, neither merged nor dropped. Entry 1 shows
  // that the year is compared as well as the month.
  EXPECT_EQ(counts, (std::vector<std::int64_t>{2, 4, 6, 7}));
}

TEST(StickerCalendar, DisplayedMonthIsNeverAfterTheCurrentOne) {
  const Date now = utcDate("2026-03-18T04:00:00Z");
  const Date march = utcDate("2026-02-28T16:00:00Z");
  struct Row {
    const char* name;
    std::optional<Date> chosen;
    Date expected;
  };
  // Chosen moments are not month starts, so the function has to reduce them itself: 12 January
  // 12:00 local becomes 1 January 00:00 local, which is 31 December 16:00 UTC. A later month or a
  // moment that is not a number falls back to the current month instead of failing.
  const Row rows[] = {
      {"no choice: the current month", std::nullopt, march},
      {"January", utcDate("2026-01-12T04:00:00Z"), utcDate("2025-12-31T16:00:00Z")},
      {"May: held to March", utcDate("2026-05-12T04:00:00Z"), march},
      {"late in March", utcDate("2026-03-31T15:00:00Z"), march},
      {"a moment the calendar cannot place", Date(std::nan("")), march},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<Choice> choice;
    // The choice is dated now, so its age plays no part in these rows; displayedStickerMonth
    // receives no defaults and reads nothing stored.
    if (row.chosen) choice = Choice{.month = *row.chosen, .selectedAt = now};
    EXPECT_EQ(displayedStickerMonth(choice, now, shanghai()), row.expected);
  }
}

TEST(StickerCalendar, MonthChoiceToStore) {
  const Date now = utcDate("2026-03-18T04:00:00Z");
  const Date march = utcDate("2026-02-28T16:00:00Z");
  struct Row {
    const char* name;
    Date requested;
    std::optional<Date> stored;
  };
  // The request is compared as given, before it is reduced to a month start. One second past the
  // start of March is therefore refused, although its month start would be accepted, while 12
  // January is accepted and stored as 1 January 00:00 local.
  const Row rows[] = {
      {"the start of the current month", march, march},
      {"a later moment of the current month", march + 1.0, std::nullopt},
      {"a later month", utcDate("2026-04-02T04:00:00Z"), std::nullopt},
      {"12 January", utcDate("2026-01-12T04:00:00Z"), utcDate("2025-12-31T16:00:00Z")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto choice = stickerMonthChoice(row.requested, now, shanghai());
    if (!row.stored) {
      EXPECT_EQ(choice, std::nullopt);
      continue;
    }
    // The choice carries the moment it was made, which is what later decides whether it still
    // counts.
    EXPECT_EQ(choice, (Choice{.month = *row.stored, .selectedAt = now}));
  }
}

TEST(StickerCalendar, StoredChoicesCountForTenMinutes) {
  const test_support::TemporaryFolder folder;
  const SharedDefaults defaults(folder.path());
  const Date chosenAt = utcDate("2026-03-18T04:00:00Z");
  const Choice choice{.month = utcDate("2025-12-31T16:00:00Z"), .selectedAt = chosenAt};
  ASSERT_TRUE(storeStickerMonthChoice(defaults, kTemplate, choice));
  // The key is spelled out in full to pin the stored format. A change to the prefix or to the
  // letter case of the identifier would leave choices already stored out of reach.
  EXPECT_TRUE(defaults.data("orvel.widgets.stickerMonth.v1.0F8FAD5B-D9CB-469F-A165-70867728950E"));

  struct Row {
    const char* name;
    double secondsAfter;
    bool honoured;
  };
  // A choice counts while its age is at least 0 and below 600 seconds. The upper end is excluded,
  // and a choice dated even one second after the reading moment is ignored.
  const Row rows[] = {
      {"at once", 0.0, true},
      {"after 599 s", 599.0, true},
      {"after 600 s", 600.0, false},
      {"dated in the future", -1.0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto read = freshStickerMonthChoice(defaults, kTemplate, chosenAt + row.secondsAfter);
    EXPECT_EQ(read, row.honoured ? std::optional(choice) : std::nullopt);
  }
  // Keys are per template, so a choice made for one is not seen by another; absent defaults read
  // as no choice.
  EXPECT_EQ(freshStickerMonthChoice(defaults, kOther, chosenAt), std::nullopt);
  EXPECT_EQ(freshStickerMonthChoice(std::nullopt, kTemplate, chosenAt), std::nullopt);
}

TEST(StickerCalendar, AChoiceThatDoesNotEncodeRemovesTheEarlierOne) {
  const test_support::TemporaryFolder folder;
  const SharedDefaults defaults(folder.path());
  const Date chosenAt = utcDate("2026-03-18T04:00:00Z");
  const Choice january{.month = utcDate("2025-12-31T16:00:00Z"), .selectedAt = chosenAt};
  ASSERT_TRUE(storeStickerMonthChoice(defaults, kTemplate, january));
  ASSERT_TRUE(storeStickerMonthChoice(defaults, kOther, january));
  // January must not go on showing in place of the month asked for.
  EXPECT_TRUE(storeStickerMonthChoice(defaults, kTemplate,
                                      Choice{.month = Date(std::nan("")), .selectedAt = chosenAt}));
  // JSON has no form for a value that is not a number, so encoding fails. The call still reports
  // success, because removing the old record is its result in that case.
  EXPECT_EQ(defaults.data(OrvelStickerCalendarSelection::key(kTemplate)), std::nullopt);
  EXPECT_EQ(freshStickerMonthChoice(defaults, kTemplate, chosenAt), std::nullopt);
  // Removal touches the one template's key and leaves the other's choice as it was.
  EXPECT_EQ(freshStickerMonthChoice(defaults, kOther, chosenAt), january);
  // With nothing stored there is nothing to remove.
  EXPECT_TRUE(storeStickerMonthChoice(defaults, kTemplate,
                                      Choice{.month = Date(INFINITY), .selectedAt = chosenAt}));
}

TEST(StickerCalendar, StoredBytesThatDoNotDecodeAreNoChoice) {
  const test_support::TemporaryFolder folder;
  const SharedDefaults defaults(folder.path());
  const Date now = utcDate("2026-03-18T04:00:00Z");
  const std::string key = OrvelStickerCalendarSelection::key(kTemplate);
  // A fresh choice padded past the bound of a record is never read.
  std::string padded = R"({"month": 795974400, "selectedAt": )" +
                       std::to_string(now.timeIntervalSinceReferenceDate()) + "}";
  // Spaces after a JSON document are allowed, so one byte too many is the only ground for
  // rejecting this text; its date is fresh.
  padded.resize(kMaxRecordBytes + 1, ' ');
  // In turn: no bytes, a cut-off object, a missing member, a member of the wrong type, a value
  // that is no object, and the oversized record. Each overwrites the one before under the same
  // key.
  for (const std::string& bytes :
       {std::string(), std::string("{"), std::string(R"({"month": 1})"),
        std::string(R"({"month": "x", "selectedAt": 1})"), std::string("true"), padded}) {
    SCOPED_TRACE(bytes.substr(0, 40));
    ASSERT_TRUE(defaults.setData(key, bytes));
    EXPECT_EQ(freshStickerMonthChoice(defaults, kTemplate, now), std::nullopt);
  }
  // What the widget writes reads back, and other members are ignored.
  const double at = now.timeIntervalSinceReferenceDate();
  ASSERT_TRUE(defaults.setData(
      key, R"({"month": 795974400, "selectedAt": )" + std::to_string(at) + R"(, "note": 1})"));
  EXPECT_EQ(freshStickerMonthChoice(defaults, kTemplate, now),
            (Choice{.month = Date(795974400.0), .selectedAt = now}));
  // Pins the exact bytes: month comes first, no spaces are written, and a whole number of seconds
  // keeps its decimal, as in 2.0.
  EXPECT_EQ(*platform::foundation::json::encodeDocument(
                Choice{.month = Date(1.5), .selectedAt = Date(2.0)}),
            R"({"month":1.5,"selectedAt":2.0})");
}

TEST(StickerCalendar, DefaultTemplatePrefersTheBuiltInNote) {
  auto quick = [](const char* title, const char* kind, const char* mode, bool builtIn) {
    snapshot::QuickTemplate t;
    t.id = Uuid::random();
    t.title = title;
    t.kind = kind;
    t.inputMode = mode;
    t.isBuiltIn = builtIn;
    return t;
  };
  // Each template isolates one condition: A has only the note input mode, B is built in and of
  // kind note without that mode, C has the kind but is not built in, and D is built in but of
  // another kind.
  const auto a = quick("A", "custom", "note", false);
  const auto b = quick("B", "note", "text", true);
  const auto other = quick("C", "note", "number", false);
  const auto builtInCount = quick("D", "water", "oneTap", true);
  struct Row {
    const char* name;
    std::vector<snapshot::QuickTemplate> templates;
    std::optional<std::string> expected;
  };
  // B wins although A stands earlier in the list, so rank goes before position. The kind alone (C)
  // or being built in alone (D) is not enough, and then there is no default.
  const Row rows[] = {
      {"the built-in note after a note-mode template", {a, other, b}, "B"},
      {"a note-mode template", {other, builtInCount, a}, "A"},
      {"neither", {other, builtInCount}, std::nullopt},
      {"no templates", {}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto found = defaultStickerTemplate(row.templates);
    // Titles are compared because the identifiers are random on each run.
    EXPECT_EQ(found ? std::optional(found->title) : std::nullopt, row.expected);
  }
}

}  // namespace
}  // namespace orvel
