#pragma once

#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"

namespace orvel {

// What a screen reader says for a bar or a moment of the timeline's strip: the title, a blank
// and the item's time range ("Stand-up 09:00–09:15").
[[nodiscard]] std::string timelineMarkAccessibilityLabel(
    const OrvelWidgetSnapshot::AgendaItem& item, const platform::foundation::Calendar& calendar);

}  // namespace orvel
