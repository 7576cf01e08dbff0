/*
 * Turns the widget palette into the colour roles that the timeline's views share, and picks an
 * item's colours by whether it is done. Marks and titles take their muted colour from the same
 * role, so a change there reaches both.
 */
#include "views/planning/TimelineMarkStyle.h"

#include "model/ItemRules.h"

namespace orvel {

using platform::ui::Color;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kPlainSeparatorOpacity = 0.32;
constexpr double kPlainTodayFillOpacity = 0.24;

}  // namespace

TimelineRoleColors timelineRoleColors(const WidgetPalette& palette) {
  return TimelineRoleColors{
      .ink = palette.inkColor(),
      .muted = palette.mutedTextColor(),
      .accent = palette.accentColor(),
      .separator = palette.roleColor(palette.theme.separator, kPlainSeparatorOpacity),
      .todayFill = palette.roleColor(palette.theme.accent, kPlainTodayFillOpacity)};
}

Color timelineMarkColor(const Item& item, const WidgetPalette& palette) {
  // Being done outranks the item's own colour, which is read only while the item is open.
  return item.isDone ? timelineRoleColors(palette).muted : palette.itemColor(item.color);
}

Color timelineTitleColor(const Item& item, const WidgetPalette& palette) {
  const TimelineRoleColors colors = timelineRoleColors(palette);
  return item.isDone ? colors.muted : colors.ink;
}

std::string timelineMarkAccessibilityLabel(const Item& item,
                                           const platform::foundation::Calendar& calendar) {
  return item.title + " " + timeRangeText(item, calendar);
}

}  // namespace orvel
