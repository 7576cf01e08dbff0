/*
 * Joins an item's title and time range into one spoken text, using the calendar passed in.
 */
#include "views/planning/TimelineMarkStyle.h"

#include "model/ItemRules.h"

namespace orvel {

std::string timelineMarkAccessibilityLabel(const OrvelWidgetSnapshot::AgendaItem& item,
                                           const platform::foundation::Calendar& calendar) {
  return item.title + " " + timeRangeText(item, calendar);
}

}  // namespace orvel
