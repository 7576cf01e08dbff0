#pragma once

#include <string_view>

#include "ledger/TimelineBar.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// An item without an end in the timeline strip: a 6-point dot on a thin stem at the item's
// time, then, `labelGap` after it, the title in the `labelWidth` the strip left for it (none
// for 0), faded at its end when it does not fit. One accessibility element of the title and
// time range.
struct TimelineMomentView {
  static constexpr double kHeight = 18;
  static constexpr double kDotSize = 6;
  static constexpr double kLabelSize = 10;

  TimelineBar bar{};
  double labelWidth = 0;
  double labelGap = 3;
  WidgetPalette palette{};

  // Whether a title cut to `labelWidth` fades: its width with monospaced digits at 10 points,
  // medium, is greater than the label width.
  [[nodiscard]] static bool labelFades(std::string_view title, double labelWidth,
                                       const platform::ui::TextMeasurer& measurer);

  [[nodiscard]] platform::ui::View body() const;
};

}  // namespace orvel
