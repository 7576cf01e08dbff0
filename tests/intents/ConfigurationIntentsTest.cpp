#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "intents/PlanningIntents.h"
#include "model/ZeroUUID.h"
#include "platform/appintents/AnyIntent.h"
#include "platform/appintents/AppIntent.h"

namespace orvel {
namespace {

using platform::appintents::ParameterDescription;
using platform::appintents::parameterDescriptions;
using Names = std::vector<std::string>;

static_assert(WidgetBackgroundConfiguration<ChecklistWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<AgendaWidgetIntent>);
static_assert(WidgetBackgroundConfiguration<TimelineWidgetIntent>);

template <class I>
Names declaredNames() {
  Names out;
  for (const ParameterDescription& p : parameterDescriptions<I>()) out.push_back(p.name);
  return out;
}

template <class I>
Names summaryFor(WidgetBackgroundStyle style) {
  I intent;
  intent.backgroundStyle = style;
  return intent.parameterSummary();
}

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
  const std::vector<Names> own = {
      {"page", "checklist", "timeRange", "showCompleted", "showSteps"},
      {"page", "showCompleted"},
      {"page", "span", "largeContent"},
  };
  const Names appearance = {"backgroundStyle", "backgroundTransparency", "textColor"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    Names declared = appearance;
    declared.insert(declared.end(), own[i].begin(), own[i].end());
    EXPECT_EQ(row.declared, declared);
    Names standard = own[i];
    standard.push_back("backgroundStyle");
    EXPECT_EQ(row.standard, standard);
    Names transparent = own[i];
    transparent.insert(transparent.end(), appearance.begin(), appearance.end());
    EXPECT_EQ(row.transparent, transparent);
  }
  // The family plays no part in the planning summaries.
  EXPECT_EQ(ChecklistWidgetIntent{}.parameterSummary(platform::widgetkit::WidgetFamily::systemSmall),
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
  ASSERT_EQ(described.size(), 8u);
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
    EXPECT_EQ(described[i].query ? std::optional(described[i].query->name) : std::nullopt,
              rows[i].query);
  }
  EXPECT_EQ(platform::appintents::intentTitle<AgendaWidgetIntent>(), "Ledger agenda");
  EXPECT_EQ(platform::appintents::intentTitle<TimelineWidgetIntent>(), "Ledger timeline");
}

TEST(PlanningIntents, RunningAConfigurationIntentDoesNothing) {
  TimelineWidgetIntent timeline;
  timeline.page = WidgetPageEntity{.id = zeroUUID(), .title = "All"};
  const platform::appintents::AnyIntent any(timeline);
  EXPECT_TRUE(any.perform(platform::appintents::IntentContext{}));
  EXPECT_EQ(any.description(),
            "TimelineWidgetIntent(backgroundStyle: standard, backgroundTransparency: 100, "
            "textColor: white, page: 00000000-0000-0000-0000-000000000000, span: 8, "
            "largeContent: calendar)");
}

}  // namespace
}  // namespace orvel
