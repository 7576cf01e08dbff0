#pragma once

#include <string_view>

#include "ledger/TimelineBar.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// An item with an end in the timeline strip: a rounded, tinted bar 18 points high and `width`
// wide, with the item's title inside when the bar is wide enough, a soft shadow below it in full
// colour while the item is open, and one accessibility element of the title and time range.
struct TimelineBarView {
  static constexpr double kHeight = 18;
  // Narrower bars show no title.
  static constexpr double kMinimumTitleWidth = 18;
  static constexpr double kTitleLeadingPadding = 5;
  static constexpr double kTitleTrailingPadding = 2;
  static constexpr double kMaximumCornerRadius = 5;

  // How a title sits in a bar, in the order tried: at 10 points, at 9 points, or at 9 points
  // cut at the bar's end with a fade; none in a bar narrower than 18 points.
  enum class TitleFit { None, Regular, Small, SmallFaded };

  TimelineBar bar{};
  double width = 0;
  WidgetPalette palette{};

  // The first way the title fits: its width at that size and the two paddings within the bar.
  [[nodiscard]] static TitleFit titleFit(std::string_view title, double width,
                                         const platform::ui::TextMeasurer& measurer);
  // Half the width, at most 5.
  [[nodiscard]] static double cornerRadius(double width);

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
