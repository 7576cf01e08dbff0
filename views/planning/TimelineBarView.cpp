/*
 * Turns a timeline item into a bar: the title is measured first to choose its size and whether it
 * is cut, then framed to the bar and laid over a tinted plate and, for some items, a blurred
 * shadow. All of this happens inside an environment reader, because the measurer and the calendar
 * come from the layout.
 */
#include "views/planning/TimelineBarView.h"

#include <algorithm>

#include "platform/ui/EnvironmentKeys.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/TimelineFade.h"
#include "views/planning/TimelineMarkStyle.h"

namespace orvel {

using namespace platform::ui;
using platform::widgetkit::WidgetRenderingMode;

namespace {

constexpr double kRegularTitleSize = 10;
constexpr double kSmallTitleSize = 9;
constexpr double kThemedFillOpacity = 0.16;
constexpr double kPlainFillOpacity = 0.22;
constexpr double kBorderOpacity = 0.55;
constexpr double kBorderWidth = 0.65;
constexpr double kShadowOpacity = 0.32;
constexpr double kShadowBlur = 6;
constexpr double kShadowDrop = 4;

// Used for both measuring and drawing; if the two used different fonts, the chosen fit would no
// longer match the drawn title.
Font titleFont(double size) { return Font::system(size, FontWeight::Medium); }

// The fixed size keeps the title at its full width, so a long one runs past the bar rather than
// being shortened with an ellipsis.
View title(const TimelineBar& bar, double size, const WidgetPalette& palette) {
  return Text(bar.item.title)
      .font(titleFont(size))
      .foregroundStyle(palette.titleColor(bar.item.isDone))
      .lineLimit(1)
      .padding(Edges::Leading, TimelineBarView::kTitleLeadingPadding)
      .padding(Edges::Trailing, TimelineBarView::kTitleTrailingPadding)
      .fixedSize();
}

}  // namespace

TimelineBarView::TitleFit TimelineBarView::titleFit(std::string_view title, double width,
                                                    const TextMeasurer& measurer) {
  // The negated comparison also sends a width that is not a number to None.
  if (!(width >= kMinimumTitleWidth)) return TitleFit::None;
  constexpr double kPaddings = kTitleLeadingPadding + kTitleTrailingPadding;
  // A title 40 points wide needs 40 + 5 + 2 = 47, so a bar of 47 takes it at this size and one of
  // 46 goes on to the smaller one.
  if (measurer.width(title, titleFont(kRegularTitleSize)) + kPaddings <= width) {
    return TitleFit::Regular;
  }
  if (measurer.width(title, titleFont(kSmallTitleSize)) + kPaddings <= width) {
    return TitleFit::Small;
  }
  return TitleFit::SmallFaded;
}

// A bar 6 wide gets a radius of 3; from 10 on it stays at 5.
double TimelineBarView::cornerRadius(double width) {
  return std::min(width / 2, kMaximumCornerRadius);
}

View TimelineBarView::body() const {
  const TimelineBarView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const WidgetPalette& palette = view.palette;
    const Color tint = palette.markColor(view.bar.item.color, view.bar.item.isDone);
    const Shape shape = RoundedRectangle(cornerRadius(view.width), RoundedCornerStyle::Continuous);
    const TitleFit fit = titleFit(view.bar.item.title, view.width, layoutMeasurer(env));

    View content = Color::clear();
    switch (fit) {
      case TitleFit::None:
        break;
      case TitleFit::Regular:
        content = title(view.bar, kRegularTitleSize, palette);
        break;
      case TitleFit::Small:
        content = title(view.bar, kSmallTitleSize, palette);
        break;
      case TitleFit::SmallFaded:
        // The frame comes before the clip and the mask, so both work on the bar's width and the
        // fade falls at the bar's end, not at the end of the longer title.
        content = title(view.bar, kSmallTitleSize, palette)
                      .frame(view.width, std::nullopt, Alignment::leading)
                      .clipped()
                      .mask(TimelineFade{}.body());
        break;
    }

    const double fillOpacity = palette.isThemed() ? kThemedFillOpacity : kPlainFillOpacity;
    const View plate = Fill(shape, tint.opacity(fillOpacity))
                           .overlay(StrokeBorder(shape, kBorderWidth, tint.opacity(kBorderOpacity)))
                           .widgetAccentable();
    const bool castsShadow = palette.mode == WidgetRenderingMode::fullColor &&
                             !palette.appearance.isTransparent && !view.bar.item.isDone;
    View drawn = content.frame(view.width, kHeight, Alignment::leading).background(plate);
    if (castsShadow) {
      // Added after the plate, so it lies behind it.
      drawn = drawn.background(
          Fill(shape, tint.opacity(kShadowOpacity)).blur(kShadowBlur).offset(0, kShadowDrop));
    }
    // The drawn children are ignored, so the label gives the full title even when the bar cuts it
    // or leaves it out.
    return drawn.accessibilityElement(AccessibilityChildBehavior::Ignore)
        .accessibilityLabel(timelineMarkAccessibilityLabel(view.bar.item, env.get<CalendarKey>()));
  });
}

}  // namespace orvel
