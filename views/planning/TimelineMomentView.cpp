/*
 * Draws an item without an end as a dot centred on a thin stem, with the title after it. The
 * environment supplies the measurer and the calendar, so the view is built inside an
 * EnvironmentReader. The title's measured width, in the same size and weight it is drawn in,
 * decides whether its end is faded or drawn plainly.
 */
#include "views/planning/TimelineMomentView.h"

#include "platform/ui/EnvironmentKeys.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/TimelineFade.h"
#include "views/planning/TimelineMarkStyle.h"
#include "views/planning/TimelineText.h"

namespace orvel {

using namespace platform::ui;

namespace {

constexpr double kStemOpacity = 0.5;
constexpr double kStemWidth = 1;

}  // namespace

bool TimelineMomentView::labelFades(std::string_view title, double labelWidth,
                                    const TextMeasurer& measurer) {
  // Strictly greater, because the strip can hand over the title's own width when it has room: a
  // title of 40 points in a 40-point label stays unfaded, and one of 41 fades.
  return monospacedTextWidth(title, kLabelSize, FontWeight::Medium, measurer) > labelWidth;
}

View TimelineMomentView::body() const {
  // The closure owns a copy, so it can run after this object is gone.
  const TimelineMomentView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const auto& item = view.bar.item;
    const Color tint = view.palette.markColor(item.color, item.isDone);
    const View marker =
        ZStack(Alignment::center,
               {Fill(Rectangle(), tint.opacity(kStemOpacity)).frame(kStemWidth, std::nullopt),
                Fill(Circle(), tint).frame(kDotSize, kDotSize)})
            .frame(kDotSize, std::nullopt)
            .widgetAccentable();
    const View label = If(view.labelWidth > 0, [&] {
      // Drawn in the font the strip measured it with, so a title that fits is never faded.
      const View text = Text(item.title)
                            .font(timelineTextFont(kLabelSize, FontWeight::Medium))
                            .foregroundStyle(view.palette.titleColor(item.isDone))
                            .lineLimit(1)
                            .fixedSize()
                            .frame(view.labelWidth, std::nullopt, Alignment::leading);
      if (labelFades(item.title, view.labelWidth, layoutMeasurer(env))) {
        return text.clipped().mask(TimelineFade{}.body());
      }
      return text;
    });
    return HStack(VerticalAlignment::Center, view.labelGap, {marker, label})
        .frame(std::nullopt, kHeight)
        .accessibilityElement(AccessibilityChildBehavior::Ignore)
        .accessibilityLabel(timelineMarkAccessibilityLabel(item, env.get<CalendarKey>()));
  });
}

}  // namespace orvel
