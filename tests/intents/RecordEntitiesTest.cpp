#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "intents/WidgetLegacyWeekPageQuery.h"
#include "intents/WidgetRecordEntity.h"
#include "platform/appintents/EntityQuery.h"
#include "tests/intents/IntentsTestSupport.h"

namespace orvel {
namespace {

using platform::appintents::DisplayRepresentation;
using platform::foundation::Uuid;
using testing::at;
using testing::IntentWorld;
using testing::quickTemplate;
using testing::uuidNumber;
using Titles = std::vector<std::string>;

static_assert(platform::appintents::EntityStringQuery<WidgetRecordQuery, const Services&>);
static_assert(platform::appintents::EntityQuery<WidgetLegacyWeekPageQuery, const Services&>);

OrvelWidgetSnapshot::QuickTemplate titled(int n, std::string title, std::string inputMode = "oneTap") {
  auto t = quickTemplate(n, std::move(inputMode));
  t.title = std::move(title);
  return t;
}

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
    snapshot.templates = {titled(1, "Running", "timer"), titled(2, "RUN club", "number"),
                          titled(3, "Café", "rating"),   titled(4, "Water", "note"),
                          titled(5, "Stretch"),          titled(1, "Running twin", "photo")};
    snapshot.pages = std::vector<OrvelWidgetSnapshot::Page>{{.id = uuidNumber(0xA), .title = "Home"}};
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
  const std::vector<Row> rows = {
      {"empty text gives every template", "",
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
  const auto found = WidgetRecordQuery{}.entitiesFor(
      {uuidNumber(4), uuidNumber(99), uuidNumber(1), uuidNumber(4)}, services);
  // The first template with a shared `id` stands for it.
  EXPECT_EQ(titlesOf(found), (Titles{"Water", "Running", "Water"}));
  EXPECT_EQ(WidgetRecordQuery{}.suggestedEntities(services).size(), 6u);
}

TEST_F(RecordQueries, SubtitleNamesTheInputMode) {
  const auto entities = allRecordEntities(services);
  const std::vector<std::string> subtitles = {"Timing", "Number", "Rating", "Text", "One tap",
                                              "One tap"};
  ASSERT_EQ(entities.size(), subtitles.size());
  for (std::size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE(entities[i].inputMode);
    EXPECT_EQ(entities[i].displayRepresentation(),
              (DisplayRepresentation{.title = entities[i].title, .subtitle = subtitles[i]}));
  }
  EXPECT_EQ((WidgetRecordEntity{.inputMode = "Timer"}).displayRepresentation().subtitle, "One tap");
  EXPECT_EQ(WidgetRecordEntity::typeDisplayRepresentation(), "Record now entries");
}

TEST_F(RecordQueries, LegacyWeekPageQueryResolvesEveryStoredPage) {
  EXPECT_TRUE(WidgetLegacyWeekPageQuery{}.suggestedEntities(services).empty());
  const auto pages =
      WidgetLegacyWeekPageQuery{}.entitiesFor({uuidNumber(0xB), uuidNumber(0xA), uuidNumber(0xB)}, services);
  EXPECT_EQ(pages, (std::vector<WidgetPageEntity>{{.id = uuidNumber(0xB), .title = "Page"},
                                                  {.id = uuidNumber(0xA), .title = "Home"},
                                                  {.id = uuidNumber(0xB), .title = "Page"}}));
  // Without a container: the empty snapshot, placeholders only.
  const auto missing = world.services(testing::missingContainer());
  EXPECT_EQ(WidgetLegacyWeekPageQuery{}.entitiesFor({uuidNumber(0xA)}, missing)[0].title, "Page");
  EXPECT_TRUE(WidgetRecordQuery{}.suggestedEntities(missing).empty());
}

}  // namespace
}  // namespace orvel
