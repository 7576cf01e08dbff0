/*
 * Checks the raw values, case order and display texts of the widget option enums through the
 * shared enum helpers. Parsing goes from a raw value to a case and gives no value unless the match
 * is exact; rawValue goes the other way. The last test walks the transparency cases by index and
 * compares titles and subtitles with the texts a user reads.
 */
#include <gtest/gtest.h>

#include "model/WidgetOptions.h"

namespace orvel {
namespace {

using platform::appintents::DisplayRepresentation;
using platform::appintents::enumCaseDisplay;
using platform::appintents::enumTypeDisplay;
using platform::foundation::allCases;
using platform::foundation::enumFromRawValue;
using platform::foundation::rawValue;

TEST(WidgetOptions, TextRawValuesParseExactly) {
  struct Row {
    const char* raw;
    std::optional<WidgetBackgroundStyle> style;
  };
  // Letter case and a leading space count: a near miss gives nullopt and does not fall back to a
  // default style.
  const Row rows[] = {{"transparent", WidgetBackgroundStyle::transparent},
                      {"standard", WidgetBackgroundStyle::standard},
                      {"Transparent", std::nullopt},
                      {" transparent", std::nullopt},
                      {"", std::nullopt}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.raw);
    EXPECT_EQ(enumFromRawValue<WidgetBackgroundStyle>(std::string_view(row.raw)), row.style);
  }
  EXPECT_EQ(enumFromRawValue<WidgetHeatCellShape>(std::string_view("roundedSquare")),
            WidgetHeatCellShape::roundedSquare);
  EXPECT_EQ(enumFromRawValue<WidgetHeatCellShape>(std::string_view("Rounded square")),
            std::nullopt);
}

TEST(WidgetOptions, IntegerRawValuesParseExactly) {
  EXPECT_EQ(enumFromRawValue<WidgetBackgroundTransparency>(std::int64_t{100}),
            WidgetBackgroundTransparency::full);
  EXPECT_EQ(enumFromRawValue<WidgetBackgroundTransparency>(std::int64_t{0}),
            WidgetBackgroundTransparency::zero);
  // Numbers between two steps are refused and not rounded, so 55 becomes neither 50 nor 60; 110
  // and -10 lie past the two ends.
  for (std::int64_t bad : {5, 15, 55, 110, -10}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(enumFromRawValue<WidgetBackgroundTransparency>(bad), std::nullopt);
  }
  EXPECT_EQ(rawValue(WidgetBackgroundTransparency::fifty), 50);
  EXPECT_EQ(enumFromRawValue<WidgetTimelineSpan>(std::int64_t{12}), WidgetTimelineSpan::twelve);
  for (std::int64_t bad : {0, 3, 5, 7, 9, 10, 11, 13}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(enumFromRawValue<WidgetTimelineSpan>(bad), std::nullopt);
  }
  EXPECT_EQ(rawValue(WidgetTimelineSpan::eight), 8);
}

TEST(WidgetOptions, CasesAndDisplayTextsInEditorOrder) {
  const auto transparencies = allCases<WidgetBackgroundTransparency>();
  ASSERT_EQ(transparencies.size(), 11u);
  // The cases rise in steps of ten from zero: index 3 must have the raw value 30 and the title
  // "30%".
  for (std::size_t i = 0; i < transparencies.size(); ++i) {
    EXPECT_EQ(rawValue(transparencies[i]), static_cast<std::int64_t>(i * 10));
    EXPECT_EQ(enumCaseDisplay(transparencies[i]).title, std::to_string(i * 10) + "%");
  }
  EXPECT_EQ(enumTypeDisplay<WidgetBackgroundStyle>(), "Widget appearance");
  // The parentheses around the expected value keep the comma inside its braces from splitting the
  // macro's arguments.
  EXPECT_EQ(enumCaseDisplay(WidgetBackgroundStyle::transparent),
            (DisplayRepresentation{"Transparent", "Transparent style requires iOS 26 or later."}));
  EXPECT_EQ(enumCaseDisplay(WidgetChecklistTimeRange::planned),
            (DisplayRepresentation{"Planned", "To-dos with a date set"}));
  EXPECT_EQ(enumCaseDisplay(WidgetChecklistTimeRange::all),
            (DisplayRepresentation{"All", std::nullopt}));
  EXPECT_EQ(enumTypeDisplay<WidgetTimelineLargeContent>(), "Large widget shows");
  const auto shapes = allCases<WidgetHeatCellShape>();
  EXPECT_EQ(shapes[2], WidgetHeatCellShape::roundedSquare);
}

}  // namespace
}  // namespace orvel
