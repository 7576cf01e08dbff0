/*
 * Checks the queries that list record templates and the pages a record widget can show. The
 * fixture publishes six templates and one page; the tests about counts publish a larger snapshot
 * over it before they ask. Listing and searching keep the snapshot's order, whereas looking up
 * stored ids follows the request, repeats included. An unknown page id gets a placeholder from the
 * legacy query and is dropped by the record page query, whose entities also carry the template
 * count and the widget's capacity that decide the subtitle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/WidgetLegacyWeekPageQuery.h"
#include "intents/WidgetRecordEntity.h"
#include "intents/WidgetRecordPageQuery.h"
#include "model/AllPagesID.h"
#include "platform/appintents/EntityQuery.h"
#include "tests/intents/IntentsTestSupport.h"

namespace orvel {
namespace {

using platform::appintents::DisplayRepresentation;
using platform::foundation::Uuid;
using test_support::at;
using test_support::IntentWorld;
using test_support::quickTemplate;
using test_support::testUuid;
using Titles = std::vector<std::string>;

static_assert(platform::appintents::EntityStringQuery<WidgetRecordQuery, const Services&>);
static_assert(platform::appintents::EntityQuery<WidgetLegacyWeekPageQuery, const Services&>);
static_assert(platform::appintents::EntityQuery<WidgetRecordPageQuery, const Services&>);

OrvelWidgetSnapshot::QuickTemplate titled(int n, std::string title,
                                          std::string inputMode = "oneTap") {
  auto t = quickTemplate(n, std::move(inputMode));
  t.title = std::move(title);
  return t;
}

// Takes any entity type with a `title`; used below for both records and pages.
template <class Entity>
Titles titlesOf(const std::vector<Entity>& entities) {
  Titles out;
  for (const auto& entity : entities) out.push_back(entity.title);
  return out;
}

class RecordQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    // Six templates but five ids: the last repeats id 1 under another title and input mode. Lists
    // show both, while a lookup by id finds "Running", the first.
    snapshot.templates = {titled(1, "Running", "timer"), titled(2, "RUN club", "number"),
                          titled(3, "Café", "rating"),   titled(4, "Water", "note"),
                          titled(5, "Stretch"),          titled(1, "Running twin", "photo")};
    snapshot.pages = std::vector<OrvelWidgetSnapshot::Page>{{.id = testUuid(0xA), .title = "Home"}};
    world.store.publish(snapshot);
  }

  IntentWorld world{at(1000), platform::foundation::Calendar("UTC", "en_US")};
  Services services = world.services();
};

TEST_F(RecordQueries, SearchIgnoresCaseAndDiacritics) {
  struct Row {
    const char* name;
    std::string text;
    Titles expected;
  };
  // The text may match any part of a title: "run" finds three titles in either case, "ate" finds
  // Water. Results keep the snapshot's order, and both templates with id 1 can appear.
  const std::vector<Row> rows = {
      {"empty text gives every template",
       "",
       {"Running", "RUN club", "Café", "Water", "Stretch", "Running twin"}},
      {"case", "run", {"Running", "RUN club", "Running twin"}},
      {"diacritics", "cafe", {"Café"}},
      {"inside a title", "ate", {"Water"}},
      {"no match", "yoga", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(titlesOf(WidgetRecordQuery{}.entitiesMatching(row.text, services)), row.expected);
  }
}

TEST_F(RecordQueries, EntitiesForKeepRequestOrderAndRepeats) {
  // Of the ids 4, 99, 1 and 4, the unknown 99 is left out and 4 is answered twice, which gives
  // three entities.
  const auto found = WidgetRecordQuery{}.entitiesFor(
      {testUuid(4), testUuid(99), testUuid(1), testUuid(4)}, services);
  // The first template with a shared `id` stands for it.
  EXPECT_EQ(titlesOf(found), (Titles{"Water", "Running", "Water"}));
  EXPECT_EQ(WidgetRecordQuery{}.suggestedEntities(services).size(), 6u);
}

TEST_F(RecordQueries, SubtitleNamesTheInputMode) {
  const auto entities = allRecordEntities(services);
  // In the order of the fixture's templates: timer, number, rating, note, oneTap, photo. A mode
  // without a name of its own, such as photo, falls back to "One tap".
  const std::vector<std::string> subtitles = {"Timing", "Number",  "Rating",
                                              "Text",   "One tap", "One tap"};
  // Stops the test on a mismatch, so the loop cannot index past the end of `subtitles`.
  ASSERT_EQ(entities.size(), subtitles.size());
  for (std::size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE(entities[i].inputMode);
    EXPECT_EQ(entities[i].displayRepresentation(),
              (DisplayRepresentation{.title = entities[i].title, .subtitle = subtitles[i]}));
  }
  // Input modes are matched by exact case: "Timer" is not "timer" and gets the fallback.
  EXPECT_EQ((WidgetRecordEntity{.inputMode = "Timer"}).displayRepresentation().subtitle, "One tap");
  EXPECT_EQ(WidgetRecordEntity::typeDisplayRepresentation(), "Record now entries");
}

TEST_F(RecordQueries, LegacyWeekPageQueryResolvesEveryStoredPage) {
  // Offers nothing for a new choice; the query only resolves ids that were stored earlier.
  EXPECT_TRUE(WidgetLegacyWeekPageQuery{}.suggestedEntities(services).empty());
  // Page B is not in the fixture, yet it comes back with its own id and the title "Page". Three
  // ids give three entities, so a stored choice is not lost when its page is missing.
  const auto pages = WidgetLegacyWeekPageQuery{}.entitiesFor(
      {testUuid(0xB), testUuid(0xA), testUuid(0xB)}, services);
  EXPECT_EQ(pages, (std::vector<WidgetPageEntity>{{.id = testUuid(0xB), .title = "Page"},
                                                  {.id = testUuid(0xA), .title = "Home"},
                                                  {.id = testUuid(0xB), .title = "Page"}}));
  // Without a container: the empty snapshot, placeholders only.
  const auto missing = world.services(test_support::missingContainer());
  // Page A is published in the world's store, but these services point at another container and
  // cannot see it.
  EXPECT_EQ(WidgetLegacyWeekPageQuery{}.entitiesFor({testUuid(0xA)}, missing)[0].title, "Page");
  EXPECT_TRUE(WidgetRecordQuery{}.suggestedEntities(missing).empty());
}

// Ten templates; pages Home (A) and Work (B), where Work is also a record page.
OrvelWidgetSnapshot countedSnapshot(bool withRecordPages) {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  for (int n = 1; n <= 10; ++n) snapshot.templates.push_back(quickTemplate(n));
  snapshot.pages = std::vector<OrvelWidgetSnapshot::Page>{{.id = testUuid(0xA), .title = "Home"},
                                                          {.id = testUuid(0xB), .title = "Work"}};
  if (withRecordPages) {
    // Record page C is not among the pages, B is both, and 77 matches no template. Counted by
    // known templates, C has 2 (1 and 2), B has 2 (2 and 3), and together they have 3, because 2
    // is shared and 77 does not count.
    snapshot.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{
        {.id = testUuid(0xC), .templateIDs = {testUuid(1), testUuid(2)}},
        {.id = testUuid(0xB), .templateIDs = {testUuid(2), testUuid(3), testUuid(77)}}};
    // Stands in for pages that are not record pages: Home then counts C's two templates.
    snapshot.defaultRecordPageID = testUuid(0xC);
  }
  return snapshot;
}

struct Counted {
  std::string title;
  std::optional<std::int64_t> count;
  std::optional<std::int64_t> limit;
  bool operator==(const Counted&) const = default;
};
std::vector<Counted> counted(const std::vector<WidgetPageEntity>& pages) {
  std::vector<Counted> out;
  for (const auto& page : pages) out.push_back({page.title, page.recordCount, page.recordLimit});
  return out;
}

TEST_F(RecordQueries, RecordPageSuggestionsCountTemplatesPerPage) {
  struct Row {
    const char* name;
    OrvelWidgetSnapshot snapshot;
    std::int64_t capacity;
    std::vector<Counted> expected;
  };
  OrvelWidgetSnapshot noPages = countedSnapshot(false);
  // No page list at all, as opposed to an empty one; All is still offered.
  noPages.pages.reset();
  const std::vector<Row> rows = {
      {"no pages: only All", noPages, 8, {{"All", 10, 8}}},
      {"no record pages: every entry counts every template",
       countedSnapshot(false),
       4,
       {{"All", 10, 4}, {"Home", 10, 4}, {"Work", 10, 4}}},
      // All joins the pages without repeats; Home is no record page and counts the default's.
      {"record pages",
       countedSnapshot(true),
       16,
       {{"All", 3, 16}, {"Home", 2, 16}, {"Work", 2, 16}}},
      {"empty snapshot", OrvelWidgetSnapshot::empty(), 8, {{"All", 0, 8}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Replaces the snapshot from SetUp, so each row starts from its own.
    world.store.publish(row.snapshot);
    EXPECT_EQ(counted(WidgetRecordPageQuery{row.capacity}.suggestedEntities(services)),
              row.expected);
  }
  EXPECT_EQ(WidgetRecordPageQuery{}.capacity, 8);
}

TEST_F(RecordQueries, RecordPageSubtitlesFollowTheWidgetSize) {
  world.store.publish(countedSnapshot(false));
  struct Row {
    std::int64_t capacity;
    std::optional<std::string> subtitle;
  };
  // Each page counts all ten templates here, as there are no record pages: 10 exceeds 4 and 8, so
  // those sizes get a subtitle, while 16 holds them all.
  for (const Row& row : {Row{4, "Only the first 4 records are shown"},
                         Row{8, "Only the first 8 records are shown"}, Row{16, std::nullopt}}) {
    SCOPED_TRACE(row.capacity);
    const auto pages = WidgetRecordPageQuery{row.capacity}.suggestedEntities(services);
    // Index 1 is Home; index 0 is the All choice.
    EXPECT_EQ(pages[1].displayRepresentation().subtitle, row.subtitle);
  }
}

TEST_F(RecordQueries, RecordPageEntitiesForKeepRequestOrder) {
  OrvelWidgetSnapshot snapshot = countedSnapshot(true);
  // Adds two repeated ids: a second page A, and a page that shares its id with the All choice. The
  // suggestions list both, but a lookup gives the first holder of the id, so "Home" and "All" are
  // found and the added titles are not.
  snapshot.pages->push_back({.id = testUuid(0xA), .title = "Home again"});
  snapshot.pages->push_back({.id = allPagesID(), .title = "Zero page"});
  world.store.publish(snapshot);
  const WidgetRecordPageQuery query{4};
  EXPECT_EQ(titlesOf(query.suggestedEntities(services)),
            (Titles{"All", "Home", "Work", "Home again", "Zero page"}));
  // The unknown 0x99 is dropped without a placeholder, unlike in the legacy query.
  EXPECT_EQ(titlesOf(query.entitiesFor({allPagesID(), testUuid(0x99), testUuid(0xB)}, services)),
            (Titles{"All", "Work"}));
  EXPECT_EQ(titlesOf(query.entitiesFor({testUuid(0xA), testUuid(0xB), testUuid(0xA)}, services)),
            (Titles{"Home", "Work", "Home"}));
  // An entity looked up by id carries the query's capacity as well, so its subtitle can agree with
  // the suggestion's.
  EXPECT_EQ(query.entitiesFor({testUuid(0xB)}, services)[0].recordLimit, 4);
}

}  // namespace
}  // namespace orvel
