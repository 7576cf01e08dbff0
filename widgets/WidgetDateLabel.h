#pragma once

#include <string>

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/ui/View.h"

namespace orvel {

// A date as its wide weekday name above its large day-of-month number: the head of the agenda's
// wide layout. Takes no palette: it rebuilds the widget's palette from the environment
// (`widgetTheme`, `widgetAppearance`, colour scheme, rendering mode) and formats in the
// environment's calendar.
struct WidgetDateLabel {
  platform::foundation::Date date{};

  [[nodiscard]] platform::ui::View body() const;
};

// The wide weekday name of `date` in the calendar's time zone and locale ("Monday").
[[nodiscard]] std::string wideWeekdayText(platform::foundation::Date date,
                                          const platform::foundation::Calendar& calendar);
// The day of the month of `date` through the localized format "%lld" ("21"); empty when the
// calendar cannot tell.
[[nodiscard]] std::string dayOfMonthText(platform::foundation::Date date,
                                         const platform::foundation::Calendar& calendar);

}  // namespace orvel
