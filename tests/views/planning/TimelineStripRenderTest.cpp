/*
 * Lays out one hand-made day of bars as a padded widget, once per colour scheme, and checks the
 * laid-out tree for chosen texts before painting it to a picture. The bars arrive with their lanes
 * already set, so lane assignment is not exercised here. Times, calendar and text service are all
 * fixed, which keeps the expected labels stable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlanningTestSupport.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/SamplePictures.h"
#include "tests/support/UtcDate.h"
#include "views/planning/TimelineStrip.h"
#include "widgets/WidgetBackground.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Date;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using Item = OrvelWidgetSnapshot::AgendaItem;

Date at(const char* time) { return test_support::utcDate(std::string("2026-03-05T") + time + "Z"); }

// Zero minutes makes a moment: the item gets no duration and the bar ends where it starts. With
// "10:30:00" and 90 minutes the bar ends at 12:00.
TimelineBar placed(char digit, const char* title, const char* start, std::int64_t minutes,
                   std::int64_t lane, bool done = false,
                   std::optional<OrvelWidgetSnapshot::ColorPair> color = std::nullopt) {
  const Item item{.id = test_support::uuidOfDigit(digit),
                  .title = title,
                  .scheduledAt = at(start),
                  .durationMinutes = minutes > 0 ? std::optional(minutes) : std::nullopt,
                  .isDone = done,
                  .color = color};
  return TimelineBar{
      .item = item, .start = at(start), .end = at(start) + minutes * 60.0, .lane = lane};
}

// A strip with bars in three lanes, moments (one with digits in its title), a done bar, a title
// cut with the fade, the now line and a hidden count, drawn light and dark into
// timeline-renders/ beside the test program for a person to look at.
TEST(TimelineStripRenderTest, DrawsASampleStrip) {
  const OrvelWidgetSnapshot::ColorPair purple{0x8E63CE, 0xB08CF0};
  const OrvelWidgetSnapshot::ColorPair green{0x3DAA6D, 0x5CCB8B};
  // Bars that share a lane must not overlap, since the lanes are given by hand: lane 1 holds 10:00
  // to 11:20, then 12:00 to 13:00. The list is not sorted by start.
  const std::vector<TimelineBar> bars{
      placed('1', "Stand-up", "09:00:00", 15, 0, true),
      placed('2', "Call 10086", "09:40:00", 0, 0),
      placed('3', "Design review", "10:30:00", 90, 0, false, purple),
      placed('4', "Quarterly planning with the whole team", "10:00:00", 80, 1),
      placed('5', "Room 101", "11:30:00", 0, 2),
      placed('6', "Lunch", "12:00:00", 60, 1, false, green),
      placed('7', "Dentist", "15:00:00", 45, 0),
      placed('8', "Pay rent", "13:30:00", 0, 2),
  };
  // The window runs 8 * 3600 seconds from 9:00, so to 17:00, and holds every bar as well as the
  // current time, 11:20.
  const TimelineStrip strip{.date = at("11:20:00"),
                            .window = {at("09:00:00"), 8 * 3600},
                            .layout = {.bars = bars, .hiddenCount = 2},
                            .nextLabel = "Fri 9:00",
                            .laneLimit = 3};
  const auto snapshot = test_support::exampleSnapshot();
  const Size size{364, 124};
  for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
    const std::string name = scheme == ColorScheme::light ? "strip-light" : "strip-dark";
    SCOPED_TRACE(name);
    const WidgetPalette palette =
        WidgetPalette::of(snapshot->theme, scheme, WidgetRenderingMode::fullColor, {});
    // Each scheme works on a copy, so the shared strip never carries a palette over.
    TimelineStrip drawn = strip;
    drawn.palette = palette;
    // The padding leaves the strip 332 by 100 of the 364 by 124 widget.
    const View view = widgetBackground(
        drawn.body().padding(Edges::Horizontal, 16).padding(Edges::Vertical, 12), palette, {});
    // The calendar is in UTC like the times from at(); another zone would shift the expected
    // "9:00" and "11:20".
    const EnvironmentValues env =
        EnvironmentValues()
            .setting<CalendarKey>(platform::foundation::Calendar("UTC", "en_US"))
            .setting<ColorSchemeKey>(scheme);
    const auto& text = test_support::pinnedTextService();
    const LayoutNode root = layout(view, size, env, text);
    for (const char* shown : {"9:00", "11:20", "Design review", "Room 101", "+2", "Fri 9:00"}) {
      // A missing text fails without ending the test, so the picture is still written.
      EXPECT_NE(test_support::findText(root, shown), nullptr)
          << shown << ": " << test_support::textsOf(root);
    }
    test_support::writeSamplePicture(paint(root), size, "timeline-renders", name);
  }
}

}  // namespace
}  // namespace orvel
