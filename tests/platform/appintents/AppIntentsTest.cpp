/*
 * Exercises the intent layer with the small types of the test header, from static declarations to
 * running an intent. Parameter descriptions and texts are read from what ConfigIntent declares,
 * then AnyIntent wraps concrete intents to show, compare, unwrap and perform them with services
 * taken from a context. The later tests choose parameter summaries by style and widget family, and
 * narrow a query by the page set in a configuring intent. Several expectations rest on the order
 * of ConfigIntent's parameters, so reordering its declaration breaks the indexed checks here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/appintents/AnyIntent.h"
#include "platform/appintents/EntityQuery.h"
#include "platform/appintents/ParameterSummary.h"
#include "tests/platform/appintents/AppIntentsTestTypes.h"

namespace apptest {
namespace {

using namespace platform::appintents;
using platform::foundation::Date;
using platform::foundation::FileError;
using platform::widgetkit::WidgetFamily;

// Both texts must parse, because the optional is dereferenced during start-up without a check.
// This one is written in lower case, while the tests below expect upper case, so they also show
// that uuidString normalizes the letters.
const Uuid kPageA = *Uuid::parse("6f9619ff-8b86-d011-b42d-00cf4fc964ff");
const Uuid kPageB = *Uuid::parse("00000000-0000-0000-0000-0000000000B0");

static_assert(AppEnum<Style> && AppEnum<Span>);
static_assert(AppEntity<PageEntity> && AppEntity<ListEntity>);
static_assert(AppIntent<ConfigIntent> && AppIntent<ToggleIntent>);
// ListQuery's methods take a page dependency as an extra argument. It therefore meets the concept
// only when that argument type is named, and fails the plain EntityQuery on the next line.
static_assert(EntityStringQuery<ListQuery, const ListQuery::PageDependency&>);
static_assert(!EntityQuery<ListQuery>);

// Searches in order and returns a reference into the caller's vector, so that vector must outlive
// the result. An unknown name records a test failure and yields the first entry, which lets the
// test run on; the vector must not be empty.
const ParameterDescription& find(const std::vector<ParameterDescription>& all,
                                 std::string_view name) {
  for (const auto& d : all) {
    if (d.name == name) return d;
  }
  ADD_FAILURE() << "no parameter " << name;
  return all.front();
}

TEST(ParameterDescriptions, FollowTheDeclarationsAndTheDefaultsOfANewIntent) {
  const auto all = parameterDescriptions<ConfigIntent>();
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[0].name, "style");
  EXPECT_EQ(all[7].name, "day");

  const auto& style = find(all, "style");
  EXPECT_EQ(style.title, "Widget appearance");
  EXPECT_EQ(style.kind, ParameterKind::appEnum);
  EXPECT_FALSE(style.isOptional);
  // Defaults are reported as raw value text, taken from the member initializers of a new
  // ConfigIntent: Style::standard becomes "standard", and Span::eight below becomes "8".
  EXPECT_EQ(style.defaultValue, "standard");
  EXPECT_EQ(style.offeredValues,
            (std::vector<OfferedValue>{{"standard", {"Standard", std::nullopt}},
                                       {"transparent", {"Transparent", "Needs a compositor"}}}));

  const auto& span = find(all, "span");
  EXPECT_EQ(span.defaultValue, "8");
  ASSERT_EQ(span.offeredValues.size(), 2u);
  // Offered values follow the raw value table, where four comes first, and not the display table
  // of Span, which starts with eight.
  EXPECT_EQ(span.offeredValues[0].value, "4");

  const auto& small = find(all, "smallPage");
  EXPECT_EQ(small.kind, ParameterKind::entity);
  EXPECT_TRUE(small.isOptional);
  EXPECT_EQ(small.defaultValue, std::nullopt);
  // The 4 is the limit given to queriedBy for smallPage. The list parameter passes no limit, so
  // its query carries nullopt on the line after next.
  EXPECT_EQ(small.query, (ParameterQuery{"PageQuery", 4}));
  EXPECT_TRUE(small.offeredValues.empty());
  EXPECT_EQ(find(all, "list").query, (ParameterQuery{"ListQuery", std::nullopt}));

  const auto& records = find(all, "records");
  // An optional vector is both optional and a collection; the two flags are independent, and its
  // default is no value rather than an empty list.
  EXPECT_TRUE(records.isOptional);
  EXPECT_TRUE(records.isCollection);
  EXPECT_EQ(records.collectionSize, (CollectionSize{0, 4}));
  EXPECT_EQ(records.defaultValue, std::nullopt);

  EXPECT_EQ(find(all, "showSteps").kind, ParameterKind::boolean);
  EXPECT_EQ(find(all, "showSteps").defaultValue, "true");
  EXPECT_EQ(find(all, "day").dateKind, DateKind::dateAndTime);
  EXPECT_EQ(find(all, "page").collectionSize, std::nullopt);
}

TEST(ParameterTexts, TellNoValueFromAnEmptyList) {
  struct Row {
    const char* name;
    std::optional<std::vector<PageEntity>> records;
    std::optional<std::string> text;
  };
  const Row rows[] = {
      {"no value", std::nullopt, std::nullopt},
      {"empty list", std::vector<PageEntity>{}, "[]"},
      {"two", std::vector<PageEntity>{{kPageA, "A", {}}, {kPageB, "B", {}}},
       "[6F9619FF-8B86-D011-B42D-00CF4FC964FF, 00000000-0000-0000-0000-0000000000B0]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConfigIntent intent;
    intent.records = row.records;
    const auto texts = parameterTexts(intent);
    // Index 6 is the place of records among the declared parameters. An unset list has no text at
    // all, while an empty one has the text "[]".
    EXPECT_EQ(texts[6], (ParameterText{"records", row.text}));
  }
  ConfigIntent intent;
  // One half has an exact binary form, so the fraction must appear in the text without rounding
  // digits.
  intent.day = Date(762480000.5);
  intent.list = ListEntity{.id = "A|all", .pageID = kPageA};
  const auto texts = parameterTexts(intent);
  EXPECT_EQ(texts[7].value, "762480000.5");
  // An entity is written as its identifier alone. The bar inside the id is kept as it is, and the
  // page id is not part of the text.
  EXPECT_EQ(texts[3].value, "A|all");
}

TEST(AnyIntent, ShowsTypeTitleAndParameters) {
  const AnyIntent unset = ToggleIntent{};
  EXPECT_EQ(unset.typeName(), "ToggleIntent");
  EXPECT_EQ(unset.title(), "Complete to-do");
  EXPECT_FALSE(unset.metadata().isDiscoverable);
  EXPECT_FALSE(unset.metadata().openAppWhenRun);
  // In the one-line description an unset optional reads "none", whereas parameters() keeps it as a
  // missing value.
  EXPECT_EQ(unset.description(), "ToggleIntent(taskID: none, isDone: none)");

  const AnyIntent set = ToggleIntent{.taskID = kPageA.uuidString(), .isDone = true};
  EXPECT_EQ(set.parameters(),
            (std::vector<ParameterText>{{"taskID", kPageA.uuidString()}, {"isDone", "true"}}));
  EXPECT_EQ(set.parameterDescriptions()[1].title, "Completed");
  EXPECT_TRUE(AnyIntent(ConfigIntent{}).metadata().isDiscoverable);
}

TEST(AnyIntent, PerformsWithTheServicesOfTheContext) {
  std::vector<std::string> written;
  // The services hold a pointer to the vector above, so writes made by an intent can be inspected
  // here after perform returns.
  const Services services{.written = &written};
  IntentContext context;
  context.provide(services);

  const AnyIntent tap = ToggleIntent{.taskID = kPageA.uuidString(), .isDone = true};
  EXPECT_TRUE(tap.perform(context));
  EXPECT_EQ(written, (std::vector<std::string>{kPageA.uuidString() + "=done"}));

  // The error of the failing write leaves unchanged.
  const Services failing{.written = &written, .failWrites = true};
  // The same intent runs again with another context, which shows that the outcome depends on the
  // services provided and not on state kept in the intent.
  IntentContext failingContext;
  failingContext.provide(failing);
  const auto result = tap.perform(failingContext);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), FileError::noSuchFile());

  // A configuration intent has nothing to do and needs nothing.
  EXPECT_TRUE(AnyIntent(ConfigIntent{}).perform(IntentContext()));
  // Still one entry: the failing run returned its error before appending, and the configuration
  // intent wrote nothing.
  EXPECT_EQ(written.size(), 1u);
}

TEST(AnyIntentDeathTest, StopsWhenTheContextLacksAService) {
  const AnyIntent tap = ToggleIntent{.taskID = kPageA.uuidString(), .isDone = true};
  // The statement runs in a child process, so its end does not stop the test run. The pattern is
  // matched against what the child prints to standard error.
  EXPECT_DEATH((void)tap.perform(IntentContext()), "ToggleIntent needs a service");
}

TEST(AnyIntent, ComparesByTypeAndValueAndGivesTheIntentBack) {
  const AnyIntent a = ToggleIntent{.taskID = "x", .isDone = true};
  EXPECT_EQ(a, AnyIntent(ToggleIntent{.taskID = "x", .isDone = true}));
  EXPECT_NE(a, AnyIntent(ToggleIntent{.taskID = "x", .isDone = false}));
  EXPECT_NE(a, AnyIntent(ConfigIntent{}));
  // The pointer is null when the wrapped type differs, so this check must stop the test before the
  // next line dereferences it.
  ASSERT_NE(a.as<ToggleIntent>(), nullptr);
  EXPECT_EQ(a.as<ToggleIntent>()->taskID, "x");
  EXPECT_EQ(a.as<ConfigIntent>(), nullptr);
}

TEST(ParameterSummary, ChosenByAParameterOrByTheFamily) {
  using Summary = ParameterSummary<ConfigIntent>;
  // The first summary applies while style is transparent and the second otherwise, so span is
  // listed only for the transparent style.
  const auto appearance = Summary::when(&ConfigIntent::style, Style::transparent,
                                        Summary::of(&ConfigIntent::style, &ConfigIntent::span),
                                        Summary::of(&ConfigIntent::style));
  // Small widgets name smallPage; other families, and a missing family, take the default with page
  // and list. The appearance part is appended to both. For a large, transparent widget the default
  // gives page and list, then the condition adds style and span.
  const auto summary = Summary::switchOnFamily(
      {{WidgetFamily::systemSmall, Summary::of(&ConfigIntent::smallPage).appending(appearance)}},
      Summary::of(&ConfigIntent::page, &ConfigIntent::list).appending(appearance));

  using Names = std::vector<std::string>;
  struct Row {
    const char* name;
    Style style;
    std::optional<WidgetFamily> family;
    Names names;
  };
  const Row rows[] = {
      {"small, standard", Style::standard, WidgetFamily::systemSmall, {"smallPage", "style"}},
      {"small, transparent",
       Style::transparent,
       WidgetFamily::systemSmall,
       {"smallPage", "style", "span"}},
      {"medium, standard", Style::standard, WidgetFamily::systemMedium, {"page", "list", "style"}},
      {"large falls to the default",
       Style::transparent,
       WidgetFamily::systemLarge,
       {"page", "list", "style", "span"}},
      {"no family", Style::standard, std::nullopt, {"page", "list", "style"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ConfigIntent intent;
    intent.style = row.style;
    EXPECT_EQ(summary.parameterNames(intent, row.family), row.names);
  }
}

TEST(AppEnum, DisplayTextsInCaseOrder) {
  EXPECT_EQ(enumTypeDisplay<Style>(), "Widget appearance");
  EXPECT_EQ(enumCaseDisplay(Style::transparent),
            (DisplayRepresentation{"Transparent", "Needs a compositor"}));
  // The result follows the raw value table, so four leads although the display table lists eight
  // first.
  const auto all = enumCaseDisplays<Span>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].first, Span::four);
  EXPECT_EQ(all[0].second.title, "4 hours");
  EXPECT_EQ(all[1].first, Span::eight);
  EXPECT_EQ(all[1].second.title, "8 hours");
  // Completeness is judged by case and not by row count: Span passes in spite of its swapped rows,
  // while Shade has two rows but shows light twice and dark never.
  static_assert(detail::displaysEachCaseOnce<Span>());
  static_assert(!detail::displaysEachCaseOnce<Shade>());
}

TEST(AppEntity, IdentifierTextsAndDisplay) {
  const PageEntity page{kPageA, "Work", 8};
  EXPECT_EQ(entityIdentifierText(page), "6F9619FF-8B86-D011-B42D-00CF4FC964FF");
  EXPECT_EQ(page.displayRepresentation(), (DisplayRepresentation{"Work", "Only 8 shown"}));
  EXPECT_EQ(entityIdentifierText(ListEntity{.id = "a|b", .pageID = kPageA}), "a|b");
}

TEST(EntityQuery, DependencyComesFromTheConfiguringIntentOfItsKind) {
  // Two lists belong to page A and one to page B, placed between them, so the filtered result also
  // shows that order is kept.
  const ListQuery query{.all = {{"a1", kPageA}, {"b1", kPageB}, {"a2", kPageA}}};
  using Dependency = ListQuery::PageDependency;
  ConfigIntent configuring;
  configuring.page = PageEntity{kPageA, "A", {}};
  const AnyIntent configuringAny = configuring;
  const AnyIntent otherKind = ToggleIntent{};
  const ConfigIntent unconfigured;

  struct Row {
    const char* name;
    Dependency dependency;
    std::vector<std::string> ids;
  };
  // Only the first row filters. In the last one, as() returns null because the wrapped intent is a
  // ToggleIntent; the dependency then has no value and the query offers all lists, just as when
  // the page is unset.
  const Row rows[] = {
      {"page chosen",
       Dependency::on(&ConfigIntent::page, configuringAny.as<ConfigIntent>()),
       {"a1", "a2"}},
      {"page not chosen", Dependency::on(&ConfigIntent::page, &unconfigured), {"a1", "b1", "a2"}},
      {"another kind of intent",
       Dependency::on(&ConfigIntent::page, otherKind.as<ConfigIntent>()),
       {"a1", "b1", "a2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> ids;
    for (const auto& list : query.suggestedEntities(row.dependency)) ids.push_back(list.id);
    EXPECT_EQ(ids, row.ids);
    EXPECT_EQ(results(query, row.dependency).size(), row.ids.size());
    EXPECT_EQ(defaultResult(query, row.dependency), std::nullopt);
  }
  // The unknown id "zz" is left out without an error, so one entity comes back for two ids.
  EXPECT_EQ(query.entitiesFor({"b1", "zz"}, Dependency()).size(), 1u);
  EXPECT_EQ(query.entitiesMatching("a", Dependency()).size(), 2u);
}

}  // namespace
}  // namespace apptest
