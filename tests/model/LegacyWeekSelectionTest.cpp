/*
 * Checks which template identifiers a week selection gives for a page, by running one fixed
 * selection through a table of lookups and comparing the lists in order.
 */
#include <gtest/gtest.h>

#include "model/AllPagesID.h"
#include "model/snapshot/LegacyWeekSelection.h"
#include "tests/support/TestUuid.h"

namespace orvel::snapshot {
namespace {

using platform::foundation::Uuid;
using test_support::testUuid;

TEST(LegacyWeekSelection, TemplateIDsForPageTakesTheFirstMatchingEntry) {
  const Uuid work = testUuid(91);
  const Uuid home = testUuid(92);
  // The page work has two entries, so a lookup that merged them would give 1, 2, 3 and one that
  // took the last would give 3.
  const LegacyWeekSelection selection{
      .pages = {{.id = allPagesID(), .templateIDs = {testUuid(9)}},
                {.id = work, .templateIDs = {testUuid(1), testUuid(2)}},
                {.id = home, .templateIDs = {}},
                {.id = work, .templateIDs = {testUuid(3)}}},
      .defaultTemplateIDs = {testUuid(7), testUuid(8)}};
  struct Row {
    const char* name;
    std::optional<Uuid> page;
    std::vector<Uuid> expected;
  };
  // The defaults 7 and 8 stand in when no entry matches; home matches its empty entry, so it gets
  // an empty list.
  const Row rows[] = {
      {"first entry of the page wins", work, {testUuid(1), testUuid(2)}},
      {"empty entry still matches", home, {}},
      {"page without an entry", testUuid(93), {testUuid(7), testUuid(8)}},
      {"absent page ignores the all-zero entry", std::nullopt, {testUuid(7), testUuid(8)}},
      {"all-pages identifier matches its own entry", allPagesID(), {testUuid(9)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(selection.templateIDsForPage(row.page), row.expected);
  }
}

}  // namespace
}  // namespace orvel::snapshot
