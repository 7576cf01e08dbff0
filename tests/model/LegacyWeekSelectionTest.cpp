#include <gtest/gtest.h>

#include "model/AllPagesID.h"
#include "model/snapshot/LegacyWeekSelection.h"

namespace orvel::snapshot {
namespace {

using platform::foundation::Uuid;

Uuid id(int n) {
  return *Uuid::parse("A1000000-0000-4000-8000-0000000000" + std::string(n < 10 ? "0" : "") +
                      std::to_string(n));
}

TEST(LegacyWeekSelection, TemplateIDsForPageTakesTheFirstMatchingEntry) {
  const Uuid work = id(91);
  const Uuid home = id(92);
  const LegacyWeekSelection selection{.pages = {{.id = allPagesID(), .templateIDs = {id(9)}},
                                                {.id = work, .templateIDs = {id(1), id(2)}},
                                                {.id = home, .templateIDs = {}},
                                                {.id = work, .templateIDs = {id(3)}}},
                                      .defaultTemplateIDs = {id(7), id(8)}};
  struct Row {
    const char* name;
    std::optional<Uuid> page;
    std::vector<Uuid> expected;
  };
  const Row rows[] = {
      {"first entry of the page wins", work, {id(1), id(2)}},
      {"empty entry still matches", home, {}},
      {"page without an entry", id(93), {id(7), id(8)}},
      {"absent page ignores the all-zero entry", std::nullopt, {id(7), id(8)}},
      {"all-pages identifier matches its own entry", allPagesID(), {id(9)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(selection.templateIDsForPage(row.page), row.expected);
  }
}

}  // namespace
}  // namespace orvel::snapshot
