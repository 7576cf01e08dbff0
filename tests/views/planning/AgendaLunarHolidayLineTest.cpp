#include "views/planning/AgendaLunarHolidayLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlanningTestSupport.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UtcDate.h"
#include "views/planning/AgendaWidgetView.h"
#include "widgets/RenderContextKeys.h"

namespace orvel {
namespace {

using namespace platform::ui;
using Segment = AgendaLunarHolidayLine::Segment;
using Decoration = OrvelWidgetSnapshot::CalendarDayDecoration;

const platform::foundation::Calendar kUtc("UTC", "en_US");
const platform::foundation::Date kDay = testing::utcDate("2026-03-05T10:00:00Z");

OrvelWidgetSnapshot snapshotWith(const Decoration& decoration) {
  OrvelWidgetSnapshot snapshot;
  snapshot.calendarDays = std::map<std::string, Decoration>{{"2026-03-05", decoration}};
  return snapshot;
}

const Decoration kFestivalsAndTerm{.dayKey = "2026-03-05",
                                   .lunarMonthDay = "正月十七",
                                   .festivals = {"元宵节", "情人节"},
                                   .solarTerm = "惊蛰"};
const Decoration kLunarHoliday{.dayKey = "2026-03-05", .lunarMonthDay = "正月十七", .statutoryStatus = "holiday"};
const Decoration kShiftedWorkday{.dayKey = "2026-03-05", .statutoryStatus = "workday"};

TEST(AgendaLunarHolidayLineTest, SegmentsFollowTheSwitchesAndTheDaysMarks) {
  struct Row {
    const char* name;
    Decoration decoration;
    LunarHolidaySwitches switches;
    std::vector<Segment> expected;
  } rows[] = {
      {"festivals then the solar term; the lunar date gives way",
       kFestivalsAndTerm,
       {.showsLunar = true, .showsHolidays = false},
       {{"元宵节", true, true}, {"情人节", true, true}, {"惊蛰", false, true}}},
      {"a lunar date then the short holiday mark", kLunarHoliday, {true, true},
       {{"正月十七", false, false}, {"休", true, true}}},
      {"without the lunar part the holiday mark is long", kLunarHoliday, {false, true}, {{"放假", true, true}}},
      {"another status is a shifted working day, long without a lunar segment", kShiftedWorkday, {true, true},
       {{"调休上班", false, true}}},
      {"holidays off: no mark", kLunarHoliday, {true, false}, {{"正月十七", false, false}}},
      {"both off: nothing", kFestivalsAndTerm, {false, false}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(lunarHolidaySegments(kDay, snapshotWith(row.decoration), kUtc, row.switches), row.expected);
  }
  const LunarHolidaySwitches on{true, true};
  EXPECT_TRUE(lunarHolidaySegments(kDay, OrvelWidgetSnapshot{}, kUtc, on).empty());
  EXPECT_TRUE(lunarHolidaySegments(testing::utcDate("2026-03-06T10:00:00Z"), snapshotWith(kLunarHoliday), kUtc, on)
                  .empty());
}

TEST(AgendaLunarHolidayLineTest, SeparatorsAreCoralOnlyBetweenTwoCoralSegments) {
  const WidgetPalette palette{};
  const Color coral = palette.coralColor();
  const Color muted = palette.paletteColor(palette.theme.mutedInk);
  const std::vector<LunarHolidayRun> expected{
      {"元宵节", coral, FontWeight::Medium}, {" \u00B7 ", coral, FontWeight::Regular},
      {"情人节", coral, FontWeight::Medium}, {" \u00B7 ", muted, FontWeight::Regular},
      {"惊蛰", muted, FontWeight::Medium}};
  EXPECT_EQ(lunarHolidayRuns(lunarHolidaySegments(kDay, snapshotWith(kFestivalsAndTerm), kUtc, {true, false}), palette),
            expected);
}

TEST(AgendaLunarHolidayLineTest, TheSharedDefaultsOverrideTheSnapshotsSwitches) {
  const orvel::testing::TemporaryFolder folder;
  const platform::foundation::SharedDefaults defaults(folder.path());
  ASSERT_TRUE(defaults.setBoolean("orvel.ledgerCalendar.showLunar.v1", false));
  OrvelWidgetSnapshot snapshot = snapshotWith(kLunarHoliday);
  snapshot.showsLunarCalendar = true;
  snapshot.showsStatutoryHolidays = true;
  const AgendaLunarHolidayLine line{.date = kDay,
                                    .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  const FixedMetricsMeasurer measurer;
  struct Row {
    const char* name;
    EnvironmentValues env;
    std::string texts;
  } rows[] = {{"without defaults the snapshot holds", env, "正月十七|\u00A0\u00B7\u00A0|休"},
              {"the stored switch turns the lunar part off", env.setting<SharedDefaultsKey>(defaults), "放假"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(testing::textsOf(layout(line.body(row.env), {170, 20}, row.env, measurer)), row.texts);
  }
}

TEST(AgendaLunarHolidayLineTest, ADayWithoutMarksTakesNoSpace) {
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  const AgendaLunarHolidayLine missing{.date = kDay};
  EXPECT_TRUE(missing.body(env).isEmpty());

  // In the small widget the counts line moves up by exactly the line and its spacing.
  const FixedMetricsMeasurer measurer;
  const auto countsTop = [&](const OrvelWidgetSnapshot& snapshot) {
    const OrvelWidgetEntry entry{.date = kDay, .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
    const LayoutNode root = layout(agendaWidgetView(entry), {170, 170}, env, measurer);
    const LayoutNode* counts = testing::findText(root, "Overdue 0");
    const LayoutNode* lunar = testing::findText(root, "正月十七");
    return std::pair{counts ? counts->frame.minY() : -1, lunar ? lunar->frame.size.height : 0.0};
  };
  OrvelWidgetSnapshot plain = snapshotWith(kLunarHoliday);
  plain.showsLunarCalendar = true;
  const auto [withLine, lineHeight] = countsTop(plain);
  const auto [withoutLine, none] = countsTop(OrvelWidgetSnapshot{});
  ASSERT_GT(lineHeight, 0);
  EXPECT_EQ(none, 0);
  EXPECT_DOUBLE_EQ(withLine - withoutLine, lineHeight + 3);
}

}  // namespace
}  // namespace orvel
