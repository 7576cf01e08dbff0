#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/AllPagesID.h"
#include "tests/support/UtcDate.h"
#include "widgets/DeepLink.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::utcDate;

// Dereferences the parse result unchecked, so the text must be a valid UUID.
Uuid uuid(const char* text) { return *Uuid::parse(text); }

// Lower case on purpose: the links expect the same identifier in upper case.
const Uuid kTask = uuid("3f2a9c4e-1b7d-4e8a-9c0f-5d6e7f8a9b0c");
const Uuid kPlan = uuid("A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF");
const Uuid kPage = uuid("0f1e2d3c-4b5a-4697-8877-665544332211");

struct LinkRow {
  const char* name;
  std::string host;
  std::optional<Uuid> id;
  std::optional<Uuid> plan;
  std::optional<Uuid> page;
  std::string expected;
};

TEST(DeepLink, QueryItemsComeInFixedOrderAndOnlyWhenGiven) {
  const LinkRow rows[] = {
      {"a to-do by id, upper case", "task", kTask, std::nullopt, std::nullopt,
       "orvel://task?id=3F2A9C4E-1B7D-4E8A-9C0F-5D6E7F8A9B0C"},
      {"plan then page", "new-task", std::nullopt, kPlan, kPage,
       "orvel://new-task?plan=A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF"
       "&page=0F1E2D3C-4B5A-4697-8877-665544332211"},
      {"id, plan and page", "task", kTask, kPlan, kPage,
       "orvel://task?id=3F2A9C4E-1B7D-4E8A-9C0F-5D6E7F8A9B0C"
       "&plan=A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF"
       "&page=0F1E2D3C-4B5A-4697-8877-665544332211"},
      {"only the all-pages identifier: no query at all", "new-record", std::nullopt, std::nullopt,
       allPagesID(), "orvel://new-record"},
      {"the all-pages identifier is dropped beside an id", "record", kTask, std::nullopt,
       allPagesID(), "orvel://record?id=3F2A9C4E-1B7D-4E8A-9C0F-5D6E7F8A9B0C"},
      {"a zero id is kept: only the page means all pages", "task", Uuid(), std::nullopt,
       std::nullopt, "orvel://task?id=00000000-0000-0000-0000-000000000000"},
      {"nothing but the host", "today", std::nullopt, std::nullopt, std::nullopt, "orvel://today"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(deepLink(row.host, row.id, row.plan, row.page), row.expected);
  }
}

TEST(DeepLink, FixedLinks) {
  EXPECT_EQ(todayLink(), "orvel://today");
  EXPECT_EQ(ledgerLink(), "orvel://ledger");
  EXPECT_EQ(deepLink("today"), todayLink());
  // Comparing addresses shows that both calls return a reference to the same string.
  EXPECT_EQ(&todayLink(), &todayLink()) << "built once";
}

// Nothing of the request survives a bad host: the identifiers are dropped too, and the result is
// the plain today link.
TEST(DeepLink, HostThatFormsNoUrlGivesTheTodayLink) {
  for (const char* host :
       {"", "task/../x", "task?id=1", "task#x", "a b", "t\xC3\xA4sk", "user@host"}) {
    SCOPED_TRACE(host);
    EXPECT_EQ(deepLink(host, kTask, kPlan, kPage), todayLink());
  }
}

TEST(DeepLink, RecordHistoryLinkWritesTheDayByPosixRules) {
  // 5 March 2026, 23:30 in Tokyo.
  const Date day = utcDate("2026-03-05T14:30:00Z");
  for (const char* locale : {"en_US", "ar_EG", "th_TH@calendar=buddhist"}) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(recordHistoryURL(kTask, day, Calendar("Asia/Tokyo", locale)),
              "orvel://record-history?id=3F2A9C4E-1B7D-4E8A-9C0F-5D6E7F8A9B0C&day=2026-03-05");
  }
}

}  // namespace
}  // namespace orvel
