/*
 * Checks the configuration intents of the planning and quick-log widgets without running a widget.
 * Each intent is seen from several sides that must agree: the parameters it declares, the names
 * its summary shows for the current values and family, and the texts its values are written as.
 * The tests are mostly tables, with rows matched to the declarations by position, so the order in
 * which parameters are declared is part of what is checked. The page lookup by family and the
 * difference between no choice and an empty choice are tested on intent values directly.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/PlanningIntents.h"
#include "intents/QuickLogConfigurationIntents.h"
#include "model/AllPagesID.h"
#include "platform/appintents/AnyIntent.h"
#include "platform/appintents/AppIntent.h"
#include "tests/model/StoreTestSupport.h"

namespace orvel {
namespace {

using platform::appintents::ParameterDescription;
using platform::appintents::parameterDescriptions;
using Names = std::vector<std::string>;

// Checked while compiling: an intent that stops meeting the background concept breaks the build
// before a test can run.
static_assert(WidgetBackgroundConfiguration<ChecklistWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<AgendaWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<TimelineWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<QuickRecordWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<QuickRecordWeekWidgetIntent>);

using platform::widgetkit::WidgetFamily;

// Keeps the declaration order, which the tests compare as strictly as the names themselves.
template <class I>
Names declaredNames() {
  Names out;
  for (const ParameterDescription& p : parameterDescriptions<I>()) out.push_back(p.name);
  return out;
}

// Everything except the background style stays at its default and no family is given, so a
// difference between two results for one intent comes from the style alone.
template <class I>
Names summaryFor(WidgetBackgroundStyle style) {
  I intent;
  intent.backgroundStyle = style;
  return intent.parameterSummary();
}

// Declarations and summaries order the same names differently. The expected lists are therefore
// built from two parts, the intent's own names and the shared appearance names, joined in a
// different order for each check.
TEST(PlanningIntents, SummariesShowTheAppearanceOptionsOnlyWhenTransparent) {
  struct Row {
    const char* name;
    Names declared;
    Names standard;
    Names transparent;
  };
  const std::vector<Row> rows = {
      {"checklist", declaredNames<ChecklistWidgetIntent>(),
       summaryFor<ChecklistWidgetIntent>(WidgetBackgroundStyle::standard),
       summaryFor<ChecklistWidgetIntent>(WidgetBackgroundStyle::transparent)},
      {"agenda", declaredNames<AgendaWidgetIntent>(),
       summaryFor<AgendaWidgetIntent>(WidgetBackgroundStyle::standard),
       summaryFor<AgendaWidgetIntent>(WidgetBackgroundStyle::transparent)},
      {"timeline", declaredNames<TimelineWidgetIntent>(),
       summaryFor<TimelineWidgetIntent>(WidgetBackgroundStyle::standard),
       summaryFor<TimelineWidgetIntent>(WidgetBackgroundStyle::transparent)},
  };
  // Matched to the rows above by index, so both tables need the same order and the same length:
  // checklist, agenda, timeline.
  const std::vector<Names> own = {
      {"page", "checklist", "timeRange", "showCompleted", "showSteps"},
      {"page", "showCompleted"},
      {"page", "span", "largeContent"},
  };
  const Names appearance = {"backgroundStyle", "backgroundTransparency", "textColor"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    // Declared order puts the appearance names first and the intent's own after them. For the
    // agenda that gives backgroundStyle, backgroundTransparency, textColor, page, showCompleted.
    Names declared = appearance;
    declared.insert(declared.end(), own[i].begin(), own[i].end());
    EXPECT_EQ(row.declared, declared);
    // A summary turns the order round, own names first. With the standard background only the
    // style follows, so the agenda shows page, showCompleted, backgroundStyle.
    Names standard = own[i];
    standard.push_back("backgroundStyle");
    EXPECT_EQ(row.standard, standard);
    // With the transparent background all three appearance names follow, which makes the summary
    // as long as the declaration.
    Names transparent = own[i];
    transparent.insert(transparent.end(), appearance.begin(), appearance.end());
    EXPECT_EQ(row.transparent, transparent);
  }
  // The family plays no part in the planning summaries.
  EXPECT_EQ(
      ChecklistWidgetIntent{}.parameterSummary(platform::widgetkit::WidgetFamily::systemSmall),
      ChecklistWidgetIntent{}.parameterSummary());
}

TEST(PlanningIntents, NewIntentsHoldTheDefaults) {
  const ChecklistWidgetIntent checklist;
  EXPECT_EQ(checklist.backgroundStyle, WidgetBackgroundStyle::standard);
  EXPECT_EQ(checklist.backgroundTransparency, WidgetBackgroundTransparency::full);
  EXPECT_EQ(checklist.textColor, WidgetTextColor::white);
  EXPECT_EQ(checklist.page, std::nullopt);
  EXPECT_EQ(checklist.checklist, std::nullopt);
  EXPECT_EQ(checklist.timeRange, WidgetChecklistTimeRange::all);
  EXPECT_FALSE(checklist.showCompleted);
  EXPECT_TRUE(checklist.showSteps);
  EXPECT_EQ(TimelineWidgetIntent{}.span, WidgetTimelineSpan::eight);
  EXPECT_EQ(TimelineWidgetIntent{}.largeContent, WidgetTimelineLargeContent::calendar);
  EXPECT_FALSE(AgendaWidgetIntent{}.showCompleted);

  // What the editor is told: titles, defaults as stored texts, every case offered, the queries.
  const auto described = parameterDescriptions<ChecklistWidgetIntent>();
  // The loop below indexes the descriptions and the expected rows together, so a different count
  // must stop the test here.
  ASSERT_EQ(described.size(), 8u);
  // A missing default means the parameter starts unset, and zero offered values means it has no
  // fixed list of cases. The page and checklist have neither and name a query instead; the two
  // switches have a default but no list.
  struct Row {
    std::string title;
    std::optional<std::string> defaultValue;
    std::size_t offered;
    std::optional<std::string> query;
  };
  const std::vector<Row> rows = {
      {"Widget appearance", "standard", 2, std::nullopt},
      {"Background transparency", "100", 11, std::nullopt},
      {"Text color", "white", 2, std::nullopt},
      {"Page", std::nullopt, 0, "WidgetPageQuery"},
      {"Checklist", std::nullopt, 0, "WidgetChecklistQuery"},
      {"Time range", "all", 3, std::nullopt},
      {"Show completed in widget", "false", 0, std::nullopt},
      {"Show small steps", "true", 0, std::nullopt},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(described[i].name);
    EXPECT_EQ(described[i].title, rows[i].title);
    EXPECT_EQ(described[i].defaultValue, rows[i].defaultValue);
    EXPECT_EQ(described[i].offeredValues.size(), rows[i].offered);
    // Only the query's name is compared, and a parameter without a query becomes nullopt so that
    // both kinds of row fit one check.
    EXPECT_EQ(described[i].query ? std::optional(described[i].query->name) : std::nullopt,
              rows[i].query);
  }
  EXPECT_EQ(platform::appintents::intentTitle<AgendaWidgetIntent>(), "Ledger agenda");
  EXPECT_EQ(platform::appintents::intentTitle<TimelineWidgetIntent>(), "Ledger timeline");
}

// Performing succeeds although the context is a default one. The description lists the values in
// declared order, using stored texts such as 100 for the full transparency, and writes the page as
// its id without the title.
TEST(PlanningIntents, RunningAConfigurationIntentDoesNothing) {
  TimelineWidgetIntent timeline;
  timeline.page = WidgetPageEntity{.id = allPagesID(), .title = "All"};
  const platform::appintents::AnyIntent any(timeline);
  EXPECT_TRUE(any.perform(platform::appintents::IntentContext{}));
  EXPECT_EQ(any.description(),
            "TimelineWidgetIntent(backgroundStyle: standard, backgroundTransparency: 100, "
            "textColor: white, page: 00000000-0000-0000-0000-000000000000, span: 8, "
            "largeContent: calendar)");
}

// The number sets both the id and the title, so pages made from different numbers can stand for
// different parameters in one row.
WidgetPageEntity pageEntity(int n) {
  return {.id = test_support::testUuid(n), .title = "Page " + std::to_string(n)};
}

// The small and large families use their own page when it is set and otherwise fall back to the
// general page. Medium reads the general page alone. With page 1, smallPage 2 and largePage 3,
// small gives 2, large gives 3 and medium gives 1.
TEST(QuickRecordWidgetIntent, PageByFamilyFallsBackToThePageParameter) {
  struct Row {
    const char* name;
    std::optional<WidgetPageEntity> page, smallPage, largePage;
    WidgetFamily family;
    std::optional<WidgetPageEntity> expected;
  };
  const auto p = pageEntity(1), s = pageEntity(2), l = pageEntity(3);
  // The rows with no expected page matter as much as the others: a page chosen for another size is
  // not borrowed, so a small widget with only largePage set has none. Choosing all pages is still
  // a choice and returns its id rather than nullopt.
  const std::vector<Row> rows = {
      {"small, only page", p, std::nullopt, std::nullopt, WidgetFamily::systemSmall, p},
      {"small, own page wins", p, s, l, WidgetFamily::systemSmall, s},
      {"large, only page", p, s, std::nullopt, WidgetFamily::systemLarge, p},
      {"large, own page wins", p, s, l, WidgetFamily::systemLarge, l},
      {"medium ignores the other sizes", std::nullopt, s, l, WidgetFamily::systemMedium,
       std::nullopt},
      {"medium, page", p, s, l, WidgetFamily::systemMedium, p},
      {"small, nothing chosen", std::nullopt, std::nullopt, l, WidgetFamily::systemSmall,
       std::nullopt},
      {"all pages chosen", WidgetPageEntity{.id = allPagesID(), .title = "All"}, std::nullopt,
       std::nullopt, WidgetFamily::systemLarge,
       WidgetPageEntity{.id = allPagesID(), .title = "All"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QuickRecordWidgetIntent intent;
    intent.page = row.page;
    intent.smallPage = row.smallPage;
    intent.largePage = row.largePage;
    EXPECT_EQ(intent.pageID(row.family),
              row.expected ? std::optional(row.expected->id) : std::nullopt);
  }
}

// The summary shows one page parameter, picked by family, even though the page lookup may fall
// back to another. Small shows smallPage, large shows largePage, and medium or no family shows
// page.
TEST(QuickLogConfigurationIntents, SummariesByFamilyStyleAndCellShape) {
  const auto transparent = WidgetBackgroundStyle::transparent;
  const auto standard = WidgetBackgroundStyle::standard;
  struct Row {
    const char* name;
    WidgetBackgroundStyle style;
    std::optional<WidgetFamily> family;
    Names expected;
  };
  const std::vector<Row> quickLog = {
      {"small", standard, WidgetFamily::systemSmall, {"smallPage", "backgroundStyle"}},
      {"large", standard, WidgetFamily::systemLarge, {"largePage", "backgroundStyle"}},
      {"medium", standard, WidgetFamily::systemMedium, {"page", "backgroundStyle"}},
      {"no family", standard, std::nullopt, {"page", "backgroundStyle"}},
      {"small, transparent",
       transparent,
       WidgetFamily::systemSmall,
       {"smallPage", "backgroundStyle", "backgroundTransparency", "textColor"}},
      {"medium, transparent",
       transparent,
       WidgetFamily::systemMedium,
       {"page", "backgroundStyle", "backgroundTransparency", "textColor"}},
  };
  for (const auto& row : quickLog) {
    SCOPED_TRACE(row.name);
    QuickRecordWidgetIntent intent;
    intent.backgroundStyle = row.style;
    EXPECT_EQ(intent.parameterSummary(row.family), row.expected);
  }

  struct WeekRow {
    const char* name;
    WidgetHeatCellShape shape;
    WidgetBackgroundStyle style;
    Names expected;
  };
  // Two independent rules meet here: showValues appears for the circle and the rounded square but
  // not for the plus, and the transparent background adds its two options at the end. A rounded
  // square on a transparent background therefore shows six names, a plain plus only three.
  const std::vector<WeekRow> week = {
      {"plus", WidgetHeatCellShape::plus, standard, {"records", "cellShape", "backgroundStyle"}},
      {"plus, transparent",
       WidgetHeatCellShape::plus,
       transparent,
       {"records", "cellShape", "backgroundStyle", "backgroundTransparency", "textColor"}},
      {"circle",
       WidgetHeatCellShape::circle,
       standard,
       {"records", "cellShape", "showValues", "backgroundStyle"}},
      {"rounded square, transparent",
       WidgetHeatCellShape::roundedSquare,
       transparent,
       {"records", "cellShape", "showValues", "backgroundStyle", "backgroundTransparency",
        "textColor"}},
  };
  for (const auto& row : week) {
    SCOPED_TRACE(row.name);
    QuickRecordWeekWidgetIntent intent;
    intent.cellShape = row.shape;
    intent.backgroundStyle = row.style;
    EXPECT_EQ(intent.parameterSummary(WidgetFamily::systemMedium), row.expected);
  }
  // The helper takes the page parameter as a member pointer and adds the background style itself.
  // A default intent has the standard background, so two names are the whole result.
  EXPECT_EQ(twoParameterSummary(&QuickRecordWidgetIntent::smallPage)
                .parameterNames(QuickRecordWidgetIntent{}),
            (Names{"smallPage", "backgroundStyle"}));
}

TEST(QuickLogConfigurationIntents, Declarations) {
  const auto quickLog = parameterDescriptions<QuickRecordWidgetIntent>();
  ASSERT_EQ(quickLog.size(), 6u);
  const std::vector<std::int64_t> capacities = {8, 4, 16};
  // The page parameters stand at positions 3 to 5 and share a title and a query name, so the
  // number in the query is what tells them apart: 8, 4 and 16 in declared order.
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(quickLog[3 + i].name);
    EXPECT_EQ(quickLog[3 + i].title, "Page");
    EXPECT_EQ(quickLog[3 + i].query,
              (platform::appintents::ParameterQuery{"WidgetRecordPageQuery", capacities[i]}));
  }

  const auto week = parameterDescriptions<QuickRecordWeekWidgetIntent>();
  ASSERT_EQ(week.size(), 7u);
  // The checks that follow address parameters by position, and this list says which is which: 3 is
  // page, 4 records, 5 cellShape and 6 showValues.
  EXPECT_EQ(declaredNames<QuickRecordWeekWidgetIntent>(),
            (Names{"backgroundStyle", "backgroundTransparency", "textColor", "page", "records",
                   "cellShape", "showValues"}));
  EXPECT_EQ(week[3].query->name, "WidgetLegacyWeekPageQuery");
  const ParameterDescription& records = week[4];
  // Being both optional and a collection, records can lack a value or hold an empty list; the end
  // of this test keeps the two apart.
  EXPECT_TRUE(records.isOptional);
  EXPECT_TRUE(records.isCollection);
  EXPECT_EQ(records.collectionSize, (platform::appintents::CollectionSize{0, 4}));
  EXPECT_EQ(records.defaultValue, std::nullopt);
  EXPECT_EQ(week[5].defaultValue, "plus");
  EXPECT_EQ(week[5].offeredValues.size(), 3u);
  EXPECT_EQ(week[6].defaultValue, "false");

  // No records chosen and an empty choice are different values.
  QuickRecordWeekWidgetIntent none, empty;
  empty.records = std::vector<WidgetRecordEntity>{};
  EXPECT_NE(none, empty);
  // The texts follow the declared order too, so position 4 is records again. An empty list is
  // written as [] while an unset one has no text, which lets the difference survive in text form.
  EXPECT_EQ(platform::appintents::parameterTexts(empty)[4].value, "[]");
  EXPECT_EQ(platform::appintents::parameterTexts(none)[4].value, std::nullopt);
  EXPECT_EQ(platform::appintents::intentTitle<QuickRecordWeekWidgetIntent>(),
            "Quick log this week");
}

}  // namespace
}  // namespace orvel
