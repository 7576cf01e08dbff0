/*
 * Checks the strip's arithmetic against numbers that can be worked out by hand, using fixed
 * character widths, a UTC calendar and a window that starts at 13:00. Small builders make items,
 * place them in lanes and wrap them in a strip, and geometryOf turns the strip into positions that
 * are compared directly. Lanes are given by the tests, so how items are spread over lanes is not
 * covered here. The last test swaps the fixed measurer for the pinned text service and lays out
 * the real body, which ties the measured widths to the drawn ones.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "tests/support/UtcDate.h"
#include "views/planning/TimelineBarView.h"
#include "views/planning/TimelineMomentView.h"
#include "views/planning/TimelineStrip.h"
#include "views/planning/TimelineText.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using Item = OrvelWidgetSnapshot::AgendaItem;
using Mark = TimelineStrip::Mark;

// Passed explicitly wherever a time becomes text, so the expected labels do not depend on the
// machine's time zone.
const platform::foundation::Calendar kUtc("UTC", "en_US");

// With the fixed measurer every code point of a 10-point text is 5 wide: "13:00" is 25, the now
// label of "13:25" 25 + 10.
const FixedMetricsMeasurer kMeasurer;

// From 13:00 an eight-hour window holds only two-digit hours, so its hour labels all have five
// code points and the same width of 25.
const Date kStart = test_support::utcDate("2026-03-05T13:00:00Z");
constexpr double kEightHours = 8 * 3600;

// In a 256-point strip an 8-hour window puts every 112.5 seconds on a whole point, and an hour is
// 32 points wide.
constexpr double kWidth = 256;
// The inverse of the strip's mapping from time to x: atX(32) is one hour after kStart. It holds
// only for a strip kWidth wide with an eight-hour window that starts at kStart.
Date atX(double x) { return kStart + x * 112.5; }

// The cast drops any fraction of a minute, so pass whole minutes.
Item bar(char digit, Date start, double minutes, std::string title = "Bar") {
  return Item{.id = test_support::uuidOfDigit(digit),
              .title = std::move(title),
              .scheduledAt = start,
              .durationMinutes = static_cast<std::int64_t>(minutes)};
}

// The duration stays unset, which is what makes placed end the bar at its own start.
Item moment(char digit, Date at, std::string title) {
  return Item{.id = test_support::uuidOfDigit(digit), .title = std::move(title), .scheduledAt = at};
}

// An explicit end wins, then the item's duration, then the start itself. A 30-minute bar ends 1800
// seconds after its start, which is 16 points in the standard strip.
TimelineBar placed(const Item& item, std::int64_t lane, std::optional<Date> end = std::nullopt) {
  // The argument of value_or is evaluated even when an end is given, so the duration is tested
  // before it is dereferenced.
  const Date stop = end.value_or(
      item.durationMinutes ? item.scheduledAt + *item.durationMinutes * 60.0 : item.scheduledAt);
  return TimelineBar{.item = item, .start = item.scheduledAt, .end = stop, .lane = lane};
}

// The hidden count is simply stated, not derived from the bars. The label for the next item is
// left unset, so a test that needs it assigns it afterwards.
TimelineStrip strip(Date now, std::vector<TimelineBar> bars = {}, std::int64_t laneLimit = 2,
                    std::int64_t hidden = 0, double duration = kEightHours) {
  return TimelineStrip{.date = now,
                       .window = DateInterval{kStart, duration},
                       .layout = TimelineLayout{.bars = std::move(bars), .hiddenCount = hidden},
                       .laneLimit = laneLimit};
}

// A test that passes another width can no longer use atX to place its times.
TimelineStrip::Geometry geometryOf(const TimelineStrip& s, double width = kWidth) {
  return s.geometry(width, kMeasurer, kUtc);
}

std::vector<std::string> labelTexts(const TimelineStrip::Geometry& g) {
  std::vector<std::string> texts;
  for (const auto& label : g.hourLabels) texts.push_back(label.text);
  return texts;
}

std::vector<double> gridlineXs(const TimelineStrip::Geometry& g) {
  std::vector<double> xs;
  for (const Rect& line : g.gridlines) xs.push_back(line.minX());
  return xs;
}

// Catches a NaN or an infinity, which could otherwise leak in when a window has no usable length
// to divide by.
bool isFinite(const Rect& r) {
  return std::isfinite(r.minX()) && std::isfinite(r.minY()) && std::isfinite(r.width()) &&
         std::isfinite(r.height());
}

TEST(TimelineTextTest, ClockTextsAndMonospacedWidths) {
  EXPECT_EQ(hourMinuteText(test_support::utcDate("2026-03-05T09:05:00Z"), kUtc), "9:05");
  // Seconds are cut, not rounded: 14:30:59 stays 14:30. Hours carry no leading zero, while minutes
  // do.
  EXPECT_EQ(hourMinuteText(test_support::utcDate("2026-03-05T14:30:59Z"), kUtc), "14:30");
  EXPECT_EQ(hourMinuteText(test_support::utcDate("2026-03-05T00:00:00Z"), kUtc), "0:00");
  // A date that is not a number still has to give a printable text.
  EXPECT_EQ(hourMinuteText(Date(std::nan("")), kUtc), "0:00");
  // 4 code points at 10 points are 20 wide; at 11 points 22, rounded up from 22.
  EXPECT_EQ(monospacedTextWidth("9:05", 10, FontWeight::Semibold, kMeasurer), 20);
  EXPECT_EQ(monospacedTextWidth("abc", 9, FontWeight::Medium, kMeasurer), 14);  // 13.5
  EXPECT_TRUE(timelineTextFont(10, FontWeight::Medium).monospacedDigits);
}

// The height is 24 plus 22 for each lane, and 10 more when anything is hidden: three lanes with
// hidden items give 24 + 66 + 10 = 100. The grid and the now line take no part in that extra row,
// so their bottoms depend on the lane count alone.
TEST(TimelineStripTest, HeightsLanesAndTheHiddenCountRow) {
  struct Row {
    const char* name;
    std::int64_t lanes;
    std::int64_t hidden;
    double height;
    double gridBottom;
    double nowLineBottom;
    std::optional<double> hiddenY;
  } rows[] = {
      {"two lanes, nothing hidden", 2, 0, 68, 67, 68, std::nullopt},
      {"two lanes with hidden items", 2, 1, 78, 67, 68, 66},
      {"three lanes with hidden items", 3, 2, 100, 89, 90, 88},
      {"three lanes, nothing hidden", 3, 0, 90, 89, 90, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Now is one hour in, which guarantees a now line whose ends can be checked.
    const auto g = geometryOf(strip(kStart + 3600, {}, row.lanes, row.hidden));
    EXPECT_EQ(g.height, row.height);
    EXPECT_EQ(TimelineStrip::height(row.lanes, row.hidden), row.height);
    EXPECT_EQ(g.shade.minY(), 21);
    EXPECT_EQ(g.shade.maxY(), row.gridBottom);
    // Reading the front element needs at least one gridline; the eight-hour window has seven.
    EXPECT_EQ(g.gridlines.front().maxY(), row.gridBottom);
    ASSERT_TRUE(g.nowLine);
    EXPECT_EQ(g.nowLine->minY(), 18);
    EXPECT_EQ(g.nowLine->maxY(), row.nowLineBottom);
    EXPECT_EQ(g.hiddenCountY, row.hiddenY);
  }
  EXPECT_EQ(TimelineStrip::laneY(0), 24);
  EXPECT_EQ(TimelineStrip::laneY(1), 46);
  EXPECT_EQ(TimelineStrip::laneY(2), 68);
}

// Gridlines fall on the steps strictly inside the window, while labels also include its start but
// not its end. A label is centred on its step: at 40 points a width of 25 starts at 27.5. The
// first one would start at -12.5 and is moved to 0. In the 12-hour row an hour is 30 points wide,
// so a step of two hours is 60.
TEST(TimelineStripTest, HourGridlinesAndLabels) {
  struct Row {
    const char* name;
    double hours;
    double width;
    std::vector<double> gridlines;
    std::vector<std::string> labels;
    std::vector<double> labelXs;
  } rows[] = {
      {"8 hours in 320 points: every 40, the first label flush left",
       8,
       320,
       {40, 80, 120, 160, 200, 240, 280},
       {"13:00", "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00"},
       {0, 27.5, 67.5, 107.5, 147.5, 187.5, 227.5, 267.5}},
      {"12 hours step by 2",
       12,
       360,
       {60, 120, 180, 240, 300},
       {"13:00", "15:00", "17:00", "19:00", "21:00", "23:00"},
       {0, 47.5, 107.5, 167.5, 227.5, 287.5}},
      {"4 hours",
       4,
       200,
       {50, 100, 150},
       {"13:00", "14:00", "15:00", "16:00"},
       {0, 37.5, 87.5, 137.5}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Now before the window: every label shows, and nothing is shaded.
    const auto g = geometryOf(strip(kStart - 60, {}, 2, 0, row.hours * 3600), row.width);
    EXPECT_EQ(gridlineXs(g), row.gridlines);
    EXPECT_EQ(labelTexts(g), row.labels);
    std::vector<double> xs;
    for (const auto& label : g.hourLabels) xs.push_back(label.frame.minX());
    // Exact comparison works because these positions are multiples of one half, which a double
    // holds without error.
    EXPECT_EQ(xs, row.labelXs);
    EXPECT_EQ(g.shade.width(), 0);
    EXPECT_FALSE(g.nowLine);
  }
}

// The index counts hours from the window's start and the minutes are dropped: 13:25 plus 11 hours
// is 0:25 on the next day, shown as 0:00.
TEST(TimelineStripTest, HourLabelsNameTheHourTheyFallIn) {
  TimelineStrip s = strip(kStart);
  s.window.start = kStart + 25 * 60;  // 13:25
  EXPECT_EQ(s.hourLabel(0, kUtc), "13:00");
  EXPECT_EQ(s.hourLabel(1, kUtc), "14:00");
  EXPECT_EQ(s.hourLabel(11, kUtc), "0:00");
}

// Both ends of the window count as inside, so one second decides whether the line exists. The line
// is 1.5 wide and centred on now, hence the 0.75 offsets. At x 250 a centred label would run from
// 232.5 to 267.5, so it is moved to start at 221 and end at 256. The line itself is not moved,
// even where half of it lies outside the strip.
TEST(TimelineStripTest, TheNowLineAndItsLabel) {
  struct Row {
    const char* name;
    Date now;
    double shadeWidth;
    std::optional<double> lineX;
    std::optional<double> labelX;
  } rows[] = {
      {"before the window: nothing", kStart - 1, 0, std::nullopt, std::nullopt},
      {"at the start: the label is pulled in to start at 0", kStart, 0, -0.75, 0},
      {"inside: the label centres on the line", atX(100), 100, 99.25, 100 - 17.5},
      {"near the end: the label is pulled in to end at W", atX(250), 250, 249.25, kWidth - 35},
      {"at the end: the line at W", kStart + kEightHours, kWidth, kWidth - 0.75, kWidth - 35},
      {"after the window: the whole width is shaded", kStart + kEightHours + 1, kWidth,
       std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto g = geometryOf(strip(row.now));
    EXPECT_EQ(g.shade.width(), row.shadeWidth);
    // Comparing presence first makes a missing line fail here, and the values are read only when
    // both sides have one.
    EXPECT_EQ(g.nowLine.has_value(), row.lineX.has_value());
    if (g.nowLine && row.lineX) {
      EXPECT_EQ(g.nowLine->minX(), *row.lineX);
      EXPECT_EQ(g.nowLine->width(), 1.5);
    }
    EXPECT_EQ(g.nowLabel.has_value(), row.labelX.has_value());
    if (g.nowLabel && row.labelX) {
      EXPECT_EQ(g.nowLabel->minX(), *row.labelX);
      EXPECT_EQ(g.nowLabel->width(), 35);
    }
  }
  // Every label shows while now is outside the window.
  EXPECT_EQ(geometryOf(strip(kStart + kEightHours + 1)).hourLabels.size(), 8u);
}

// Hour centres lie 32 points apart, with 15:00 at 64, 16:00 at 96 and 17:00 at 128. With now at 97
// the distances are 33, 1 and 31, so only 15:00 survives. At the start both labels have been moved
// inward: their centres are 17.5 and 12.5, and 14:00 at 32 is only 14.5 away, so both 13:00 and
// 14:00 go.
TEST(TimelineStripTest, AnHourLabelWithin3PointsOfTheNowLabelIsLeftOut) {
  // The now label is 35 wide ("16:01"), an hour label 25: a label is left out when its centre
  // is less than 30 + 3 from the now label's centre.
  struct Row {
    const char* name;
    double nowX;
    std::vector<std::string> labels;
  } rows[] = {
      {"33 points from 15:00, which stays; 16:00 and 17:00 go",
       97,
       {"13:00", "14:00", "15:00", "18:00", "19:00", "20:00"}},
      {"32 points from 15:00 and from 17:00: all three go",
       96,
       {"13:00", "14:00", "18:00", "19:00", "20:00"}},
      {"33 points from 17:00, which stays",
       95,
       {"13:00", "14:00", "17:00", "18:00", "19:00", "20:00"}},
      {"now at the start hides the flush label 0",
       0,
       {"15:00", "16:00", "17:00", "18:00", "19:00", "20:00"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(labelTexts(geometryOf(strip(atX(row.nowX)))), row.labels);
  }
}

// The label gets the smallest of the title's width, the room and 84, and nothing at all when that
// is under 16. "Pick up the parcel" is 18 code points, so 90 wide: a bar at 92 leaves 92 - 32 - 10
// = 50, and with no mark in the way it is capped at 84. A following moment at 61 counts from 58,
// which leaves exactly 16.
TEST(TimelineStripTest, MomentLabelsTakeTheRoomBeforeTheNextMarkOfTheirLane) {
  // A moment at x 32; room = next edge - 32 - 10.
  const Date at = atX(32);
  struct Row {
    const char* name;
    std::string title;
    std::vector<TimelineBar> others;
    double labelWidth;
  } rows[] = {
      {"a bar 60 points on leaves 50: a short title keeps its width",
       "Call Mom",
       {placed(bar('2', atX(92), 30), 0)},
       40},
      {"a bar 60 points on leaves 50: a long title gets 50",
       "Pick up the parcel",
       {placed(bar('2', atX(92), 30), 0)},
       50},
      {"a title under 16 gets no label", "Hi", {placed(bar('2', atX(92), 30), 0)}, 0},
      {"room of exactly 16 is kept", "A long title here", {placed(bar('2', atX(58), 30), 0)}, 16},
      {"room just under 16 gives none",
       "A long title here",
       {placed(bar('2', atX(57.9), 30), 0)},
       0},
      {"a moment next starts its dot 3 early",
       "A long title here",
       {placed(moment('2', atX(61), "x"), 0)},
       16},
      {"marks in other lanes and before it do not count",
       "Pick up the parcel",
       {placed(bar('2', atX(40), 30), 1), placed(bar('3', kStart, 10), 0)},
       84},
      {"alone in its lane a long title is capped at 84", std::string(40, 'w'), {}, 84},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The tested moment goes in first and is read back as marks[0]. One row adds a bar that starts
    // earlier, so this relies on marks keeping the order of the bars.
    std::vector<TimelineBar> bars{placed(moment('1', at, row.title), 0)};
    bars.insert(bars.end(), row.others.begin(), row.others.end());
    const auto g = geometryOf(strip(kStart, bars));
    ASSERT_EQ(g.marks.size(), bars.size());
    EXPECT_EQ(g.marks[0].x, 32);
    EXPECT_EQ(g.marks[0].width, 6);
    EXPECT_EQ(g.marks[0].labelWidth, row.labelWidth);
  }
  // Alone near the right end: the room runs to the strip's width less 10.
  const auto g =
      geometryOf(strip(kStart, {placed(moment('1', atX(216), "Pick up the parcel"), 0)}));
  // No mark follows, so the strip's end bounds the room: 256 - 216 - 10 = 30.
  EXPECT_EQ(g.marks[0].labelWidth, 30);
}

// A bar is drawn one point narrower than its time, but at least 5 and at most the strip's width.
// From 254 to 256 only 1 point would remain, so it becomes 5 wide and its start moves back to 251
// to stay inside.
TEST(TimelineStripTest, BarsKeepAMinimumWidthAndStayInsideTheStrip) {
  struct Row {
    const char* name;
    double startX;
    double endX;
    double x;
    double width;
  } rows[] = {
      {"2 points of time draw 5 wide", 40, 42, 40, 5},
      {"41 points of time draw 40 wide", 40, 81, 40, 40},
      {"a bar running to the end keeps its start", 200, kWidth, 200, 55},
      {"a short bar at the end moves left to end at W", 254, kWidth, 251, 5},
      {"a bar longer than the strip is W wide", 0, kWidth + 40, 0, kWidth},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The item's 60 minutes would be 32 points and match none of the rows, so the widths must come
    // from the bar's own start and end.
    const Item item = bar('1', atX(row.startX), 60);
    const TimelineBar b{.item = item, .start = atX(row.startX), .end = atX(row.endX), .lane = 1};
    const auto marks = strip(kStart, {b}).makeMarks(kWidth, kMeasurer);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].x, row.x);
    EXPECT_EQ(marks[0].width, row.width);
    EXPECT_EQ(marks[0].labelWidth, 0);
  }
}

// Lanes are tried from 0 up to the limit, and the first one whose marks all end by 216 wins. A bar
// at 200 that is 16 wide ends exactly there and passes; at 17 wide it blocks its lane.
TEST(TimelineStripTest, TheNextLabelTakesTheFirstLaneWithRoom) {
  // "16:30" is 25 wide; with the spacing and the arrow the label needs 36, so marks must end by
  // 256 - 36 - 4 = 216.
  const std::string text = "16:30";
  // Marks are built directly with the x and width under test, so the minimum width and the
  // one-point gap of makeMarks cannot shift their edges.
  const auto barTo = [](char digit, std::int64_t lane, double startX, double width) {
    return Mark{.bar = placed(bar(digit, atX(startX), 30), lane), .x = startX, .width = width};
  };
  const auto momentAt = [](char digit, std::int64_t lane, double x, double labelWidth) {
    return Mark{.bar = placed(moment(digit, atX(x), "m"), lane),
                .x = x,
                .width = 6,
                .labelWidth = labelWidth};
  };
  struct Row {
    const char* name;
    std::int64_t laneLimit;
    std::vector<Mark> marks;
    std::optional<std::int64_t> lane;
  } rows[] = {
      {"no marks: lane 0", 2, {}, 0},
      {"a bar ending exactly at the limit does not block", 2, {barTo('1', 0, 200, 16)}, 0},
      {"lane 0 blocked: lane 1", 2, {barTo('1', 0, 200, 17)}, 1},
      {"a moment's label counts: 200 + 6 + 10 ends at the limit",
       2,
       {momentAt('1', 0, 200, 10)},
       0},
      {"a moment's longer label blocks", 2, {momentAt('1', 0, 200, 11)}, 1},
      {"every lane blocked: no label",
       2,
       {barTo('1', 0, 200, 17), barTo('2', 1, 210, 40)},
       std::nullopt},
      {"the third lane is free", 3, {barTo('1', 0, 200, 17), barTo('2', 1, 210, 40)}, 2},
      {"no lanes: no label", 0, {}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The strip holds no bars because the marks are passed as an argument; only its lane limit
    // varies here.
    const TimelineStrip s = strip(kStart, {}, row.laneLimit);
    EXPECT_EQ(s.nextLabelLane(text, row.marks, kWidth, kMeasurer), row.lane);
  }
}

// The sizes are tried from large to small, and a title that fits exactly does not fade. Below 43
// points it stays at size 9 and is cut, and below 18 it is dropped.
TEST(TimelineStripTest, BarTitlesFitAt10Then9ThenFade) {
  // "Stand-up" is 8 code points: 40 + 7 of padding at 10 points, 36 + 7 at 9.
  struct Row {
    const char* name;
    double width;
    TimelineBarView::TitleFit fit;
  } rows[] = {
      {"wide enough at 10", 47, TimelineBarView::TitleFit::Regular},
      {"only at 9", 46.9, TimelineBarView::TitleFit::Small},
      {"exactly at 9", 43, TimelineBarView::TitleFit::Small},
      {"cut with the fade", 42.9, TimelineBarView::TitleFit::SmallFaded},
      {"18 points still shows a title", 18, TimelineBarView::TitleFit::SmallFaded},
      {"under 18 points shows none", 17.9, TimelineBarView::TitleFit::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TimelineBarView::titleFit("Stand-up", row.width, kMeasurer), row.fit);
  }
  // The radius is half the width, capped at 5, so a narrow bar gets round ends.
  EXPECT_EQ(TimelineBarView::cornerRadius(8), 4);
  EXPECT_EQ(TimelineBarView::cornerRadius(10), 5);
  EXPECT_EQ(TimelineBarView::cornerRadius(200), 5);
}

// "Room 101" is 8 code points, so 40 wide at 10 points: a label of exactly 40 does not fade.
TEST(TimelineStripTest, AMomentFadesOnlyWhenItsTitleIsWiderThanItsLabel) {
  EXPECT_FALSE(TimelineMomentView::labelFades("Room 101", 40, kMeasurer));
  EXPECT_TRUE(TimelineMomentView::labelFades("Room 101", 39.5, kMeasurer));
}

// Without a positive, finite length there is no scale from time to x, so marks and the now line
// are left out instead of being placed at NaN. A window shorter than an hour does have a scale and
// merely lacks hours to label.
TEST(TimelineStripTest, AWindowOfNoLengthDrawsNoMarksAndNoNowLine) {
  const std::vector<TimelineBar> bars{placed(bar('1', kStart, 30), 0),
                                      placed(moment('2', kStart, "Ping"), 1)};
  struct Row {
    const char* name;
    double duration;
    bool hasScale;
  } rows[] = {
      {"0 seconds", 0, false},
      {"not a number", std::nan(""), false},
      {"20 minutes: marks and the now line, but no hours", 20 * 60, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TimelineStrip s = strip(kStart + 60, bars, 2, 0, row.duration);
    const auto g = geometryOf(s);
    EXPECT_EQ(g.hourCount, 0);
    EXPECT_TRUE(g.gridlines.empty());
    EXPECT_TRUE(g.hourLabels.empty());
    EXPECT_EQ(g.marks.size(), row.hasScale ? 2u : 0u);
    EXPECT_EQ(g.nowLine.has_value(), row.hasScale);
    // One minute into a 20-minute window is a twentieth of 256, which is 12.8; with no scale the
    // position falls back to 0.
    EXPECT_DOUBLE_EQ(g.nowX, row.hasScale ? kWidth * 60 / 1200 : 0);
    // Asked for directly, a position must be finite even when the window has no scale.
    EXPECT_TRUE(std::isfinite(s.xPosition(kStart + 600, kWidth)));
    EXPECT_TRUE(isFinite(g.shade));
    for (const Mark& mark : g.marks) {
      EXPECT_TRUE(std::isfinite(mark.x) && std::isfinite(mark.width));
    }
    if (g.nowLabel) {
      EXPECT_TRUE(isFinite(*g.nowLabel));
    }
  }
}

// The strip laid out in a tree: every drawn text of the strip is in the font it was measured
// in, so a moment title with digits that fits its label is drawn whole.
TEST(TimelineStripTest, MomentTitlesAreDrawnInTheFontTheyAreMeasuredIn) {
  const std::vector<TimelineBar> bars{placed(moment('1', atX(32), "Room 101"), 0),
                                      placed(bar('2', atX(150), 60, "Review"), 1)};
  // Now at x 100 is 11250 seconds after 13:00, or 16:07:30, which gives the "16:07" looked for
  // below.
  TimelineStrip s = strip(atX(100), bars, 2, 1);
  s.nextLabel = "21:10";
  const EnvironmentValues env = EnvironmentValues().setting<CalendarKey>(kUtc);
  const auto& text = test_support::pinnedTextService();
  const LayoutNode root = layout(s.body(), {kWidth, 120}, env, text);
  const LayoutNode* title = test_support::findText(root, "Room 101");
  ASSERT_NE(title, nullptr);
  // Digits of equal width can be wider than the font's usual ones, so drawing and measuring must
  // agree on this setting or a fitting title could be cut.
  EXPECT_TRUE(title->text->font.monospacedDigits);
  const double labelWidth = s.makeMarks(kWidth, text)[0].labelWidth;
  // The label equals the title's full width only because nothing else is in lane 0; the bar is in
  // lane 1.
  EXPECT_EQ(labelWidth, monospacedTextWidth("Room 101", 10, FontWeight::Medium, text));
  EXPECT_LE(title->text->size.width, labelWidth);
  EXPECT_FALSE(title->text->truncated);
  // One text for each kind of label. 19:00 is used because it lies far from now, whereas 16:00 at
  // x 96 would be left out beside the now label.
  for (const char* shown : {"19:00", "16:07", "+1", "21:10", "Review"}) {
    SCOPED_TRACE(shown);
    EXPECT_NE(test_support::findText(root, shown), nullptr) << test_support::textsOf(root);
  }
}

}  // namespace
}  // namespace orvel
