/*
 * Builds short time and weekday texts in the given calendar, and measures texts in the very font
 * that `timelineTextFont` supplies for drawing them.
 */
#include "views/planning/TimelineText.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/foundation/DateFormatter.h"

namespace orvel {

using platform::ui::Font;
using platform::ui::FontWeight;

Font timelineTextFont(double size, FontWeight weight) {
  return Font::system(size, weight).withMonospacedDigits();
}

double monospacedTextWidth(std::string_view text, double size, FontWeight weight,
                           const platform::ui::TextMeasurer& measurer) {
  // Rounding up keeps reserved room from falling a fraction short: 20.2 becomes 21.
  return std::ceil(measurer.width(text, timelineTextFont(size, weight)));
}

std::string hourMinuteText(platform::foundation::Date date,
                           const platform::foundation::Calendar& calendar) {
  const platform::foundation::DateComponents parts = calendar.dateComponents(date);
  // Only the minute is padded, so 9:05 keeps its zero and the hour gains none.
  return fmt::format("{}:{:02}", parts.hour.value_or(0), parts.minute.value_or(0));
}

std::string abbreviatedWeekdayText(platform::foundation::Date date,
                                   const platform::foundation::Calendar& calendar) {
  return platform::foundation::DateFormatter::withSkeleton("EEE", calendar).string(date);
}

}  // namespace orvel
