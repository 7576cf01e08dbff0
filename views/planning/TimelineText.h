#pragma once

#include <string>
#include <string_view>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeasurer.h"

// The timeline widget's small texts: hour labels, the now label, moment titles, the next-to-do
// label and the card times are set in the system font with monospaced digits, and their widths
// are taken in that same font, so what is measured is what is drawn.
namespace orvel {

// The system font of `size` and `weight` with monospaced digits.
[[nodiscard]] platform::ui::Font timelineTextFont(double size, platform::ui::FontWeight weight);

// The width of `text` set in `timelineTextFont(size, weight)`, rounded up to a whole point.
[[nodiscard]] double monospacedTextWidth(std::string_view text, double size,
                                         platform::ui::FontWeight weight,
                                         const platform::ui::TextMeasurer& measurer);

// The hour and minute of `date` on the calendar's clock as "9:05", "14:30" or "0:00"; a
// component the calendar cannot tell counts as 0.
[[nodiscard]] std::string hourMinuteText(platform::foundation::Date date,
                                         const platform::foundation::Calendar& calendar);

// The abbreviated weekday of `date` in the calendar's time zone and locale ("Thu").
[[nodiscard]] std::string abbreviatedWeekdayText(platform::foundation::Date date,
                                                 const platform::foundation::Calendar& calendar);

}  // namespace orvel
