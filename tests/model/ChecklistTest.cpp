/*
 * Checks the text keys that name one checklist or all checklists of a page, and how
 * RecurringOccurrence behaves as a value. The selection tests go both ways: a key is built from a
 * page UUID, then parsed back to that UUID, and malformed keys must parse to no page. The
 * occurrence test ties equality to hashing, because an unordered set needs equal values to have
 * equal hashes.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "model/AllPagesID.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/snapshot/Checklist.h"
#include "model/snapshot/RecurringOccurrence.h"

namespace orvel::snapshot {
namespace {

using platform::foundation::Date;
using platform::foundation::Uuid;

constexpr const char* kPage = "D4000000-0000-4000-8000-00000000000A";
constexpr const char* kPlan = "F6000000-0000-4000-8000-00000000000B";

TEST(Checklist, IdentityIsPageAndPlanInUpperCase) {
  const auto decoded = decodeSnapshot(R"({"templates": [], "records": [], "agenda": [],
      "checklistTitle": "", "checklist": [], "checklists": [{
        "pageID": "d4000000-0000-4000-8000-00000000000a",
        "planID": "f6000000-0000-4000-8000-00000000000b", "title": "Errands", "items": []}]})");
  ASSERT_TRUE(decoded) << decoded.error().description();
  // The JSON spells both UUIDs in lower case while the constants are in upper case, so a key that
  // merely echoed the input text would fail here.
  EXPECT_EQ((*decoded->checklists)[0].id(), std::string(kPage) + "|" + kPlan);
}

TEST(Checklist, AllChecklistsSelectionNamesItsPage) {
  const Uuid page = *Uuid::parse(kPage);
  EXPECT_EQ(allChecklistsSelection(page), std::string(kPage) + "|all");
  EXPECT_EQ(allChecklistsSelectionPageID(allChecklistsSelection(page)), page);
  EXPECT_EQ(allChecklistsSelection(allPagesID()), "00000000-0000-0000-0000-000000000000|all");
}

// Empty pieces between separators are dropped, so "|page||all|" style variants still count as two
// pieces. Exactly two must remain: a UUID in either case, then "all" in lower case. Page plus plan
// also has two pieces, but its second one is not "all", so a single checklist's key is never taken
// for the whole page.
TEST(Checklist, AllChecklistsSelectionPageIDParsesOnlyPageAndAll) {
  const Uuid page = *Uuid::parse(kPage);
  const std::string pageText = kPage;
  struct Row {
    const char* name;
    std::optional<std::string> selection;
    std::optional<Uuid> expected;
  };
  const Row rows[] = {
      {"page and all", pageText + "|all", page},
      {"leading separator", "|" + pageText + "|all", page},
      {"doubled separator", pageText + "||all", page},
      {"trailing separator", pageText + "|all|", page},
      {"lower-case page", "d4000000-0000-4000-8000-00000000000a|all", page},
      {"All in upper case", pageText + "|All", std::nullopt},
      {"third piece", pageText + "|all|more", std::nullopt},
      {"page alone", pageText, std::nullopt},
      {"first piece no UUID", "work|all", std::nullopt},
      {"checklist identity", pageText + "|" + kPlan, std::nullopt},
      {"separators only", "||", std::nullopt},
      {"empty text", "", std::nullopt},
      {"absent selection", std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The view borrows the text held by the row, which outlives the call.
    const std::optional<std::string_view> selection =
        row.selection ? std::optional<std::string_view>(*row.selection) : std::nullopt;
    EXPECT_EQ(allChecklistsSelectionPageID(selection), row.expected);
  }
}

TEST(RecurringOccurrence, EqualityAndHashingUseAllThreeFields) {
  const Uuid series = *Uuid::parse("E5000000-0000-4000-8000-000000000001");
  const Uuid source = *Uuid::parse("E5000000-0000-4000-8000-0000000000F1");
  const RecurringOccurrence plain{.seriesID = series, .date = Date(795517200)};
  const RecurringOccurrence sourced{
      .seriesID = series, .date = Date(795517200), .sourceTaskID = source};
  const RecurringOccurrence later{.seriesID = series, .date = Date(795517200.5)};

  EXPECT_NE(plain, sourced);
  EXPECT_NE(plain, later);
  EXPECT_EQ(plain, (RecurringOccurrence{.seriesID = series, .date = Date(795517200)}));

  // Five values go in, but the second plain and the second sourced are duplicates, so three stay.
  // A date half a second later counts as a different occurrence.
  const std::unordered_set<RecurringOccurrence> set{plain, sourced, later, plain, sourced};
  EXPECT_EQ(set.size(), 3u);
  EXPECT_TRUE(set.contains(RecurringOccurrence{.seriesID = series, .date = Date(795517200)}));
}

}  // namespace
}  // namespace orvel::snapshot
