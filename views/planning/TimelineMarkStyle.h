#pragma once

#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/ui/Color.h"
#include "widgets/WidgetPalette.h"

// What the timeline strip's bars and moments share: their colours and what a screen reader says
// for them.
namespace orvel {

// The tint of a bar, a moment's dot and stem: the item's colour, muted once it is done.
[[nodiscard]] platform::ui::Color timelineMarkColor(const OrvelWidgetSnapshot::AgendaItem& item,
                                                    const WidgetPalette& palette);

// The colour of a bar's or a moment's title: ink, muted once the item is done.
[[nodiscard]] platform::ui::Color timelineTitleColor(const OrvelWidgetSnapshot::AgendaItem& item,
                                                     const WidgetPalette& palette);

// The title, a blank and the item's time range ("Stand-up 09:00–09:15").
[[nodiscard]] std::string timelineMarkAccessibilityLabel(
    const OrvelWidgetSnapshot::AgendaItem& item, const platform::foundation::Calendar& calendar);

}  // namespace orvel
