#pragma once

#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// One to-do under the timeline widget's strip: a thin rounded outline holding the agenda's check
// control and a link to the to-do in the host app with its title over its time line. The caller
// decides which items are shown, the day the widget is about (`referenceDay`), the item's own
// day (`itemDay`: the start of its calendar day when all-day, else its ledger day) and the
// height.
struct TimelineCard {
  static constexpr double kCornerRadius = 12;

  OrvelWidgetSnapshot::AgendaItem item{};
  platform::foundation::Date referenceDay{};
  platform::foundation::Date itemDay{};
  double height = 44;
  WidgetPalette palette{};

  [[nodiscard]] platform::ui::View body() const;
};

// The card's time line: the date range of a timed item lasting a day or more ("3/5–3/7");
// otherwise "All day" or the time range, after the item day's abbreviated weekday when that is
// not the reference day ("Fri 09:00–09:15").
[[nodiscard]] std::string cardTimeText(const OrvelWidgetSnapshot::AgendaItem& item,
                                       platform::foundation::Date referenceDay,
                                       platform::foundation::Date itemDay,
                                       const platform::foundation::Calendar& calendar);

}  // namespace orvel
