/*
 * Turns one date into two strings and stacks them in the palette's accent and ink colours.
 * Calendar and palette are both read inside the reader's closure, so text and colours are worked
 * out when it runs, not when the label is built.
 */
#include "widgets/WidgetDateLabel.h"

#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::CalendarComponent;
using platform::foundation::Date;

std::string wideWeekdayText(Date date, const Calendar& calendar) {
  return platform::foundation::DateFormatter::withSkeleton("EEEE", calendar).string(date);
}

std::string dayOfMonthText(Date date, const Calendar& calendar) {
  const auto day = calendar.component(CalendarComponent::day, date);
  // Without a day component the result is empty, and the label then stacks an empty text under the
  // weekday.
  if (!day) return {};
  return platform::foundation::localizedFormat("%lld", {*day});
}

View WidgetDateLabel::body() const {
  // Copied so that the closure holds the date itself and not a pointer to this label, which may be
  // gone when it runs.
  const Date shown = date;
  return EnvironmentReader([shown](const EnvironmentValues& env) {
    const WidgetPalette palette = WidgetPalette::fromEnvironment(env);
    const Calendar& calendar = env.get<CalendarKey>();
    return VStack(HorizontalAlignment::Leading, 0,
                  {Text(wideWeekdayText(shown, calendar))
                       .font(Font::system(12, FontWeight::Medium))
                       .foregroundStyle(palette.accentColor())
                       .widgetAccentable(),
                   Text(dayOfMonthText(shown, calendar))
                       .font(Font::system(32, FontWeight::Semibold))
                       .foregroundStyle(palette.inkColor())})
        .lineLimit(1)
        .fixedSize(false, true);
  });
}

}  // namespace orvel
