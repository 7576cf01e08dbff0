/*
 * Tests the sticker calendar's configuration intent, its record query and the intent that stores a
 * shown month. The query tests publish a snapshot of templates into a temporary app group and ask
 * the query through services built over that same group. The month tests build on that fixture:
 * they tap the intent through the intent context, then read the stored choice back from the
 * defaults and the reloaded kinds from the recording widget center. The clock moves only when told
 * and stays at one moment throughout, so stored dates can be compared exactly.
 */
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/ShowStickerCalendarMonthIntent.h"
#include "intents/StickerCalendarRecordQuery.h"
#include "intents/StickerCalendarWidgetIntent.h"
#include "model/OrvelStickerCalendarSelection.h"
#include "platform/appintents/AnyIntent.h"
#include "platform/appintents/AppIntent.h"
#include "platform/appintents/EntityQuery.h"
#include "platform/foundation/Json.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/UtcDate.h"

namespace orvel {
namespace {

using platform::appintents::AnyIntent;
using platform::appintents::parameterDescriptions;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::IntentWorld;
using test_support::quickTemplate;
using test_support::testUuid;
using test_support::utcDate;
using Choice = OrvelStickerCalendarSelection::Value;
using Names = std::vector<std::string>;

// Checked while compiling: a type that stops meeting its concept breaks the build of this test
// before any case runs.
static_assert(platform::appintents::AppIntent<StickerCalendarWidgetIntent> &&
              platform::appintents::AppIntent<ShowStickerCalendarMonthIntent>);
static_assert(WidgetBackgroundConfiguration<StickerCalendarWidgetIntent>);
static_assert(platform::appintents::EntityStringQuery<StickerCalendarRecordQuery, const Services&>);

// The zone decides where a month starts. Shanghai is eight hours ahead of UTC, so a month's first
// instant there falls at 16:00 UTC on the last day of the month before.
const Calendar kShanghai{"Asia/Shanghai", "en_US"};
// Monday 21 December 2026, 09:30 in Shanghai.
constexpr const char* kNow = "2026-12-21T01:30:00Z";
// 1 December 2026 00:00 and 1 November 2026 00:00 in Shanghai.
constexpr const char* kDecember = "2026-11-30T16:00:00Z";
constexpr const char* kNovember = "2026-10-31T16:00:00Z";

// The number n fixes the template's identifier, so two calls with the same n make duplicates that
// differ only in the other fields. The defaults describe a template of the user's own, not a
// built-in one.
OrvelWidgetSnapshot::QuickTemplate titled(int n, std::string title, std::string inputMode,
                                          std::string kind = "custom", bool builtIn = false) {
  auto t = quickTemplate(n, std::move(inputMode));
  t.title = std::move(title);
  t.kind = std::move(kind);
  t.isBuiltIn = builtIn;
  return t;
}

// Keeps the order of the entities, so comparing titles also checks the order of a query's answer.
Names titlesOf(const std::vector<WidgetRecordEntity>& entities) {
  Names out;
  for (const auto& entity : entities) out.push_back(entity.title);
  return out;
}

// Positions matter here: the parameters are checked by index, with the record first and the
// appearance parameters after it.
TEST(StickerCalendarWidgetIntent, DeclaresTheRecordBeforeTheAppearance) {
  const auto described = parameterDescriptions<StickerCalendarWidgetIntent>();
  Names names;
  for (const auto& p : described) names.push_back(p.name);
  EXPECT_EQ(names, (Names{"record", "backgroundStyle", "backgroundTransparency", "textColor"}));
  EXPECT_EQ(described[0].title, "Record");
  EXPECT_TRUE(described[0].isOptional);
  EXPECT_EQ(described[0].defaultValue, std::nullopt);
  EXPECT_EQ(described[0].query->name, "StickerCalendarRecordQuery");
  EXPECT_EQ(described[1].title, "Widget appearance");
  EXPECT_EQ(described[2].defaultValue, "100");
  EXPECT_EQ(described[2].offeredValues.size(), 11u);
  EXPECT_EQ(described[3].defaultValue, "white");
  EXPECT_EQ(platform::appintents::intentTitle<StickerCalendarWidgetIntent>(), "Sticker calendar");

  StickerCalendarWidgetIntent intent;
  EXPECT_EQ(intent.parameterSummary(), (Names{"record", "backgroundStyle"}));
  // The summary depends on the style: transparency and text colour are listed only once the
  // background is transparent.
  intent.backgroundStyle = WidgetBackgroundStyle::transparent;
  EXPECT_EQ(intent.parameterSummary(),
            (Names{"record", "backgroundStyle", "backgroundTransparency", "textColor"}));
}

// Both parameters are required, unlike the optional record of the widget's configuration.
TEST(ShowStickerCalendarMonthIntent, Declaration) {
  const AnyIntent blank{ShowStickerCalendarMonthIntent{}};
  EXPECT_EQ(blank.title(), "Show month");
  EXPECT_FALSE(blank.metadata().openAppWhenRun);
  EXPECT_FALSE(blank.metadata().isDiscoverable);
  const auto described = blank.parameterDescriptions();
  ASSERT_EQ(described.size(), 2u);
  EXPECT_EQ(described[0].name, "month");
  EXPECT_EQ(described[0].kind, platform::appintents::ParameterKind::date);
  EXPECT_EQ(described[0].dateKind, platform::appintents::DateKind::dateAndTime);
  EXPECT_FALSE(described[0].isOptional);
  EXPECT_EQ(described[1].name, "recordID");
  EXPECT_EQ(described[1].title, "Record");
  EXPECT_FALSE(described[1].isOptional);
  // The identifier is given in lower case and held as upper-case text, the form the check below
  // expects.
  const ShowStickerCalendarMonthIntent made(utcDate(kDecember),
                                            *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e"));
  EXPECT_EQ(made.recordID, "0F8FAD5B-D9CB-469F-A165-70867728950E");
  EXPECT_EQ(made.month, utcDate(kDecember));
}

class StickerCalendarQueries : public ::testing::Test {
 protected:
  // Starts from an empty snapshot, so a second call in one test replaces the earlier templates and
  // does not add to them.
  void publish(std::vector<OrvelWidgetSnapshot::QuickTemplate> templates) {
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    snapshot.templates = std::move(templates);
    world.store.publish(snapshot);
  }

  // Must stay declared before the services, which are built from it: members are initialised in
  // the order of their declaration.
  IntentWorld world{utcDate(kNow), kShanghai};
  Services services = world.services();
};

// The answer follows the order of the identifiers asked for, not that of the snapshot. An
// identifier without a template keeps its place and its id under a placeholder title, and of two
// templates sharing an identifier the first wins, so 1 gives "Running" and not "Twin".
TEST_F(StickerCalendarQueries, EveryStoredIdentifierResolvesDeletedOnesToAPlaceholder) {
  publish(
      {titled(1, "Running", "timer"), titled(2, "Journal", "note"), titled(1, "Twin", "photo")});
  const auto found =
      StickerCalendarRecordQuery{}.entitiesFor({testUuid(2), testUuid(9), testUuid(1)}, services);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(titlesOf(found), (Names{"Journal", "Record unavailable", "Running"}));
  EXPECT_EQ(found[1].id, testUuid(9));
  EXPECT_EQ(found[1].inputMode, "note");
  // Every template is offered, whatever its input mode.
  EXPECT_EQ(titlesOf(StickerCalendarRecordQuery{}.suggestedEntities(services)),
            (Names{"Running", "Journal", "Twin"}));
}

// The accent is ignored on the stored side too: "cafe" finds "Café notes". A text that matches
// nothing gives an empty list, not a placeholder.
TEST_F(StickerCalendarQueries, SearchIgnoresCaseAndDiacritics) {
  publish({titled(1, "Café notes", "note"), titled(2, "RUN club", "number")});
  struct Row {
    const char* text;
    Names expected;
  };
  const Row rows[] = {{"", {"Café notes", "RUN club"}},
                      {"cafe", {"Café notes"}},
                      {"run", {"RUN club"}},
                      {"yoga", {}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(titlesOf(StickerCalendarRecordQuery{}.entitiesMatching(row.text, services)),
              row.expected);
  }
}

// The built-in note is recognised by its kind and not by its input mode: "Diary" has the mode
// "text" and stands second, yet it wins over "Mine", whose mode is "note".
TEST_F(StickerCalendarQueries, DefaultIsTheBuiltInNoteElseTheFirstNoteTemplate) {
  struct Row {
    const char* name;
    std::vector<OrvelWidgetSnapshot::QuickTemplate> templates;
    std::optional<std::string> expected;
  };
  const Row rows[] = {
      {"built-in note wins",
       {titled(1, "Mine", "note"), titled(2, "Diary", "text", "note", true)},
       "Diary"},
      {"first note-mode template",
       {titled(1, "Count", "oneTap"), titled(2, "Mine", "note")},
       "Mine"},
      {"no note template", {titled(1, "Count", "oneTap")}, std::nullopt},
      {"no snapshot templates", {}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The services are not rebuilt between rows, so the query has to read the newly published
    // snapshot each time.
    publish(row.templates);
    const auto found = StickerCalendarRecordQuery{}.defaultResult(services);
    EXPECT_EQ(found ? std::optional(found->title) : std::nullopt, row.expected);
  }
}

// Runs the month intent for the template text `recordID` at the world's moment.
class ShowMonth : public StickerCalendarQueries {
 protected:
  void SetUp() override { publish({titled(1, "Diary", "note"), titled(2, "Other", "note")}); }

  // Expects the tap to succeed in every case, also when the intent stores nothing or its write
  // fails; what happened is read from the world afterwards.
  void run(const char* month, std::optional<std::string> recordID,
           std::optional<platform::foundation::AppGroup> group = std::nullopt) {
    ShowStickerCalendarMonthIntent intent;
    intent.month = utcDate(month);
    intent.recordID = std::move(recordID);
    EXPECT_TRUE(world.tap(AnyIntent(intent), std::move(group)));
  }
  // Reads the defaults directly, past the intent's own code. No data under the template's key
  // gives nullopt.
  std::optional<Choice> stored(int n) const {
    const auto bytes = world.store.defaults().data(OrvelStickerCalendarSelection::key(testUuid(n)));
    if (!bytes) return std::nullopt;
    return *platform::foundation::json::decodeDocument<Choice>(*bytes);
  }
};

// The moment given is itself compared with the start of the current month. 10 December is earlier
// than the clock's 21 December but later than 1 December 00:00, so it is refused. 15 November
// passes and is stored as its month's start, 31 October 16:00 UTC.
TEST_F(ShowMonth, StoresTheMonthStartOfAMonthNotAfterTheCurrentOne) {
  struct Row {
    const char* name;
    const char* month;
    std::optional<const char*> stored;
  };
  const Row rows[] = {
      {"the first instant of the current month", kDecember, kDecember},
      {"the middle of an earlier month", "2026-11-15T04:00:00Z", kNovember},
      {"a later moment of the current month", "2026-12-10T04:00:00Z", std::nullopt},
      {"a later month", "2027-01-05T04:00:00Z", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears what the row before stored; otherwise a refused month would still find the earlier
    // choice. On the first row there is no such key, and removing it must succeed as well.
    ASSERT_TRUE(world.store.defaults().remove(OrvelStickerCalendarSelection::key(testUuid(1))));
    world.center.clear();
    run(row.month, testUuid(1).uuidString());
    if (!row.stored) {
      EXPECT_EQ(stored(1), std::nullopt);
      EXPECT_TRUE(world.center.reloadedKinds().empty());
      continue;
    }
    EXPECT_EQ(stored(1), (Choice{.month = utcDate(*row.stored), .selectedAt = utcDate(kNow)}));
    EXPECT_EQ(world.center.reloadedKinds(), std::vector<std::string>{"orvel.stickerCalendar"});
  }
}

// November would be stored for a known template, so the record alone is what stops each of these
// taps. The cases cover text that is no identifier, an identifier no template has, and no record
// at all.
TEST_F(ShowMonth, RecordsThatDoNotNameATemplateDoNothing) {
  for (const char* record : {"not a uuid", "", "00000000-0000-0000-0000-000000000009"}) {
    SCOPED_TRACE(record);
    run(kNovember, std::string(record));
  }
  run(kNovember, std::nullopt);
  EXPECT_TRUE(world.center.reloadedKinds().empty());
  // Only the snapshot is in the defaults.
  EXPECT_EQ(world.filesIn("Library/Preferences/group.orvel.widgets"),
            std::vector<std::string>{"orvel.widgets.snapshot.v1"});
  EXPECT_TRUE(world.notifier.postedNames().empty());
}

// The number 0xAB puts letters into the identifier; with digits alone, upper and lower case would
// be the same text and the test would show nothing.
TEST_F(ShowMonth, KeysArePerTemplateInUpperCaseAndALaterChoiceReplaces) {
  std::string lower = testUuid(0xAB).uuidString();
  publish({titled(0xAB, "Diary", "note"), titled(2, "Other", "note")});
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  run(kNovember, lower);
  run(kDecember, testUuid(2).uuidString());
  run(kDecember, lower);
  EXPECT_EQ(stored(0xAB), (Choice{.month = utcDate(kDecember), .selectedAt = utcDate(kNow)}));
  EXPECT_EQ(stored(2), (Choice{.month = utcDate(kDecember), .selectedAt = utcDate(kNow)}));
  // Each of the three taps reloads the calendar, including the one that replaces an earlier
  // choice.
  EXPECT_EQ(world.center.reloadedKinds().size(), 3u);
}

TEST_F(ShowMonth, AChoiceThatCannotBeWrittenStillReloadsAndIsNoted) {
  // A folder where the key's file would go: the write fails, the kind is still reloaded, and the
  // failed write is noted with its path.
  const std::string key = OrvelStickerCalendarSelection::key(testUuid(1));
  // Also creates any missing parent folders, so the key's path exists as a folder and opening it
  // for writing fails with EISDIR.
  std::filesystem::create_directories(world.store.defaults().folder() / key);
  run(kNovember, testUuid(1).uuidString());
  EXPECT_EQ(stored(1), std::nullopt);
  EXPECT_EQ(world.center.reloadedKinds(), std::vector<std::string>{"orvel.stickerCalendar"});
  ASSERT_EQ(world.writes.failedWrites.size(), 1u);
  EXPECT_EQ(world.writes.failedWrites[0].what, "the sticker calendar's month choice");
  EXPECT_EQ(world.writes.failedWrites[0].error.path(), world.store.defaults().folder() / key);
  EXPECT_EQ(world.writes.failedWrites[0].error, platform::foundation::FileError::fromErrno(EISDIR));
  // Without a container there is no snapshot, so no template: nothing happens.
  world.center.clear();
  // The store still holds its snapshot; only this tap is given another app group, so the missing
  // template comes from the container alone.
  run(kNovember, testUuid(1).uuidString(), test_support::missingContainer());
  EXPECT_TRUE(world.center.reloadedKinds().empty());
}

}  // namespace
}  // namespace orvel
