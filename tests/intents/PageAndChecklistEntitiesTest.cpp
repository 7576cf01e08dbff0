/*
 * Checks which page and checklist choices the entity queries offer for a published snapshot, and
 * how each choice is displayed. A test publishes a snapshot into the world's store and then calls
 * a query, or one of the free listing functions, with services over the same world; the answer
 * follows the snapshot published last, so a test can publish again and ask once more. Checklist
 * ids are text that joins a page with a plan or with the word all, and the expected tables are
 * built from the same two helpers. Lists are compared whole in most cases, so order and repeats
 * count as well as content.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "intents/WidgetChecklistEntity.h"
#include "intents/WidgetPageEntity.h"
#include "model/AllPagesID.h"
#include "platform/appintents/EntityQuery.h"
#include "tests/intents/IntentsTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Uuid;
using test_support::at;
using test_support::IntentWorld;
using test_support::testUuid;
using PageDependency = WidgetChecklistQuery::PageDependency;

// Checked when compiling: the page query is called with the services alone, while the checklist
// query also takes the configured page.
static_assert(platform::appintents::EntityQuery<WidgetPageQuery, const Services&>);
static_assert(platform::appintents::EntityQuery<WidgetChecklistQuery, const Services&,
                                                const PageDependency&>);

// Plan 1 is placed on both A and B below, so a plan id alone does not identify a checklist.
// kPageGone is named by a checklist but is not among the snapshot's pages.
const Uuid kPageA = testUuid(0xA);
const Uuid kPageB = testUuid(0xB);
const Uuid kPageGone = testUuid(0xC);
const Uuid kPlan1 = testUuid(1);
const Uuid kPlan2 = testUuid(2);
const Uuid kPlan3 = testUuid(3);

// The page is part of the id so that plan 1 on page A and plan 1 on page B stay two separate
// choices.
std::string identity(const Uuid& page, const Uuid& plan) {
  return page.uuidString() + "|" + plan.uuidString();
}
// The id of a page's own "All" choice; with allPagesID() it is the choice that spans the pages.
std::string all(const Uuid& page) { return page.uuidString() + "|all"; }

// Page A with two checklists, page B with one of A's plans, and a checklist of a page that is
// gone.
OrvelWidgetSnapshot plannedSnapshot() {
  OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
  snapshot.pages = std::vector<OrvelWidgetSnapshot::Page>{{.id = kPageA, .title = "Home"},
                                                          {.id = kPageB, .title = "Work"}};
  // The order matters: plan 1 is listed for A before B, so when the plans of all pages are merged,
  // A's entry is kept and "Groceries at work" is dropped.
  snapshot.checklists = std::vector<OrvelWidgetSnapshot::Checklist>{
      {.pageID = kPageA, .planID = kPlan1, .title = "Groceries"},
      {.pageID = kPageA, .planID = kPlan2, .title = "Chores"},
      {.pageID = kPageB, .planID = kPlan1, .title = "Groceries at work"},
      {.pageID = kPageGone, .planID = kPlan3, .title = "Orphan"},
  };
  return snapshot;
}

// The id and the subtitle of each entity.
using Shown = std::vector<std::pair<std::string, std::string>>;
Shown shown(const std::vector<WidgetChecklistEntity>& entities) {
  Shown out;
  for (const auto& entity : entities) {
    // The optional subtitle is read without a check, so a checklist entity must have one even when
    // its page is gone: the orphan gives an empty text, not none.
    out.emplace_back(entity.id, *entity.displayRepresentation().subtitle);
  }
  return out;
}

class PageAndChecklistQueries : public ::testing::Test {
 protected:
  void publish(const OrvelWidgetSnapshot& snapshot) { world.store.publish(snapshot); }

  // Must stay declared before `services`, which is built from it: members are initialized in the
  // order of their declaration.
  IntentWorld world{at(1000)};
  Services services = world.services();
};

TEST_F(PageAndChecklistQueries, ChecklistSuggestionsByConfiguredPage) {
  struct Row {
    const char* name;
    bool emptySnapshot;
    // None means that no page is configured, which is not the same as allPagesID(): none lists
    // each page's own choices too, all pages merges the plans.
    std::optional<Uuid> page;
    Shown expected;
  };
  // With four checklists on two listed pages, no filter gives 1 choice for all pages + 2 page
  // choices + 4 checklists = 7. The all-pages filter drops the two page choices and the second
  // entry of plan 1, which leaves 4.
  const std::vector<Row> rows = {
      {"unfiltered",
       false,
       std::nullopt,
       {{all(allPagesID()), "All pages"},
        {all(kPageA), "Home"},
        {all(kPageB), "Work"},
        {identity(kPageA, kPlan1), "Home"},
        {identity(kPageA, kPlan2), "Home"},
        {identity(kPageB, kPlan1), "Work"},
        {identity(kPageGone, kPlan3), ""}}},
      {"narrowed by page",
       false,
       kPageB,
       {{all(kPageB), "Work"}, {identity(kPageB, kPlan1), "Work"}}},
      {"all pages, each plan once with its first page",
       false,
       allPagesID(),
       {{all(allPagesID()), "All pages"},
        {identity(kPageA, kPlan1), "Home"},
        {identity(kPageA, kPlan2), "Home"},
        {identity(kPageGone, kPlan3), ""}}},
      {"a page that is gone offers only its checklists",
       false,
       kPageGone,
       {{identity(kPageGone, kPlan3), ""}}},
      {"an unknown page", false, testUuid(0x99), {}},
      {"empty snapshot, no page", true, std::nullopt, {{all(allPagesID()), "All pages"}}},
      {"empty snapshot, all pages", true, allPagesID(), {{all(allPagesID()), "All pages"}}},
      {"empty snapshot, some page", true, kPageA, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    publish(row.emptySnapshot ? OrvelWidgetSnapshot::empty() : plannedSnapshot());
    // The title "chosen" turns up in no expected row: the subtitle is taken from the snapshot's
    // page, not from the configured entity.
    const PageDependency dependency =
        row.page ? PageDependency(WidgetPageEntity{.id = *row.page, .title = "chosen"})
                 : PageDependency();
    EXPECT_EQ(shown(WidgetChecklistQuery{}.suggestedEntities(services, dependency)), row.expected);
  }
}

TEST_F(PageAndChecklistQueries, ChecklistEntitiesDisplay) {
  publish(plannedSnapshot());
  const auto entities = allChecklistEntities(services);
  // Index 0 is the choice for all pages, 1 and 2 are the "All" choices of A and B, and 3 to 6 are
  // the checklists in snapshot order. The check also guards the indexing below.
  ASSERT_EQ(entities.size(), 7u);
  EXPECT_EQ(entities[1].displayRepresentation(),
            (platform::appintents::DisplayRepresentation{.title = "All", .subtitle = "Home"}));
  EXPECT_EQ(entities[3], (WidgetChecklistEntity{.id = identity(kPageA, kPlan1),
                                                .pageID = kPageA,
                                                .title = "Groceries",
                                                .pageTitle = "Home"}));
  EXPECT_EQ(entities[6].displayRepresentation(),
            (platform::appintents::DisplayRepresentation{.title = "Orphan", .subtitle = ""}));
  // A title from the snapshot that happens to be a selection's form is still shown as it is.
  EXPECT_EQ(
      (WidgetChecklistEntity{.id = "x", .title = "%@ All %lld"}).displayRepresentation().title,
      "%@ All %lld");
  EXPECT_EQ(WidgetChecklistEntity::typeDisplayRepresentation(), "Checklist");
}

TEST_F(PageAndChecklistQueries, RepeatedPagesKeepTheFirstTitleForTheirChecklists) {
  OrvelWidgetSnapshot snapshot = plannedSnapshot();
  // Adds a second page with A's id behind Work. `pages` is optional and may be dereferenced here
  // because plannedSnapshot sets it.
  snapshot.pages->push_back({.id = kPageA, .title = "Home again"});
  publish(snapshot);
  const auto pages = allPageEntities(services);
  // The repeated page is not merged: All, Home, Work and Home again make 4.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[3].title, "Home again");
  // The checklists begin at index 4 here, not 3, since the repeated page brings one more "All"
  // choice.
  const auto checklists = allChecklistEntities(services);
  EXPECT_EQ(checklists[3].pageTitle, "Home again");  // the repeated page's own "All" choice
  EXPECT_EQ(checklists[4].pageTitle, "Home");        // Groceries of page A
}

TEST_F(PageAndChecklistQueries, EntitiesForStoredIdentifiers) {
  publish(plannedSnapshot());
  struct PageRow {
    const char* name;
    std::vector<Uuid> ids;
    std::vector<std::string> expectedTitles;
  };
  // The answer follows the order of the suggestions: B is asked for first, yet All comes before
  // Work. kPageGone gives nothing, because being named by a checklist does not make it a page.
  const std::vector<PageRow> pageRows = {
      {"all pages, unknown, page: in suggestion order",
       {kPageB, testUuid(0x99), allPagesID()},
       {"All", "Work"}},
      {"repeats give one entity", {kPageA, kPageA}, {"Home"}},
      {"nothing known", {kPageGone}, {}},
  };
  for (const auto& row : pageRows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> titles;
    for (const auto& page : WidgetPageQuery{}.entitiesFor(row.ids, services)) {
      titles.push_back(page.title);
    }
    EXPECT_EQ(titles, row.expectedTitles);
  }

  struct ChecklistRow {
    const char* name;
    std::vector<std::string> ids;
    std::vector<std::string> expected;
  };
  // Plan 2 exists on page A only, so its pair with page B finds nothing. The last id has a
  // lower-case letter in its page part and is not matched, though a UUID may be written in either
  // case.
  const std::vector<ChecklistRow> checklistRows = {
      {"suggestion order, each once",
       {identity(kPageB, kPlan1), all(kPageA), identity(kPageB, kPlan1)},
       {all(kPageA), identity(kPageB, kPlan1)}},
      {"a removed checklist", {identity(kPageB, kPlan2)}, {}},
      {"identities are matched exactly", {"00000000-0000-0000-0000-00000000000a|all"}, {}},
  };
  // The configured page is not consulted: a stored choice is found whatever the page.
  const PageDependency pageA(WidgetPageEntity{.id = kPageA, .title = "Home"});
  for (const auto& row : checklistRows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> ids;
    for (const auto& entity : WidgetChecklistQuery{}.entitiesFor(row.ids, services, pageA)) {
      ids.push_back(entity.id);
    }
    EXPECT_EQ(ids, row.expected);
  }
}

TEST_F(PageAndChecklistQueries, PageSuggestions) {
  publish(OrvelWidgetSnapshot::empty());
  // Even an empty snapshot offers All, so there is a page to choose before anything has been
  // published.
  EXPECT_EQ(WidgetPageQuery{}.suggestedEntities(services),
            (std::vector<WidgetPageEntity>{{.id = allPagesID(), .title = "All"}}));
  // The same `services` object gives the new list after this, so an answer must not be kept from
  // the call before.
  publish(plannedSnapshot());
  EXPECT_EQ(WidgetPageQuery{}.suggestedEntities(services),
            (std::vector<WidgetPageEntity>{{.id = allPagesID(), .title = "All"},
                                           {.id = kPageA, .title = "Home"},
                                           {.id = kPageB, .title = "Work"}}));
  // Without a container the store reads the empty snapshot.
  EXPECT_EQ(
      WidgetPageQuery{}.suggestedEntities(world.services(test_support::missingContainer())).size(),
      1u);
}

TEST(WidgetPageEntity, SubtitleOnlyWhenTheLimitIsBelowTheCount) {
  struct Row {
    const char* name;
    std::optional<std::int64_t> count;
    std::optional<std::int64_t> limit;
    std::optional<std::string> subtitle;
  };
  // The comparison is strict: 12 records with a limit of 8 get the subtitle, 8 with a limit of 8
  // do not. If either number is missing there is nothing to compare and no subtitle.
  const std::vector<Row> rows = {
      {"limit below count", 12, 8, "Only the first 8 records are shown"},
      {"limit equals count", 8, 8, std::nullopt},
      {"limit above count", 3, 16, std::nullopt},
      {"no count", std::nullopt, 8, std::nullopt},
      {"no limit", 12, std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The title contains format placeholders and must come out unchanged, so it may not pass
    // through the formatting that puts the limit into the subtitle.
    const WidgetPageEntity page{.id = testUuid(1),
                                .title = "Run %@ %lld",
                                .recordCount = row.count,
                                .recordLimit = row.limit};
    EXPECT_EQ(page.displayRepresentation(), (platform::appintents::DisplayRepresentation{
                                                .title = "Run %@ %lld", .subtitle = row.subtitle}));
  }
  EXPECT_EQ(WidgetPageEntity::typeDisplayRepresentation(), "Page");
}

}  // namespace
}  // namespace orvel
