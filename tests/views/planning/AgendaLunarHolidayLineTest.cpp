/*
 * Checks the agenda's line of lunar date, festivals, solar term and holiday mark at each stage it
 * passes through. A day's decoration and two switches give segments, segments and a palette give
 * coloured text runs, and the view lays the runs out on one line. Other tests cover where the
 * switches come from: shared defaults, snapshot or language. The cases share one fixed day and a
 * UTC calendar, and the layout tests use a measurer with fixed glyph widths, so positions and
 * sizes can be computed by hand.
 */
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UtcDate.h"
#include "views/planning/AgendaLunarHolidayLine.h"
#include "views/planning/AgendaWidgetView.h"
#include "widgets/WidgetEnvironmentKeys.h"

namespace orvel {
namespace {

using namespace platform::ui;
using Segment = AgendaLunarHolidayLine::Segment;
using Decoration = OrvelWidgetSnapshot::CalendarDayDecoration;

// A fixed zone keeps the day a moment falls on, and so the decoration found for it, independent of
// the machine.
const platform::foundation::Calendar kUtc("UTC", "en_US");
const platform::foundation::Date kDay = test_support::utcDate("2026-03-05T10:00:00Z");

// Files the decoration under the day of kDay and sets nothing else, so tests that depend on the
// snapshot's own switches set them afterwards.
OrvelWidgetSnapshot snapshotWith(const Decoration& decoration) {
  OrvelWidgetSnapshot snapshot;
  snapshot.calendarDays = std::map<std::string, Decoration>{{"2026-03-05", decoration}};
  return snapshot;
}

// Carries a lunar date beside the festivals so that a test can see it left out. It has no
// statutory status, so it yields no holiday mark even with both switches on.
const Decoration kFestivalsAndTerm{.dayKey = "2026-03-05",
                                   .lunarMonthDay = "正月十七",
                                   .festivals = {"元宵节", "情人节"},
                                   .solarTerm = "惊蛰"};
// Without festivals or a solar term the lunar date itself is shown.
const Decoration kLunarHoliday{
    .dayKey = "2026-03-05", .lunarMonthDay = "正月十七", .statutoryStatus = "holiday"};
// Has no lunar text at all, so the mark stands alone even when the lunar part is on.
const Decoration kShiftedWorkday{.dayKey = "2026-03-05", .statutoryStatus = "workday"};

TEST(AgendaLunarHolidayLineTest, SegmentsFollowTheSwitchesAndTheDaysMarks) {
  struct Row {
    const char* name;
    Decoration decoration;
    LunarHolidaySwitches switches;
    // The first flag of a segment goes with the coral colour and the second with medium weight, as
    // the runs expected in the next test show: a festival has both, a solar term only the weight,
    // a lunar date neither.
    std::vector<Segment> expected;
  } rows[] = {
      {"festivals then the solar term; the lunar date gives way",
       kFestivalsAndTerm,
       {.showsLunar = true, .showsHolidays = false},
       {{"元宵节", true, true}, {"情人节", true, true}, {"惊蛰", false, true}}},
      {"a lunar date then the short holiday mark",
       kLunarHoliday,
       {true, true},
       {{"正月十七", false, false}, {"休", true, true}}},
      {"without the lunar part the holiday mark is long",
       kLunarHoliday,
       {false, true},
       {{"放假", true, true}}},
      {"another status is a shifted working day, long without a lunar segment",
       kShiftedWorkday,
       {true, true},
       {{"调休上班", false, true}}},
      {"holidays off: no mark", kLunarHoliday, {true, false}, {{"正月十七", false, false}}},
      {"both off: nothing", kFestivalsAndTerm, {false, false}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(lunarHolidaySegments(kDay, snapshotWith(row.decoration), kUtc, row.switches),
              row.expected);
  }
  const LunarHolidaySwitches on{true, true};
  // Both switches are on here, so only missing data can explain an empty result: first a snapshot
  // without decorations, then a day that has no entry in them.
  EXPECT_TRUE(lunarHolidaySegments(kDay, OrvelWidgetSnapshot{}, kUtc, on).empty());
  EXPECT_TRUE(lunarHolidaySegments(test_support::utcDate("2026-03-06T10:00:00Z"),
                                   snapshotWith(kLunarHoliday), kUtc, on)
                  .empty());
}

TEST(AgendaLunarHolidayLineTest, SeparatorsAreCoralOnlyBetweenTwoCoralSegments) {
  const WidgetPalette palette{};
  const Color coral = palette.coralColor();
  const Color muted = palette.paletteColor(palette.theme.mutedInk);
  // No weight on a run means that it keeps the weight of the whole line.
  const std::optional<FontWeight> medium = FontWeight::Medium, lineWeight = std::nullopt;
  struct Row {
    const char* name;
    Decoration decoration;
    // Separators are runs of their own, so three segments make five runs and two make three.
    std::vector<TextRun> expected;
  } rows[] = {
      {"two festivals share a coral separator; the solar term follows a muted one",
       kFestivalsAndTerm,
       {{"元宵节", coral, medium},
        {" · ", coral, lineWeight},
        {"情人节", coral, medium},
        {" · ", muted, lineWeight},
        {"惊蛰", muted, medium}}},
      {"a plain lunar date keeps the line's weight; a muted neighbour mutes the separator",
       kLunarHoliday,
       {{"正月十七", muted, lineWeight}, {" · ", muted, lineWeight}, {"休", coral, medium}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(
        lunarHolidayRuns(
            lunarHolidaySegments(kDay, snapshotWith(row.decoration), kUtc, {true, true}), palette),
        row.expected);
  }
}

// The line is one text of runs at the given size: the separators keep their spaces, emphasized
// runs are medium, a narrow offer shrinks the line to 0.78 and only then cuts it, and it reads
// aloud as the segments joined by " · ".
TEST(AgendaLunarHolidayLineTest, DrawsOneLineOfRunsThatShrinksBeforeItCuts) {
  OrvelWidgetSnapshot snapshot = snapshotWith(kLunarHoliday);
  // Both switches come from the snapshot in this test, as the environment below carries a calendar
  // but no shared defaults.
  snapshot.showsLunarCalendar = true;
  snapshot.showsStatutoryHolidays = true;
  const WidgetPalette palette{};
  const AgendaLunarHolidayLine line{
      .date = kDay,
      .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot),
      .fontSize = 14,
      .palette = palette};
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  const FixedMetricsMeasurer measurer;  // 7 points a code point at 14 points
  // "正月十七", " · ", "休": 8 code points, 56 points wide at full size.
  struct Row {
    const char* name;
    // The width in points the line may take, set through a frame, so the space around it can stay
    // 200 by 40 in all rows.
    double offer;
    // At the smallest size a code point is 7 * 0.78 = 5.46 wide. Within 15 points two of them fit
    // (10.92) and three do not (16.38), which leaves one character and the ellipsis.
    std::vector<std::string> shown;
    // The size scales with the offer as long as the factor stays above 0.78: 50 / 56 is about
    // 0.89, which gives 12.5 points. At 0.78 the line still needs 43.68 points, so an offer of 15
    // has to cut it.
    double fontSize;
  } rows[] = {
      {"room for all", 100, {"正月十七", " · ", "休"}, 14},
      {"a little short: shrinks", 50, {"正月十七", " · ", "休"}, 14 * 50.0 / 56},
      {"shorter than the smallest size: cut at 0.78", 15, {"正…"}, 14 * 0.78},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const View body =
        line.body(env).frame(FlexibleFrame{.maxWidth = row.offer, .alignment = Alignment::leading});
    const LayoutNode root = layout(body, {200, 40}, env, measurer);
    const DrawList list = paint(root);
    // Must stop the test on a mismatch, because the loop indexes the drawn operations by the
    // expected runs.
    ASSERT_EQ(list.content.size(), row.shown.size());
    // The expected left edge of the next run: it starts at the first run and advances by each
    // measured width. At full size the runs begin 0, 28 and 49 points in; a separator that lost
    // its spaces would break this.
    double x = std::get<TextLineOp>(list.content[0].op).origin.x;
    for (std::size_t i = 0; i < row.shown.size(); ++i) {
      const auto& op = std::get<TextLineOp>(list.content[i].op);
      EXPECT_EQ(op.text, row.shown[i]);
      EXPECT_NEAR(op.font.size, row.fontSize, 0.05);
      EXPECT_NEAR(op.origin.x, x, 1e-6) << "runs follow one another, spaces included";
      EXPECT_EQ(op.origin.y, std::get<TextLineOp>(list.content[0].op).origin.y) << "one line";
      x += measurer.width(op.text, op.font);
    }
    const auto& first = std::get<TextLineOp>(list.content[0].op);
    EXPECT_EQ(first.color, palette.paletteColor(palette.theme.mutedInk));
    EXPECT_EQ(first.font.weight, FontWeight::Regular);
    // Only an uncut line has the holiday mark as its third run; the cut one is a single run.
    if (row.shown.size() == 3) {
      const auto& mark = std::get<TextLineOp>(list.content[2].op);
      EXPECT_EQ(mark.color, palette.coralColor());
      EXPECT_EQ(mark.font.weight, FontWeight::Medium);
    }
  }
  // Laid out without the narrow frame, so the label is that of the full line.
  const LayoutNode root = layout(line.body(env), {200, 40}, env, measurer);
  EXPECT_EQ(accessibilityTree(root).children.at(0).label, "正月十七 · 休");
}

TEST(AgendaLunarHolidayLineTest, TheSharedDefaultsOverrideTheSnapshotsSwitches) {
  // Declared before the defaults that use it, so the folder is removed only after they are gone.
  const orvel::test_support::TemporaryFolder folder;
  const platform::foundation::SharedDefaults defaults(folder.path());
  // Only the lunar switch is stored. The holiday switch still comes from the snapshot, and with no
  // lunar segment beside it the mark takes its long form.
  ASSERT_TRUE(defaults.setBoolean("orvel.ledgerCalendar.showLunar.v1", false));
  OrvelWidgetSnapshot snapshot = snapshotWith(kLunarHoliday);
  snapshot.showsLunarCalendar = true;
  snapshot.showsStatutoryHolidays = true;
  const AgendaLunarHolidayLine line{
      .date = kDay, .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  const FixedMetricsMeasurer measurer;
  struct Row {
    const char* name;
    // Passed to both the body and the layout, so the two see the same defaults.
    EnvironmentValues env;
    std::string texts;
  } rows[] = {{"without defaults the snapshot holds", env, "正月十七 \u00B7 休"},
              {"the stored switch turns the lunar part off",
               env.setting<SharedDefaultsKey>(defaults), "放假"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(test_support::textsOf(layout(line.body(row.env), {170, 20}, row.env, measurer)),
              row.texts);
  }
}

// The Boolean stored in the shared defaults wins, then the snapshot, then the language; a stored
// value that is no Boolean counts as none.
TEST(AgendaLunarHolidayLineTest, SwitchesPreferTheSharedDefaults) {
  struct Row {
    const char* name;
    // The raw text written under both keys; no value means that nothing is written.
    std::optional<const char*> stored;
    // No value leaves the decision to the language.
    std::optional<bool> snapshotSays;
    bool chinese;
    bool expected;
  };
  // Wherever a source of lower rank also has a say, it says the opposite of the expected result,
  // so a wrong order of precedence fails the row. In the first row, for example, both the snapshot
  // and the Chinese language would turn the switches on.
  const Row rows[] = {
      {"stored false over the snapshot's true", "false", true, true, false},
      {"stored true over the snapshot's false", "true", false, false, true},
      {"stored as a number", "0", true, true, false},
      {"a stored text is ignored: the snapshot", "yes", false, true, false},
      {"a stored text is ignored: the language", "yes", std::nullopt, true, true},
      {"nothing stored: the snapshot", std::nullopt, true, false, true},
      {"nothing at all: the language", std::nullopt, std::nullopt, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new folder for each row keeps a value stored by one row from reaching the next.
    const orvel::test_support::TemporaryFolder folder;
    const platform::foundation::SharedDefaults defaults(folder.path());
    if (row.stored) {
      // Written as raw data, not through setBoolean, since some rows need content that is no
      // Boolean.
      ASSERT_TRUE(defaults.setData(kShowLunarDefaultsKey, *row.stored));
      ASSERT_TRUE(defaults.setData(kShowStatutoryHolidaysDefaultsKey, *row.stored));
    }
    OrvelWidgetSnapshot snapshot = OrvelWidgetSnapshot::empty();
    // Both switches get the same inputs in a row and must agree; the next test gives them
    // different ones.
    snapshot.showsLunarCalendar = row.snapshotSays;
    snapshot.showsStatutoryHolidays = row.snapshotSays;
    // With nothing else to go by, Chinese turns the switches on and English leaves them off.
    const LanguagePreferences languages{
        .preferredLanguages = {row.chinese ? "zh-Hans-CN" : "en-US"}};
    EXPECT_EQ(lunarHolidaySwitches(snapshot, defaults, languages),
              (LunarHolidaySwitches{.showsLunar = row.expected, .showsHolidays = row.expected}));
  }
}

TEST(AgendaLunarHolidayLineTest, SwitchesAreReadApart) {
  const orvel::test_support::TemporaryFolder folder;
  const platform::foundation::SharedDefaults defaults(folder.path());
  // With only this key stored, the holiday switch has to fall through to the English default. A
  // shared lookup would turn both on.
  ASSERT_TRUE(defaults.setBoolean(kShowLunarDefaultsKey, true));
  const LanguagePreferences english{.preferredLanguages = {"en-US"}};
  EXPECT_EQ(lunarHolidaySwitches(OrvelWidgetSnapshot::empty(), defaults, english),
            (LunarHolidaySwitches{.showsLunar = true, .showsHolidays = false}));
  // Passing no defaults at all is allowed, and then the lunar switch falls through as well.
  EXPECT_EQ(lunarHolidaySwitches(OrvelWidgetSnapshot::empty(), std::nullopt, english),
            (LunarHolidaySwitches{.showsLunar = false, .showsHolidays = false}));
}

// A moment the calendar cannot place names no day, so it picks up no day's marks (not even those
// of the first day of 2000, which once stood in for a missing component).
TEST(AgendaLunarHolidayLineTest, AMomentThatNamesNoDayHasNoMarks) {
  OrvelWidgetSnapshot snapshot;
  snapshot.calendarDays = std::map<std::string, Decoration>{{"2000-01-01", kLunarHoliday}};
  const LunarHolidaySwitches on{.showsLunar = true, .showsHolidays = true};
  EXPECT_EQ(lunarHolidaySegments(platform::foundation::Date(std::nan("")), snapshot, kUtc, on),
            std::vector<Segment>{});
  // The counterpart with a real moment: the same snapshot and switches give the lunar date and the
  // mark, so the empty result above is due to the moment alone. The decoration's own dayKey still
  // names 2026-03-05, which shows that the map key decides.
  EXPECT_EQ(lunarHolidaySegments(test_support::utcDate("2000-01-01T12:00:00Z"), snapshot, kUtc, on)
                .size(),
            2u);
}

TEST(AgendaLunarHolidayLineTest, ADayWithoutMarksTakesNoSpace) {
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  // No snapshot is set here, and the body must still be an empty view, not a blank line.
  const AgendaLunarHolidayLine missing{.date = kDay};
  EXPECT_TRUE(missing.body(env).isEmpty());

  // In the small widget the counts line moves up by exactly the line and its spacing.
  const FixedMetricsMeasurer measurer;
  // Returns the top of the counts line and the height of the lunar line. A counts line that is not
  // found gives -1, a missing lunar line a height of 0.
  const auto countsTop = [&](const OrvelWidgetSnapshot& snapshot) {
    const OrvelWidgetEntry entry{.date = kDay,
                                 .snapshot = std::make_shared<const OrvelWidgetSnapshot>(snapshot)};
    const LayoutNode root = layout(agendaWidgetView(entry), {170, 170}, env, measurer);
    const LayoutNode* counts = test_support::findText(root, "Overdue 0");
    const LayoutNode* lunar = test_support::findText(root, "正月十七");
    return std::pair{counts ? counts->frame.minY() : -1, lunar ? lunar->frame.size.height : 0.0};
  };
  OrvelWidgetSnapshot plain = snapshotWith(kLunarHoliday);
  plain.showsLunarCalendar = true;
  const auto [withLine, lineHeight] = countsTop(plain);
  const auto [withoutLine, none] = countsTop(OrvelWidgetSnapshot{});
  // Without this check the comparison below could run on a lunar line that was never drawn.
  ASSERT_GT(lineHeight, 0);
  EXPECT_EQ(none, 0);
  // The 3 is the spacing that goes with the line; a day without marks must give up both.
  EXPECT_DOUBLE_EQ(withLine - withoutLine, lineHeight + 3);
}

}  // namespace
}  // namespace orvel
