#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/TimelineBar.h"
#include "ledger/TimelineLayout.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/DateInterval.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The time strip at the top of the timeline widget: a window of a few hours across the width it
// is given, with a row of hour labels, hour gridlines, a shade over the time that has passed,
// the window's items as bars and moments in up to `laneLimit` lanes, the now line with a capsule
// of the current time, the next-to-do label at the end of the first lane with room for it, and
// "+N" for the items that found no lane.
//
// Every position is arithmetic on the fields and the width (`geometry`), worked out apart from
// drawing; `body` only draws what the geometry says. Texts are measured with the layout's own
// measurer in the fonts they are drawn in (TimelineText.h).
struct TimelineStrip {
  static constexpr double kLaneHeight = 18;
  static constexpr double kLaneGap = 4;
  static constexpr double kLanePitch = kLaneHeight + kLaneGap;
  static constexpr double kFirstLaneY = 24;
  static constexpr double kLabelRowHeight = 18;
  static constexpr double kTextSize = 10;

  // One drawn bar or moment. For a bar `x` is its leading edge and `width` its drawn width; for
  // a moment `x` is its time (the centre of its dot), `width` the dot's 6 points and
  // `labelWidth` the room left for its title (0: none).
  struct Mark {
    TimelineBar bar{};
    double x = 0;
    double width = 0;
    double labelWidth = 0;

    // Where the mark stops drawing: a bar's trailing edge, or the end of a moment's label.
    [[nodiscard]] double endX() const;
    bool operator==(const Mark&) const = default;
  };

  struct HourLabel {
    std::string text{};
    platform::ui::Rect frame{};
    bool operator==(const HourLabel&) const = default;
  };

  // Everything `body` draws, in points from the strip's top-leading corner.
  struct Geometry {
    double height = 0;
    double laneAreaHeight = 0;
    std::int64_t hourCount = 0;
    double hourWidth = 0;
    std::int64_t hourStep = 1;
    // Held to 0 ... width; 0 for a window of no length.
    double nowX = 0;
    bool nowInWindow = false;
    platform::ui::Rect shade{};
    std::vector<platform::ui::Rect> gridlines{};
    // The labels shown: those that would come within 3 points of the now label are left out.
    std::vector<HourLabel> hourLabels{};
    std::vector<Mark> marks{};
    // Present while now is in the window.
    std::optional<platform::ui::Rect> nowLine{};
    std::optional<platform::ui::Rect> nowLabel{};
    std::string nowText{};
    // The lane of the next-to-do label; none: not drawn.
    std::optional<std::int64_t> nextLabelLane{};
    // The top of "+N"; none when nothing is hidden.
    std::optional<double> hiddenCountY{};
  };

  platform::foundation::Date date{};
  platform::foundation::DateInterval window{};
  TimelineLayout layout{};
  std::optional<std::string> nextLabel{};
  std::int64_t laneLimit = 2;
  WidgetPalette palette{};

  // The height of the lanes: `laneLimit` lanes of 18 with 4 between them.
  [[nodiscard]] static double laneAreaHeight(std::int64_t laneLimit);
  // The strip's height: the label row, the lanes and 4 points below them, 14 with "+N".
  [[nodiscard]] static double height(std::int64_t laneLimit, std::int64_t hiddenCount);
  // The top of lane `lane`.
  [[nodiscard]] static double laneY(std::int64_t lane);

  // Where `moment` lies across `width`, not held to the strip (before the window is negative).
  // 0 for a window of no length, which has no scale.
  [[nodiscard]] double xPosition(platform::foundation::Date moment, double width) const;
  // One mark per bar of the layout, in order; none for a window of no length.
  [[nodiscard]] std::vector<Mark> makeMarks(double width,
                                            const platform::ui::TextMeasurer& measurer) const;
  // "7:00": the hour in which the window's start plus `index` hours falls.
  [[nodiscard]] std::string hourLabel(std::int64_t index,
                                      const platform::foundation::Calendar& calendar) const;
  // The first lane none of whose marks reaches past where a right-aligned label of `text`
  // (with its arrow) would begin, less 4 points; none when every lane is blocked.
  [[nodiscard]] std::optional<std::int64_t> nextLabelLane(
      const std::string& text, const std::vector<Mark>& marks, double width,
      const platform::ui::TextMeasurer& measurer) const;
  [[nodiscard]] Geometry geometry(double width, const platform::ui::TextMeasurer& measurer,
                                  const platform::foundation::Calendar& calendar) const;

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
