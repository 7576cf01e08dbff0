/*
 * Checks which quick templates a record page shows, which four a week view takes, and which page a
 * template belongs to. Most tests change one field of a small snapshot and pass it to the queries,
 * which resolve the page, look up its template ids in the snapshot's template list and cut the
 * result to a limit. Pages hold ids only, so an id may have no template, and two templates may
 * share one. An absent page list and an empty one are different states throughout.
 */
#include <gtest/gtest.h>

#include "ledger/RecordPages.h"
#include "model/AllPagesID.h"
#include "tests/ledger/LedgerTestSupport.h"

namespace orvel {
namespace {

using platform::foundation::Uuid;
using test_support::testUuid;
using Numbers = std::vector<int>;
using QuickTemplate = OrvelWidgetSnapshot::QuickTemplate;

// An empty title is replaced by one made from the number, so a template that reuses an id needs a
// title of its own to be recognised.
QuickTemplate quickTemplate(int n, std::string title = {}) {
  QuickTemplate t;
  t.id = testUuid(n);
  t.title = title.empty() ? "Template " + std::to_string(n) : std::move(title);
  t.kind = "custom";
  return t;
}

// The ids need not belong to existing templates: 50 and 60 are used below as ids that the lookup
// must skip.
std::vector<Uuid> ids(const Numbers& numbers) {
  std::vector<Uuid> out;
  for (const int n : numbers) out.push_back(testUuid(n));
  return out;
}

// Only the last byte of the id is read, so the numbers in these tests have to stay below 256 to
// come back unchanged.
Numbers numbersOf(const std::vector<QuickTemplate>& templates) {
  Numbers out;
  for (const auto& t : templates) out.push_back(t.id.bytes()[15]);
  return out;
}

Numbers numbersOf(const std::vector<Uuid>& list) {
  Numbers out;
  for (const auto& id : list) out.push_back(id.bytes()[15]);
  return out;
}

// Templates 1 to 10, then a second template with the id of 1. Pages 100 (templates 1 to 10),
// 101 (an id without a template, then 2, 3, 2) and 102 (3, 4); the default is 101.
OrvelWidgetSnapshot pagedSnapshot() {
  OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
  for (int n = 1; n <= 10; ++n) s.templates.push_back(quickTemplate(n));
  s.templates.push_back(quickTemplate(1, "Second of 1"));
  s.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{
      {.id = testUuid(100), .templateIDs = ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {.id = testUuid(101), .templateIDs = ids({50, 2, 3, 2})},
      {.id = testUuid(102), .templateIDs = ids({3, 4})}};
  s.defaultRecordPageID = testUuid(101);
  return s;
}

// `resolved` and `expected` are separate answers. For the all-pages id the resolved page is still
// the default, 101, while the templates come from all the pages together. A single page keeps its
// repeats, so 101 gives 2, 3, 2, but the joined list takes an id once. The limit is applied after
// missing ids are skipped: limit 1 on page 101 passes over 50 and gives 2.
TEST(RecordPages, PageTemplatesFollowThePageThenTheDefaultThenTheFirst) {
  struct Row {
    const char* name;
    std::optional<Uuid> defaultPage;
    std::optional<Uuid> page;
    std::size_t limit;
    std::optional<int> resolved;
    Numbers expected;
  };
  const Row rows[] = {
      {"no page: the default, repeats kept, missing ids skipped",
       testUuid(101),
       std::nullopt,
       kNoTemplateLimit,
       101,
       {2, 3, 2}},
      {"a page of ten, limit 4", testUuid(101), testUuid(100), 4, 100, {1, 2, 3, 4}},
      {"the limit counts found templates only", testUuid(101), testUuid(101), 1, 101, {2}},
      {"an unknown page is no page", testUuid(101), testUuid(77), kNoTemplateLimit, 101, {2, 3, 2}},
      {"the default names the second page",
       testUuid(102),
       std::nullopt,
       kNoTemplateLimit,
       102,
       {3, 4}},
      {"a default that names no page: the first", testUuid(77), std::nullopt, 2, 100, {1, 2}},
      {"no default: the first", std::nullopt, std::nullopt, 3, 100, {1, 2, 3}},
      {"all pages: joined in page order, each once",
       testUuid(101),
       allPagesID(),
       kNoTemplateLimit,
       101,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"all pages with a limit", testUuid(101), allPagesID(), 4, 101, {1, 2, 3, 4}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The snapshot is built anew for each row because the row overwrites its default page.
    OrvelWidgetSnapshot s = pagedSnapshot();
    s.defaultRecordPageID = row.defaultPage;
    const auto resolved = resolvedRecordPage(s, row.page);
    EXPECT_EQ(resolved, row.resolved ? std::optional(testUuid(*row.resolved)) : std::nullopt);
    EXPECT_EQ(numbersOf(recordPageTemplates(s, row.page, row.limit)), row.expected);
  }
}

// In the shared snapshot page 100 already holds all ten templates, so the later pages add nothing
// to the join. Here they overlap only in 2, and 3 has to be appended from the second page.
TEST(RecordPages, AllPagesJoinsWithoutRepeats) {
  OrvelWidgetSnapshot s = pagedSnapshot();
  s.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{
      {.id = testUuid(100), .templateIDs = ids({1, 2})},
      {.id = testUuid(101), .templateIDs = ids({2, 3})}};
  EXPECT_EQ(numbersOf(recordPageTemplates(s, allPagesID(), kNoTemplateLimit)), (Numbers{1, 2, 3}));
}

// Both templates with id 1 have the same number, so the titles show which one was found. The
// lookup goes by the order of the template list, and at() throws on an empty result where
// operator[] would be undefined.
TEST(RecordPages, TheFirstTemplateWithAnIdWinsEverywhere) {
  const OrvelWidgetSnapshot s = pagedSnapshot();
  EXPECT_EQ(recordPageTemplates(s, testUuid(100), 1).at(0).title, "Template 1");
  EXPECT_EQ(recordPageTemplates(s, allPagesID(), 1).at(0).title, "Template 1");
  EXPECT_EQ(weekTemplates(s, ids({1})).at(0).title, "Template 1");
}

TEST(RecordPages, AbsentAndEmptyPageListsDiffer) {
  OrvelWidgetSnapshot absent = pagedSnapshot();
  // The default page id stays set in both snapshots, which shows that a default alone does not
  // resolve to a page. An absent list falls back to the plain templates, while an empty list, made
  // by emplace() below, means that there is nothing to show.
  absent.recordPages.reset();
  OrvelWidgetSnapshot empty = pagedSnapshot();
  empty.recordPages.emplace();
  struct Row {
    const char* name;
    std::optional<Uuid> page;
  };
  const Row rows[] = {
      {"no page", std::nullopt}, {"a default page", testUuid(101)}, {"all pages", allPagesID()}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(resolvedRecordPage(absent, row.page), std::nullopt);
    EXPECT_EQ(resolvedRecordPage(empty, row.page), std::nullopt);
    // Without pages the plain template list stands in, repeated ids and all.
    EXPECT_EQ(numbersOf(recordPageTemplates(absent, row.page, 4)), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(numbersOf(recordPageTemplates(absent, row.page, kNoTemplateLimit)),
              (Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
    EXPECT_TRUE(recordPageTemplates(empty, row.page, kNoTemplateLimit).empty());
  }
  EXPECT_EQ(recordPageIDOfTemplate(absent, testUuid(1)), std::nullopt);
  EXPECT_EQ(recordPageIDOfTemplate(empty, testUuid(1)), std::nullopt);
}

TEST(RecordPages, WeekTemplatesTakeEachIdOnceAndAtMostFour) {
  const OrvelWidgetSnapshot s = pagedSnapshot();
  // Repeats and ids without a template do not use up one of the four places. The second 5 and 60
  // are skipped, 6, 7 and 8 fill the list, and 9 is cut off.
  EXPECT_EQ(numbersOf(weekTemplates(s, ids({5, 5, 60, 6, 7, 8, 9}))), (Numbers{5, 6, 7, 8}));
  EXPECT_TRUE(weekTemplates(s, {}).empty());
}

TEST(RecordPages, LegacyWeekSelection) {
  OrvelWidgetSnapshot built = OrvelWidgetSnapshot::empty();
  // The empty snapshot comes with a version, and a selection is derived only where there is none,
  // so it has to be cleared first.
  built.weekSelectionVersion.reset();
  for (int n = 1; n <= 7; ++n) built.templates.push_back(quickTemplate(n));
  built.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{
      {.id = testUuid(100), .templateIDs = ids({1, 2, 3, 4, 5, 6})},
      {.id = testUuid(101), .templateIDs = ids({7})}};
  built.defaultRecordPageID = testUuid(100);
  // Each page is cut to four on its own: page 100 loses 5 and 6, and page 101 keeps its single 7.
  // The default ids are those of the default page after the cut.
  const OrvelWidgetSnapshot::LegacyWeekSelection derived{
      .pages = {{.id = testUuid(100), .templateIDs = ids({1, 2, 3, 4})},
                {.id = testUuid(101), .templateIDs = ids({7})}},
      .defaultTemplateIDs = ids({1, 2, 3, 4})};
  EXPECT_EQ(effectiveLegacyWeekSelection(built), derived);

  // Without pages the default ids are the first four of the template list, and the page list of
  // the selection is empty.
  OrvelWidgetSnapshot noPages = built;
  noPages.recordPages.reset();
  const auto plain = effectiveLegacyWeekSelection(noPages);
  ASSERT_TRUE(plain.has_value());
  EXPECT_TRUE(plain->pages.empty());
  EXPECT_EQ(numbersOf(plain->defaultTemplateIDs), (Numbers{1, 2, 3, 4}));

  // Any version, even with pages, ends the derived selection; the empty snapshot has version 1.
  OrvelWidgetSnapshot versioned = built;
  versioned.weekSelectionVersion = 0;
  EXPECT_EQ(effectiveLegacyWeekSelection(versioned), std::nullopt);
  EXPECT_EQ(effectiveLegacyWeekSelection(OrvelWidgetSnapshot::empty()), std::nullopt);

  // A stored selection is returned as it is, whatever the version says.
  OrvelWidgetSnapshot stored = versioned;
  // No template has the number 9, so the stored ids are not checked against the template list
  // either.
  stored.legacyWeekSelection =
      OrvelWidgetSnapshot::LegacyWeekSelection{.pages = {}, .defaultTemplateIDs = ids({9})};
  EXPECT_EQ(effectiveLegacyWeekSelection(stored), stored.legacyWeekSelection);
}

// The default page wins wherever it holds the template, even if another page with it comes earlier
// in the list. Otherwise the first page with the template is taken, and a template on no page is
// given the default page.
TEST(RecordPages, PageOfATemplate) {
  OrvelWidgetSnapshot s = OrvelWidgetSnapshot::empty();
  for (int n = 1; n <= 3; ++n) s.templates.push_back(quickTemplate(n));
  // Pages Q (100), P (101), R (102); template 1 sits on Q and P, template 2 on Q and R.
  s.recordPages = std::vector<OrvelWidgetSnapshot::RecordPage>{
      {.id = testUuid(100), .templateIDs = ids({1, 2})},
      {.id = testUuid(101), .templateIDs = ids({1})},
      {.id = testUuid(102), .templateIDs = ids({2})}};
  s.defaultRecordPageID = testUuid(101);
  struct Row {
    const char* name;
    int templateNumber;
    int expected;
  };
  const Row rows[] = {
      {"on the default page and another: the default", 1, 101},
      {"on two pages without the default: the first", 2, 100},
      {"on no page: the default page", 3, 101},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(recordPageIDOfTemplate(s, testUuid(row.templateNumber)), testUuid(row.expected));
  }
}

}  // namespace
}  // namespace orvel
