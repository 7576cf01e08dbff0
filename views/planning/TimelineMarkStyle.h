#pragma once

#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/ui/Color.h"
#include "widgets/WidgetPalette.h"

// The colours the timeline widget's pieces share, and what a screen reader says for a bar or a
// moment of its strip.
namespace orvel {

// The roles of the timeline widget's texts and lines: themed, the theme's ink, muted ink, accent,
// separator and accent again; otherwise the contrast colour at 1.0, 0.64, 0.92, 0.32 and 0.24.
struct TimelineRoleColors {
  platform::ui::Color ink;
  platform::ui::Color muted;
  platform::ui::Color accent;
  // Card outlines and hour gridlines.
  platform::ui::Color separator;
  // The fill behind today's number in the month grid and behind the now time on the strip; what
  // is written on it takes the palette's `onAccentColor`.
  platform::ui::Color todayFill;
};

[[nodiscard]] TimelineRoleColors timelineRoleColors(const WidgetPalette& palette);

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
