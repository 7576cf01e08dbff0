/*
 * Renders the date label and the plus button into draw operations with fixed font metrics, then
 * asserts on the texts, colours and geometry that come out. The helpers chain layout and paint, so
 * the checks see what is drawn rather than how the views are nested. Both tests vary the
 * environment to cover the themed look and the contrast look that replaces it.
 */
#include <algorithm>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/DrawOp.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/UtcDate.h"
#include "widgets/WidgetDateLabel.h"
#include "widgets/WidgetEnvironmentKeys.h"
#include "widgets/WidgetPlus.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::WidgetRenderingMode;

// The calendar is pinned to UTC and en_US on top of the caller's environment; with another zone or
// language the weekday name and the day number could differ.
DrawList drawn(const View& view, const EnvironmentValues& env, Size size) {
  const FixedMetricsMeasurer measurer;
  return paint(layout(view, size,
                      env.setting<CalendarKey>(platform::foundation::Calendar("UTC", "en_US")),
                      measurer));
}

// Keeps the drawing order, which lets a test address the lines by index.
std::vector<TextLineOp> texts(const DrawList& list) {
  std::vector<TextLineOp> lines;
  for (const DrawOp& op : list.content) {
    if (const auto* line = std::get_if<TextLineOp>(&op.op)) lines.push_back(*line);
  }
  return lines;
}

const WidgetAppearance kTransparent{.isTransparent = true};

// A widget view that sets no theme still gets `defaultTheme`; without the theme's colours (a
// transparent background or a tinting mode) both texts take the contrast colour.
TEST(WidgetDateLabelTest, WeekdayInTheAccentAboveTheDayInInk) {
  // The last two rows reach the same colours by different routes: one through a transparent
  // appearance in the default mode, one through the accented mode with a standard background.
  struct Row {
    const char* name;
    EnvironmentValues env;
    Color weekday;
    Color day;
  } rows[] = {
      {"no theme in the environment: the default theme", EnvironmentValues(), Color::rgb(0x3A85F6),
       Color::rgb(0x2E3033)},
      {"transparent background", EnvironmentValues().setting<WidgetAppearanceKey>(kTransparent),
       Color::white().opacity(0.92), Color::white()},
      {"accented mode",
       EnvironmentValues().setting<WidgetRenderingModeKey>(WidgetRenderingMode::accented),
       Color::white().opacity(0.92), Color::white()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto lines =
        texts(drawn(WidgetDateLabel{.date = test_support::utcDate("2026-03-05T10:00:00Z")}.body(),
                    row.env, {120, 60}));
    // Stops before the indexing below if the count is wrong.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Thursday");
    EXPECT_EQ(lines[0].color, row.weekday);
    EXPECT_EQ(lines[1].text, "5");
    EXPECT_EQ(lines[1].color, row.day);
    // y grows downwards, so the smaller origin is the upper line.
    EXPECT_LT(lines[0].origin.y, lines[1].origin.y);
  }
}

TEST(WidgetPlusTest, AnAccentDiscThemedElseARingedDiscCentredInTheTapArea) {
  const WidgetPlus plus{.destination = "orvel://new-task", .size = 28, .hitSize = 44};
  struct Row {
    const char* name;
    EnvironmentValues env;
    Color disc;
    bool ringed;
  } rows[] = {{"themed", EnvironmentValues(), Color::rgb(0x3A85F6), false},
              {"transparent", EnvironmentValues().setting<WidgetAppearanceKey>(kTransparent),
               Color::white().opacity(0.18), true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DrawList list = drawn(plus.body(), row.env, {44, 44});
    ASSERT_FALSE(list.content.empty());
    // The disc has to be the first operation, so that whatever follows is painted over it.
    const auto* disc = std::get_if<FillShapeOp>(&list.content.front().op);
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->style.representativeColor(), row.disc);
    // Centred in the 44-point area: (44 - 28) / 2 = 8 on each axis.
    EXPECT_EQ(disc->rect, (Rect{{8, 8}, {28, 28}}));
    EXPECT_TRUE(list.content.front().accentable);
    const bool ringed = std::any_of(list.content.begin(), list.content.end(), [](const DrawOp& op) {
      return std::holds_alternative<StrokeShapeOp>(op.op);
    });
    EXPECT_EQ(ringed, row.ringed);
  }
  const FixedMetricsMeasurer measurer;
  // The tap target covers the full hit size, not the 28-point disc, so taps in the 8-point margin
  // still open the destination.
  const auto targets = tapTargets(layout(plus.body(), {44, 44}, EnvironmentValues(), measurer));
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].url, "orvel://new-task");
  EXPECT_EQ(targets[0].frame, (Rect{{0, 0}, {44, 44}}));
}

}  // namespace
}  // namespace orvel
