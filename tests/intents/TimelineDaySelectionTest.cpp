/*
 * Checks the day chosen for a timeline widget in three forms: as stamp text, as an entry in the
 * shared defaults and as the effect of an intent. The stamp tests run one parse table and one
 * append table twice, in the default locale and under a comma locale. The store tests pass the
 * moment in as an argument, so expiry is tested without waiting. The intent tests tap in an
 * IntentWorld, which records widget reloads and failed writes, and then read the same store back.
 */
#include <bit>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <limits>
#include <locale>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/ShowTimelineDayIntents.h"
#include "intents/TimelineDaySelection.h"
#include "model/AllPagesID.h"
#include "model/ReadBounds.h"
#include "tests/intents/IntentsTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UtcDate.h"

namespace orvel::TimelineDaySelection {
namespace {

using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::at;
using test_support::IntentWorld;
using test_support::testUuid;
using test_support::utcDate;

// Seconds since 2001-01-01T00:00:00Z, 8825 days of 86400 s. The fractions added to it below are
// exact in a double.
constexpr double kMarch2025 = 762480000.0;  // 2025-03-01T00:00:00Z

// A number punctuation whose decimal separator is a comma, installed as the global C++ locale
// (and, where the system has one, a comma locale for C as well) for the life of the value.
class CommaDecimalLocale {
 public:
  // std::locale::global returns the locale it replaces, so installing the comma and keeping the
  // old locale is one step. The new locale owns the facet and deletes it with its last copy.
  CommaDecimalLocale()
      : previousCxx_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
    // A null name only asks for the current setting. The answer is copied at once, because the
    // text belongs to the C library and the next setlocale call may overwrite it.
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr)) previousC_ = current;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    }
  }
  ~CommaDecimalLocale() {
    std::setlocale(LC_NUMERIC, previousC_.c_str());
    std::locale::global(previousCxx_);
  }

 private:
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::locale previousCxx_;
  std::string previousC_ = "C";
};

// Two kinds of absence are kept apart: no expected stamp means the text is refused, while a stamp
// without a day means a valid clear for that key.
struct StampRow {
  const char* name;
  std::string text;
  std::optional<ParsedDayStamp> expected;
};

// Under a comma locale, parsing that follows the locale would stop at the point in 762480000.0 and
// could take 762480000,0; the rows require the reverse.
void checkDayStampTable() {
  // The text splits at its last bar, so a|b|5.0 gives the key a|b and the day 5, and text without
  // a bar is all key. With a bar, both sides must be filled and the right side must be a finite
  // decimal number throughout; otherwise the whole text is refused.
  const std::vector<StampRow> rows = {
      {"key and whole seconds", "all|762480000.0", ParsedDayStamp{"all", Date(kMarch2025)}},
      {"fraction kept", "all|762480000.25", ParsedDayStamp{"all", Date(kMarch2025 + 0.25)}},
      {"exponent form", "all|7.6248e8", ParsedDayStamp{"all", Date(kMarch2025)}},
      {"bare key is a clear", "all", ParsedDayStamp{"all", std::nullopt}},
      {"uuid key", "00000000-0000-0000-0000-000000000000|0.0",
       ParsedDayStamp{"00000000-0000-0000-0000-000000000000", Date(0)}},
      {"split at the last bar", "a|b|5.0", ParsedDayStamp{"a|b", Date(5)}},
      {"empty text", "", std::nullopt},
      {"starts with the bar", "|762480000.0", std::nullopt},
      {"ends with the bar", "all|", std::nullopt},
      {"leading space", "all| 762480000.0", std::nullopt},
      {"trailing space", "all|762480000.0 ", std::nullopt},
      {"hexadecimal", "all|0x1p3", std::nullopt},
      {"plus sign", "all|+5.0", std::nullopt},
      {"comma separator", "all|762480000,0", std::nullopt},
      {"trailing letters", "all|12abc", std::nullopt},
      {"infinity", "all|inf", std::nullopt},
      {"not a number", "all|nan", std::nullopt},
      {"beyond double", "all|1e400", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(parseDayStamp(row.text), row.expected);
  }
}

TEST(TimelineDayStamp, ParsesOnlyWellFormedStamps) { checkDayStampTable(); }

TEST(TimelineDayStamp, ParsingIgnoresACommaDecimalLocale) {
  // Needs a name: an unnamed temporary would be destroyed at the end of this statement and the
  // table would run in the old locale.
  const CommaDecimalLocale comma;
  checkDayStampTable();
}

struct AppendRow {
  const char* name;
  std::string key;
  std::optional<Date> day;
  std::string expected;
};

void checkAppendTable() {
  // A day gets the fewest digits that read back as the same value, with .0 when it is whole. 1e20
  // lies beyond the range of a 64-bit integer, so whole days cannot simply be printed through one.
  const std::vector<AppendRow> rows = {
      {"whole seconds end in .0", "all", Date(kMarch2025), "all|762480000.0"},
      {"no day is the key alone", "K", std::nullopt, "K"},
      {"shortest fraction", "all", Date(kMarch2025 + 0.5), "all|762480000.5"},
      {"zero", "all", Date(0), "all|0.0"},
      {"before the reference date", "all", Date(-platform::foundation::kSecondsPerDay),
       "all|-86400.0"},
      {"large values stay decimal", "all", Date(1e20), "all|100000000000000000000.0"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(appendingDayStamp(row.key, row.day), row.expected);
  }
}

TEST(TimelineDayStamp, AppendsTheShortestDecimal) { checkAppendTable(); }

TEST(TimelineDayStamp, AppendingIgnoresACommaDecimalLocale) {
  const CommaDecimalLocale comma;
  checkAppendTable();
}

TEST(TimelineDayStamp, RoundTripsEveryFiniteDay) {
  // 0.1 and 1/3 have no exact binary form, 5e-324 is the smallest positive double, the value after
  // it is the largest finite one, and the last is the direct neighbour below kMarch2025.
  const std::vector<double> days = {kMarch2025,
                                    0.1,
                                    -0.0,
                                    1.0 / 3.0,
                                    5e-324,
                                    1.7976931348623157e308,
                                    std::nextafter(kMarch2025, 0.0)};
  for (const double seconds : days) {
    SCOPED_TRACE(seconds);
    const auto parsed = parseDayStamp(appendingDayStamp("a|b", Date(seconds)));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->key, "a|b");
    ASSERT_TRUE(parsed->day);
    // Compares bits because -0.0 == 0.0 holds for doubles, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed->day->timeIntervalSinceReferenceDate()),
              std::bit_cast<std::uint64_t>(seconds));
  }
}

TEST(TimelineDaySelection, PageKeys) {
  EXPECT_EQ(pageKey(std::nullopt), "all");
  EXPECT_EQ(pageKey(allPagesID()), "00000000-0000-0000-0000-000000000000");
  // The key is upper case even though the UUID was parsed from lower case, so one page has one key
  // however its identifier was spelled.
  EXPECT_EQ(pageKey(*Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff")),
            "6F9619FF-8B86-D011-B42D-00C04FC964FF");
}

class TimelineSelectionStore : public ::testing::Test {
 protected:
  [[nodiscard]] platform::foundation::SharedDefaults defaults() const {
    return world.store.defaults();
  }
  [[nodiscard]] std::string stored() const {
    return defaults().data(kDefaultsKey).value_or("<none>");
  }

  // Must stay declared before group, which is bound to a member of it; members are initialised in
  // declaration order.
  IntentWorld world{at(1000)};
  const platform::foundation::AppGroup& group = world.store.group;
};

TEST_F(TimelineSelectionStore, SavedDayIsReadBackUnderItsPageKey) {
  EXPECT_TRUE(saveTimelineSelection(Date(kMarch2025), "all", at(1000), group));
  EXPECT_EQ(timelineSelection(std::nullopt, group),
            (Value{.day = Date(kMarch2025), .selectedAt = at(1000)}));
  // "all" is a widget without a page; the all-pages identifier keys under its own text.
  EXPECT_EQ(timelineSelection(allPagesID(), group), std::nullopt);
  EXPECT_TRUE(saveTimelineSelection(Date(5), pageKey(allPagesID()), at(1001), group));
  EXPECT_EQ(timelineSelection(allPagesID(), group),
            (Value{.day = Date(5), .selectedAt = at(1001)}));
  EXPECT_EQ(stored(), R"({"00000000-0000-0000-0000-000000000000":{"day":5.0,"selectedAt":1001.0},)"
                      R"("all":{"day":762480000.0,"selectedAt":1000.0}})");
}

TEST_F(TimelineSelectionStore, ExpiresAtExactlySixHundredSeconds) {
  const Value value{.day = Date(1), .selectedAt = at(1000)};
  // The age limit is exclusive: 1599.9 - 1000 = 599.9 s is still fresh, 1600 - 1000 = 600 s is
  // not.
  EXPECT_TRUE(isSelectionFresh(value, at(1599.9)));
  EXPECT_FALSE(isSelectionFresh(value, at(1600)));

  // A save drops every expired entry of every page and keeps the fresh ones.
  EXPECT_TRUE(saveTimelineSelection(Date(1), "expired", at(1000), group));
  EXPECT_TRUE(saveTimelineSelection(Date(2), "fresh", at(1000.1), group));
  // At 1600 the first entry is 600 s old and goes, while the second, saved at 1000.1, is 599.9 s
  // old and stays.
  EXPECT_TRUE(saveTimelineSelection(Date(3), "new", at(1600), group));
  const Selections selections = storedTimelineDaySelections(group);
  EXPECT_EQ(selections.count("expired"), 0u);
  EXPECT_EQ(selections.count("fresh"), 1u);
  EXPECT_EQ(selections.count("new"), 1u);
}

TEST_F(TimelineSelectionStore, ExpiredEntriesStayReadableUntilTheNextSave) {
  EXPECT_TRUE(saveTimelineSelection(Date(1), "all", at(1000), group));
  EXPECT_TRUE(timelineSelection(std::nullopt, group));  // no freshness test when reading
  // There is nothing to remove under this key, but the save still prunes the map: the entry for
  // "all" is 4000 s old by now, so an empty map is written.
  EXPECT_TRUE(saveTimelineSelection(std::nullopt, "other", at(5000), group));
  EXPECT_FALSE(timelineSelection(std::nullopt, group));
  EXPECT_EQ(stored(), "{}");
}

TEST_F(TimelineSelectionStore, NoDayRemovesOnlyThatKey) {
  EXPECT_TRUE(saveTimelineSelection(Date(1), "all", at(1000), group));
  EXPECT_TRUE(saveTimelineSelection(Date(2), "other", at(1000), group));
  EXPECT_TRUE(saveTimelineSelection(std::nullopt, "all", at(1001), group));
  EXPECT_EQ(storedTimelineDaySelections(group),
            (Selections{{"other", Value{.day = Date(2), .selectedAt = at(1000)}}}));
}

// A map that does not decode, or one padded past the bound of a record (and so never read),
// reads as none and the next save replaces it.
TEST_F(TimelineSelectionStore, UndecodableOrTooLargeDataReadsAsNothingAndIsReplacedOnSave) {
  // Without the padding this would decode, and at 1000 its entry is one second old and fresh. So
  // only the size bound explains why it reads as nothing and is missing after the save.
  std::string padded = R"({"all":{"day":7.0,"selectedAt":999.0}})";
  padded.resize(kMaxRecordBytes + 1, ' ');
  for (const std::string& bytes : {std::string(R"({"all":{"day":"soon"}})"), padded}) {
    SCOPED_TRACE(bytes.substr(0, 40));
    ASSERT_TRUE(defaults().setData(kDefaultsKey, bytes));
    EXPECT_TRUE(storedTimelineDaySelections(group).empty());
    EXPECT_FALSE(timelineSelection(std::nullopt, group));
    EXPECT_TRUE(saveTimelineSelection(Date(7), "K", at(1000), group));
    EXPECT_EQ(stored(), R"({"K":{"day":7.0,"selectedAt":1000.0}})");
  }
}

TEST_F(TimelineSelectionStore, AMapThatCannotBeEncodedLeavesTheStoredValueAlone) {
  EXPECT_TRUE(saveTimelineSelection(Date(1), "all", at(1000), group));
  const std::string before = stored();
  // JSON has no number for NaN or infinity, so a map holding either cannot be encoded. The save
  // still returns true, and the older text stays whole.
  EXPECT_TRUE(saveTimelineSelection(Date(std::numeric_limits<double>::quiet_NaN()), "other",
                                    at(1001), group));
  EXPECT_TRUE(
      saveTimelineSelection(Date(2), "other", at(std::numeric_limits<double>::infinity()), group));
  EXPECT_EQ(stored(), before);
}

TEST_F(TimelineSelectionStore, WithoutSharedDefaultsNothingIsStoredOrRead) {
  const auto missing = test_support::missingContainer();
  EXPECT_TRUE(saveTimelineSelection(Date(1), "all", at(1000), missing));
  EXPECT_TRUE(storedTimelineDaySelections(missing).empty());
  EXPECT_FALSE(timelineSelection(std::nullopt, missing));
}

// Taps in several processes at once: each read-change-write holds the key's lock file, so every
// page's choice survives.
TEST_F(TimelineSelectionStore, ConcurrentSavesFromSeveralProcessesAreAllKept) {
  // 6 processes with 8 saves each write 48 different keys, all at the same moment so that none
  // expires. If two processes read the same map and wrote in turn, the second write would drop the
  // first one's key and the count would fall below 48.
  constexpr int kProcesses = 6;
  constexpr int kSavesEach = 8;
  std::vector<std::unique_ptr<test_support::ChildProcess>> children;
  for (int p = 0; p < kProcesses; ++p) {
    // p is captured by value because the loop goes on changing it. A failed save is returned as a
    // nonzero code that wait() hands to the parent, where the assertion is made.
    children.push_back(std::make_unique<test_support::ChildProcess>([&, p](const auto&) {
      for (int s = 0; s < kSavesEach; ++s) {
        const std::string key = "page." + std::to_string(p) + "." + std::to_string(s);
        if (!saveTimelineSelection(Date(s), key, at(1000), group)) return 1;
      }
      return 0;
    }));
  }
  for (auto& child : children) ASSERT_EQ(child->wait(), 0);
  EXPECT_EQ(storedTimelineDaySelections(group).size(),
            static_cast<std::size_t>(kProcesses * kSavesEach));
}

TEST(ShowTimelineDayIntents, ValueInitializers) {
  const Uuid page = testUuid(7);
  const ShowTimelineDayIntent toToday(std::nullopt, std::nullopt);
  EXPECT_EQ(toToday.day, std::nullopt);
  EXPECT_EQ(toToday.pageKey, "all");
  const ShowTimelineDayIntent onPage(Date(kMarch2025), page);
  EXPECT_EQ(onPage.pageKey, page.uuidString());
  // The calendar intent carries day and page in one text, in the stamp form: key, bar, seconds.
  // Without a day it is the bare key, which parses as a clear.
  EXPECT_EQ(ShowTimelineCalendarDayIntent(Date(kMarch2025), std::nullopt).target,
            "all|762480000.0");
  EXPECT_EQ(ShowTimelineCalendarDayIntent(std::nullopt, page).target, page.uuidString());

  for (const auto& metadata :
       {ShowTimelineDayIntent::kMetadata, ShowTimelineCalendarDayIntent::kMetadata}) {
    EXPECT_EQ(metadata.title, "Show day");
    EXPECT_FALSE(metadata.openAppWhenRun);
    EXPECT_FALSE(metadata.isDiscoverable);
  }
  const auto day = platform::appintents::parameterDescriptions<ShowTimelineDayIntent>();
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].dateKind, platform::appintents::DateKind::dateAndTime);
  EXPECT_TRUE(day[0].isOptional);
  EXPECT_EQ(day[0].defaultValue, std::nullopt);
  EXPECT_EQ(day[1].title, "Page");
  EXPECT_FALSE(day[1].isOptional);
}

TEST(ShowTimelineDayIntents, TapsStoreOrClearAndReloadTheTimelineOnly) {
  IntentWorld world(utcDate("2025-03-01T09:00:00Z"));
  const auto& group = world.store.group;
  const Date now = world.clock.now();

  ASSERT_TRUE(world.tap(ShowTimelineCalendarDayIntent(Date(kMarch2025), std::nullopt)));
  EXPECT_EQ(timelineSelection(std::nullopt, group),
            (Value{.day = Date(kMarch2025), .selectedAt = now}));
  // reloadedKinds accumulates over the whole test: one entry now, two after the clear, four after
  // the last tap.
  EXPECT_EQ(world.center.reloadedKinds(), std::vector<std::string>{"orvel.timeline"});

  // The header button: no day clears the page's selection and still reloads.
  ASSERT_TRUE(world.tap(ShowTimelineDayIntent(std::nullopt, std::nullopt)));
  EXPECT_FALSE(timelineSelection(std::nullopt, group));
  EXPECT_EQ(world.center.reloadedKinds().size(), 2u);

  ASSERT_TRUE(world.tap(ShowTimelineDayIntent(Date(kMarch2025), testUuid(3))));
  EXPECT_TRUE(timelineSelection(testUuid(3), group));
  // The current day's cell carries no day: a clear.
  ASSERT_TRUE(world.tap(ShowTimelineCalendarDayIntent(std::nullopt, testUuid(3))));
  EXPECT_FALSE(timelineSelection(testUuid(3), group));
  EXPECT_EQ(world.center.reloadedKinds().size(), 4u);
  EXPECT_TRUE(world.notifier.postedNames().empty());
}

// A folder where the map's file would go: the tap still succeeds and reloads, and the failed
// write is noted once with its path.
TEST(ShowTimelineDayIntents, AChoiceThatCannotBeWrittenStillReloadsAndIsNoted) {
  IntentWorld world(at(1000));
  const auto key = world.store.defaults().folder() / std::string(kDefaultsKey);
  std::filesystem::create_directories(key);
  ASSERT_TRUE(world.tap(ShowTimelineDayIntent(Date(kMarch2025), std::nullopt)));
  EXPECT_EQ(world.center.reloadedKinds(), std::vector<std::string>{"orvel.timeline"});
  ASSERT_EQ(world.writes.failedWrites.size(), 1u);
  EXPECT_EQ(world.writes.failedWrites[0].what, "the timeline's day choice");
  EXPECT_EQ(world.writes.failedWrites[0].error.path(), key);
}

TEST(ShowTimelineDayIntents, UnreadableTargetsStoreAndReloadNothing) {
  IntentWorld world(at(1000));
  for (const char* target : {"", "|5.0", "all|", "all|nan", "all|12abc", "all|0x1p3"}) {
    SCOPED_TRACE(target);
    ShowTimelineCalendarDayIntent intent;
    intent.target = target;
    ASSERT_TRUE(world.tap(intent));
  }
  // A blank intent is not the same as one built from two absent values: that one clears the
  // selection for "all" and reloads, this one does nothing.
  ASSERT_TRUE(world.tap(ShowTimelineCalendarDayIntent{}));
  ASSERT_TRUE(world.tap(ShowTimelineDayIntent{}));
  EXPECT_TRUE(world.center.reloadedKinds().empty());
  EXPECT_FALSE(world.store.defaults().data(kDefaultsKey));
}

}  // namespace
}  // namespace orvel::TimelineDaySelection
