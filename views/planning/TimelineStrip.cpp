/*
 * Turns a time window and a packed layout of bars into positions, then into layered views. Control
 * runs from body, which waits for the environment and the offered width, to geometry, which
 * computes the frames without drawing, and back to body, which stacks the layers from the grid up
 * to the now line and the hidden count. Marks are computed before the next-to-do label, since that
 * label takes a lane the marks leave free. The static height functions depend on lane and hidden
 * counts alone, so callers can budget for the strip before it has a width.
 */
#include "views/planning/TimelineStrip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ledger/Timeline.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/TimelineBarView.h"
#include "views/planning/TimelineMomentView.h"
#include "views/planning/TimelineText.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;

namespace {

constexpr double kSecondsPerHour = 3600;
// A window of this many hours or more labels every second hour.
constexpr std::int64_t kTwoHourStepFrom = 9;
// The shade and the gridlines start 3 points above the first lane and end 3 below the last.
constexpr double kGridTop = 21;
constexpr double kGridOverhang = 6;
constexpr double kGridlineWidth = 0.65;
constexpr double kNowLineTop = 18;
constexpr double kNowLineOverhang = 10;
constexpr double kNowLineWidth = 1.5;
constexpr double kNowLabelPadding = 10;
// An hour label closer than this to the now label is left out.
constexpr double kNowLabelClearance = 3;
constexpr double kHiddenCountOffset = 26;
constexpr double kBottomMargin = 4;
constexpr double kHiddenCountMargin = 14;
// A moment's dot half and the gap before its label, on either side of its time.
constexpr double kDotHalf = TimelineMomentView::kDotSize / 2;
constexpr double kMomentLabelGap = 3;
// Room a moment's label leaves: the dot half, the gap, and 4 points before the next mark.
constexpr double kMomentLabelInset = kDotHalf + kMomentLabelGap + 4;
constexpr double kMomentLabelMinimum = 16;
constexpr double kMomentLabelMaximum = 84;
constexpr double kMinimumBarWidth = 5;
// Bars end a point early so that bars that touch keep a gap.
constexpr double kBarGap = 1;
// The next-to-do label: text, 2 points, the 9-point arrow; and 4 points before it.
constexpr double kNextLabelSpacing = 2;
constexpr double kNextArrowWidth = 9;
constexpr double kNextArrowSize = 8;
constexpr double kNextLabelMargin = 4;

bool hasLength(const platform::foundation::DateInterval& window) { return window.duration > 0; }

// The window's length in whole hours, halves away from zero; 0 when it has no length.
std::int64_t hourCountOf(const platform::foundation::DateInterval& window) {
  const double hours = window.duration / kSecondsPerHour;
  // Non-finite values are turned away first because llround has no usable result for them. A
  // window of 5400 seconds is 1.5 hours and counts as 2; one of 1200 seconds rounds to 0.
  if (!std::isfinite(hours) || !(hours > 0)) return 0;
  return static_cast<std::int64_t>(std::llround(hours));
}

}  // namespace

// A moment's x is the centre of its dot, so half the dot comes before the gap and the label: x 50
// with a 30-point label ends at 50 + 3 + 3 + 30 = 86. Without a label the gap still counts, giving
// 56.
double TimelineStrip::Mark::endX() const {
  if (isMoment(bar.item)) return x + kDotHalf + kMomentLabelGap + labelWidth;
  return x + width;
}

// Two lanes give 2 * 18 + 4 = 40 and three give 62. The limit has to be at least 1, as 0 would
// give a negative height.
double TimelineStrip::laneAreaHeight(std::int64_t laneLimit) {
  return static_cast<double>(laneLimit) * kLaneHeight +
         static_cast<double>(laneLimit - 1) * kLaneGap;
}

// For two lanes this is 40 + 24 + 4 = 68, or 78 once something is hidden. The widget's plan calls
// it with the same counts to find the room left for cards, so a change here moves the cards too.
double TimelineStrip::height(std::int64_t laneLimit, std::int64_t hiddenCount) {
  return laneAreaHeight(laneLimit) + kFirstLaneY +
         (hiddenCount > 0 ? kHiddenCountMargin : kBottomMargin);
}

double TimelineStrip::laneY(std::int64_t lane) {
  return static_cast<double>(lane) * kLanePitch + kFirstLaneY;
}

double TimelineStrip::xPosition(Date moment, double width) const {
  if (!hasLength(window)) return 0;
  return (moment - window.start) / window.duration * width;
}

std::vector<TimelineStrip::Mark> TimelineStrip::makeMarks(double width,
                                                          const TextMeasurer& measurer) const {
  std::vector<Mark> marks;
  if (!hasLength(window)) return marks;
  for (const TimelineBar& bar : layout.bars) {
    const double x = xPosition(bar.start, width);
    if (!isMoment(bar.item)) {
      const double endX = xPosition(bar.end, width);
      // Ending a point early keeps a gap between touching bars: 0 to 50 is drawn 49 wide. A short
      // item is still drawn 5 wide, and no bar is wider than the strip, which keeps the
      // subtraction in the next step from going negative.
      const double drawn = std::min(width, std::max(endX - x - kBarGap, kMinimumBarWidth));
      // A bar widened to the minimum near the trailing edge slides back to stay inside: at x 298
      // of 300 with 5 to draw, it starts at 295.
      marks.push_back(Mark{.bar = bar, .x = std::min(width - drawn, x), .width = drawn});
      continue;
    }
    // The next mark of the lane bounds the label: a moment's dot begins half a dot early.
    double nextEdge = width;
    for (const TimelineBar& other : layout.bars) {
      // The whole layout is searched, so the result does not rely on the order of the bars. A mark
      // in this lane that starts at the same time or earlier does not bound the label.
      if (other.lane != bar.lane || !(other.start > bar.start)) continue;
      const double edge = xPosition(other.start, width) - (isMoment(other.item) ? kDotHalf : 0);
      nextEdge = std::min(nextEdge, edge);
    }
    const double room = nextEdge - x - kMomentLabelInset;
    const double titleWidth =
        monospacedTextWidth(bar.item.title, kTextSize, FontWeight::Medium, measurer);
    // Room of 40 and a title of 60 give 40, which the moment view then fades; a title of 25 gets
    // exactly 25.
    const double fitting = std::min(room, titleWidth);
    double labelWidth = 0;
    // A fitting width over 84 is cut to 84, one from 16 to 84 is kept, and one below 16 leaves 0,
    // so the moment is drawn as its dot and stem alone.
    if (fitting > kMomentLabelMaximum) {
      labelWidth = kMomentLabelMaximum;
    } else if (fitting >= kMomentLabelMinimum) {
      labelWidth = fitting;
    }
    marks.push_back(
        Mark{.bar = bar, .x = x, .width = TimelineMomentView::kDotSize, .labelWidth = labelWidth});
  }
  return marks;
}

std::string TimelineStrip::hourLabel(std::int64_t index, const Calendar& calendar) const {
  const Date moment = window.start + static_cast<double>(index) * kSecondsPerHour;
  const auto hour = calendar.component(platform::foundation::CalendarComponent::hour, moment);
  return fmt::format("{}:00", hour.value_or(0));
}

std::optional<std::int64_t> TimelineStrip::nextLabelLane(const std::string& text,
                                                         const std::vector<Mark>& marks,
                                                         double width,
                                                         const TextMeasurer& measurer) const {
  const double extent = monospacedTextWidth(text, kTextSize, FontWeight::Medium, measurer) +
                        kNextLabelSpacing + kNextArrowWidth;
  // For text 40 wide in a strip of 300, the label takes 51 and the limit is 245. A mark that ends
  // at exactly 245 does not block its lane, and an empty lane is free.
  const double limit = width - extent - kNextLabelMargin;
  for (std::int64_t lane = 0; lane < laneLimit; ++lane) {
    const bool blocked = std::any_of(marks.begin(), marks.end(), [&](const Mark& mark) {
      return mark.bar.lane == lane && mark.endX() > limit;
    });
    if (!blocked) return lane;
  }
  return std::nullopt;
}

TimelineStrip::Geometry TimelineStrip::geometry(double width, const TextMeasurer& measurer,
                                                const Calendar& calendar) const {
  Geometry g;
  g.laneAreaHeight = laneAreaHeight(laneLimit);
  g.height = height(laneLimit, layout.hiddenCount);
  g.hourCount = hourCountOf(window);
  g.hourWidth = g.hourCount > 0 ? width / static_cast<double>(g.hourCount) : 0;
  g.hourStep = g.hourCount >= kTwoHourStepFrom ? 2 : 1;

  const double now = xPosition(date, width);
  // Now is held to the strip even when it lies outside the window, so the shade covers all of a
  // past window and none of a future one. The upper bound is kept at 0 or more because clamp needs
  // its bounds in order.
  g.nowX = std::isnan(now) ? 0 : std::clamp(now, 0.0, std::max(width, 0.0));
  g.nowInWindow = hasLength(window) && date >= window.start && date <= window.end();
  g.nowText = hourMinuteText(date, calendar);
  const double nowLabelWidth =
      monospacedTextWidth(g.nowText, kTextSize, FontWeight::Semibold, measurer) + kNowLabelPadding;
  // The capsule stays inside the strip although the line does not move: with now at 5 and a
  // capsule 40 wide, the centre is 20. In a strip narrower than the capsule the outer min wins and
  // the trailing edges meet.
  const double nowLabelCentre =
      std::min(width - nowLabelWidth / 2, std::max(g.nowX, nowLabelWidth / 2));

  const double gridHeight = g.laneAreaHeight + kGridOverhang;
  g.shade = Rect{{0, kGridTop}, {g.nowX, gridHeight}};
  // Starts one step in, so no line is drawn at either edge: 6 hours give lines at hours 1 to 5,
  // and 10 hours give 2, 4, 6 and 8.
  for (std::int64_t i = g.hourStep; i < g.hourCount; i += g.hourStep) {
    g.gridlines.push_back(
        Rect{{g.hourWidth * static_cast<double>(i), kGridTop}, {kGridlineWidth, gridHeight}});
  }
  for (std::int64_t i = 0; i < g.hourCount; i += g.hourStep) {
    std::string text = hourLabel(i, calendar);
    const double w = monospacedTextWidth(text, kTextSize, FontWeight::Regular, measurer);
    // The first label is flush with the leading edge; the others centre on their hour.
    const double centre = i == 0 ? w / 2 : g.hourWidth * static_cast<double>(i);
    // Compares the distance between centres with half of both widths plus the clearance: a
    // 40-point capsule and a 24-point label need 32 + 3 = 35 points. Outside the window no capsule
    // is drawn, so no hour label is dropped.
    const bool crowdsNow = g.nowInWindow && std::abs(centre - nowLabelCentre) <
                                                (nowLabelWidth + w) / 2 + kNowLabelClearance;
    if (crowdsNow) continue;
    g.hourLabels.push_back(HourLabel{.text = std::move(text),
                                     .frame = Rect{{centre - w / 2, 0}, {w, kLabelRowHeight}}});
  }

  g.marks = makeMarks(width, measurer);
  if (nextLabel) g.nextLabelLane = nextLabelLane(*nextLabel, g.marks, width, measurer);
  if (g.nowInWindow) {
    g.nowLine = Rect{{g.nowX - kNowLineWidth / 2, kNowLineTop},
                     {kNowLineWidth, g.laneAreaHeight + kNowLineOverhang}};
    g.nowLabel = Rect{{nowLabelCentre - nowLabelWidth / 2, 0}, {nowLabelWidth, kLabelRowHeight}};
  }
  if (layout.hiddenCount > 0) g.hiddenCountY = g.laneAreaHeight + kHiddenCountOffset;
  return g;
}

namespace {

// Sizes first, then moves from the top-leading corner, so the stack that holds the view has to be
// aligned there.
View placed(const View& view, const Rect& frame) {
  return view.frame(frame.width(), frame.height()).offset(frame.minX(), frame.minY());
}

View markView(const TimelineStrip::Mark& mark, const WidgetPalette& palette) {
  const double y = TimelineStrip::laneY(mark.bar.lane);
  if (isMoment(mark.bar.item)) {
    // The moment's x is its dot centre while its view begins at the dot's leading edge, hence the
    // shift back by half a dot. The gap passed here is the one endX and the room calculation use.
    return TimelineMomentView{.bar = mark.bar,
                              .labelWidth = mark.labelWidth,
                              .labelGap = kMomentLabelGap,
                              .palette = palette}
        .body()
        .offset(mark.x - kDotHalf, y);
  }
  return TimelineBarView{.bar = mark.bar, .width = mark.width, .palette = palette}.body().offset(
      mark.x, y);
}

// The shade over the past, the hour gridlines and the hour labels: what lies under the marks.
void appendGrid(std::vector<View>& layers, const TimelineStrip::Geometry& g,
                const WidgetPalette& palette) {
  layers.push_back(placed(Fill(Rectangle(), palette.pastTimeShadeColor()), g.shade));
  for (const Rect& line : g.gridlines) {
    layers.push_back(placed(Fill(Rectangle(), palette.separatorColor()), line));
  }
  for (const TimelineStrip::HourLabel& label : g.hourLabels) {
    layers.push_back(
        placed(Text(label.text)
                   .font(timelineTextFont(TimelineStrip::kTextSize, FontWeight::Regular))
                   .foregroundStyle(palette.mutedTextColor())
                   .lineLimit(1)
                   .fixedSize(),
               label.frame));
  }
}

// The next-to-do label with its arrow, right-aligned in its lane.
View nextLabelView(const std::string& text, std::int64_t lane, double width,
                   const WidgetPalette& palette) {
  const View next =
      HStack(VerticalAlignment::Center, kNextLabelSpacing,
             {Text(text).font(timelineTextFont(TimelineStrip::kTextSize, FontWeight::Medium)),
              SystemImage("arrow.right").font(Font::system(kNextArrowSize, FontWeight::Semibold))})
          .foregroundStyle(palette.mutedTextColor())
          .lineLimit(1)
          .fixedSize()
          .accessibilityElement(AccessibilityChildBehavior::Ignore)
          .accessibilityLabel(platform::foundation::localizedFormat("Next to-do at %@", {text}));
  return next.frame(width, TimelineStrip::kLabelRowHeight, Alignment::trailing)
      .offset(0, TimelineStrip::laneY(lane));
}

// The now line and the capsule of the current time above it.
void appendNow(std::vector<View>& layers, const Rect& line, const Rect& capsule,
               const std::string& text, const WidgetPalette& palette) {
  layers.push_back(placed(Fill(Rectangle(), palette.accentColor()), line)
                       .widgetAccentable()
                       .accessibilityHidden());
  const View label =
      Text(text)
          .font(timelineTextFont(TimelineStrip::kTextSize, FontWeight::Semibold))
          .foregroundStyle(palette.onAccentColor())
          .lineLimit(1)
          .fixedSize()
          .frame(capsule.width(), capsule.height())
          .background(Fill(Capsule(RoundedCornerStyle::Continuous), palette.todayFillColor())
                          .widgetAccentable());
  layers.push_back(label.offset(capsule.minX(), capsule.minY()));
}

View hiddenCountView(std::int64_t hiddenCount, double y, double width,
                     const WidgetPalette& palette) {
  return Text(fmt::format("+{}", hiddenCount))
      .font(timelineTextFont(TimelineStrip::kTextSize, FontWeight::Medium))
      .foregroundStyle(palette.mutedTextColor())
      .frame(width, std::nullopt, Alignment::trailing)
      .offset(0, y);
}

}  // namespace

View TimelineStrip::body() const {
  const TimelineStrip strip = *this;
  const double stripHeight = height(laneLimit, layout.hiddenCount);
  return EnvironmentReader([strip](const EnvironmentValues& env) {
           return GeometryReader([strip, env](Size size) {
             const double width = size.width;
             const Geometry g = strip.geometry(width, layoutMeasurer(env), env.get<CalendarKey>());
             const WidgetPalette& palette = strip.palette;
             // Later layers lie over earlier ones, so the order here is the drawing order.
             std::vector<View> layers;
             appendGrid(layers, g, palette);
             for (const Mark& mark : g.marks) layers.push_back(markView(mark, palette));
             if (strip.nextLabel && g.nextLabelLane) {
               layers.push_back(nextLabelView(*strip.nextLabel, *g.nextLabelLane, width, palette));
             }
             if (g.nowLine && g.nowLabel)
               appendNow(layers, *g.nowLine, *g.nowLabel, g.nowText, palette);
             if (g.hiddenCountY) {
               layers.push_back(
                   hiddenCountView(strip.layout.hiddenCount, *g.hiddenCountY, width, palette));
             }
             return ZStack(Alignment::topLeading, std::move(layers))
                 .frame(width, std::nullopt, Alignment::topLeading);
           });
         })
      .frame(std::nullopt, stripHeight);
}

}  // namespace orvel
