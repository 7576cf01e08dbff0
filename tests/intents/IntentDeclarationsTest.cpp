/*
 * Checks the intents behind the widgets' buttons for to-dos, small steps, one-tap logs, timers and
 * the week log. Each one is wrapped in AnyIntent, so a single loop can ask different types for
 * their title, metadata, parameters and description. The first test looks at intents built without
 * arguments, which shows what is declared and that no values are filled in. The second builds them
 * from values and compares the full description, which fixes the parameter order and the letter
 * case of identifiers.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "intents/QuickLogIntents.h"
#include "intents/ToggleWidgetStepIntent.h"
#include "intents/ToggleWidgetTaskIntent.h"
#include "platform/appintents/AnyIntent.h"

namespace orvel {
namespace {

using platform::appintents::AnyIntent;
using platform::appintents::AppIntent;
using platform::appintents::ParameterDescription;
using platform::appintents::ParameterKind;
using platform::foundation::Uuid;

// A type that no longer meets the AppIntent concept fails while compiling, before the tables below
// are built.
static_assert(AppIntent<ToggleWidgetTaskIntent> && AppIntent<ToggleWidgetStepIntent> &&
              AppIntent<RecordQuickTemplateIntent> && AppIntent<QuickTimerIntent> &&
              AppIntent<WeekQuickRecordIntent>);

// The identifiers are written in lower case on purpose: the descriptions expected below are in
// upper case wherever a parsed Uuid was turned into text, so the conversion is visible.
const Uuid kTask = *Uuid::parse("6f9619ff-8b86-d011-b42d-00cf4fc964ff");
const Uuid kStep = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const Uuid kPage = *Uuid::parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
constexpr const char* kLowerTemplate = "a1b2c3d4-0000-4000-8000-00000000abcd";
// Parsed from the same text as kLowerTemplate, so a row using one or the other differs only in
// whether the intent was given text or a Uuid.
const Uuid kTemplate = *Uuid::parse(kLowerTemplate);

// One declared parameter: name, title, and whether it may stay without a value.
struct Declared {
  std::string name;
  std::string title;
  ParameterKind kind;
  bool isOptional;
};

// Parameters are compared by position, so moving one in a declaration fails the test as surely as
// renaming it. In these tables workspacePageID is the optional one; the identifiers and switches
// are required.
TEST(ActionIntents, Declarations) {
  struct Row {
    const char* name;
    AnyIntent blank;
    std::string title;
    std::vector<Declared> parameters;
  };
  const Row rows[] = {
      {"to-do toggle",
       ToggleWidgetTaskIntent{},
       "Complete to-do",
       {{"taskID", "To-do", ParameterKind::text, false},
        {"isDone", "Completed", ParameterKind::boolean, false}}},
      {"step toggle",
       ToggleWidgetStepIntent{},
       "Complete small step",
       {{"taskID", "To-do", ParameterKind::text, false},
        {"stepID", "Small step", ParameterKind::text, false},
        {"isDone", "Completed", ParameterKind::boolean, false}}},
      {"one-tap log",
       RecordQuickTemplateIntent{},
       "Log once",
       {{"templateID", "Log type", ParameterKind::text, false},
        {"workspacePageID", "Page", ParameterKind::text, true}}},
      {"timer",
       QuickTimerIntent{},
       "Start or stop timer",
       {{"templateID", "Log type", ParameterKind::text, false},
        {"starts", "Start", ParameterKind::boolean, false},
        {"workspacePageID", "Page", ParameterKind::text, true}}},
      {"week log",
       WeekQuickRecordIntent{},
       "Quick log",
       {{"templateID", "Log type", ParameterKind::text, false},
        {"workspacePageID", "Page", ParameterKind::text, true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.blank.title(), row.title);
    // Both flags are expected to be false for each intent in the table: running one does not ask
    // for the app to open, and none is marked discoverable.
    EXPECT_FALSE(row.blank.metadata().openAppWhenRun);
    EXPECT_FALSE(row.blank.metadata().isDiscoverable);
    const std::vector<ParameterDescription> described = row.blank.parameterDescriptions();
    // Stops before the loop indexes the expected parameters by the described count, which would
    // run past the shorter table.
    ASSERT_EQ(described.size(), row.parameters.size());
    for (std::size_t i = 0; i < described.size(); ++i) {
      SCOPED_TRACE(row.parameters[i].name);
      EXPECT_EQ(described[i].name, row.parameters[i].name);
      EXPECT_EQ(described[i].title, row.parameters[i].title);
      EXPECT_EQ(described[i].kind, row.parameters[i].kind);
      EXPECT_EQ(described[i].isOptional, row.parameters[i].isOptional);
      // Declared with a title only: no default, no choices.
      EXPECT_EQ(described[i].defaultValue, std::nullopt);
      EXPECT_TRUE(described[i].offeredValues.empty());
      EXPECT_EQ(described[i].query, std::nullopt);
    }
    // The parameterless intent holds no values.
    for (const auto& parameter : row.blank.parameters()) {
      // This holds for required parameters as well: a blank isDone has no value at all, which is
      // different from false.
      EXPECT_EQ(parameter.value, std::nullopt) << parameter.name;
    }
  }
}

// An intent given a Uuid writes it in upper case, while the one-tap log takes its template as text
// and keeps it unchanged. In its first row the template stays a1b2c3d4 and the page, passed as a
// Uuid, becomes 7C9E6679. A page left out is still listed, as none.
TEST(ActionIntents, ValueInitializers) {
  struct Row {
    const char* name;
    AnyIntent intent;
    std::string description;
  };
  const Row rows[] = {
      {"to-do: upper-case text", ToggleWidgetTaskIntent(kTask, false),
       "ToggleWidgetTaskIntent(taskID: 6F9619FF-8B86-D011-B42D-00CF4FC964FF, isDone: false)"},
      {"step: both identifiers upper case", ToggleWidgetStepIntent(kTask, kStep, true),
       "ToggleWidgetStepIntent(taskID: 6F9619FF-8B86-D011-B42D-00CF4FC964FF, "
       "stepID: 0F8FAD5B-D9CB-469F-A165-70867728950E, isDone: true)"},
      {"one-tap log keeps its template text", RecordQuickTemplateIntent(kLowerTemplate, kPage),
       "RecordQuickTemplateIntent(templateID: a1b2c3d4-0000-4000-8000-00000000abcd, "
       "workspacePageID: 7C9E6679-7425-40DE-944B-E07FC1F90AE7)"},
      {"one-tap log without a page", RecordQuickTemplateIntent(kLowerTemplate, std::nullopt),
       "RecordQuickTemplateIntent(templateID: a1b2c3d4-0000-4000-8000-00000000abcd, "
       "workspacePageID: none)"},
      {"timer: upper-case template", QuickTimerIntent(kTemplate, true, std::nullopt),
       "QuickTimerIntent(templateID: A1B2C3D4-0000-4000-8000-00000000ABCD, starts: true, "
       "workspacePageID: none)"},
      {"week log", WeekQuickRecordIntent(kTemplate, kPage),
       "WeekQuickRecordIntent(templateID: A1B2C3D4-0000-4000-8000-00000000ABCD, "
       "workspacePageID: 7C9E6679-7425-40DE-944B-E07FC1F90AE7)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.intent.description(), row.description);
  }
}

}  // namespace
}  // namespace orvel
