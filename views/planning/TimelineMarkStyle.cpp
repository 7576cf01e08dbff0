#include "views/planning/TimelineMarkStyle.h"

#include "model/ItemRules.h"
#include "widgets/RoleColor.h"

namespace orvel {

using platform::ui::Color;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kPlainSeparatorOpacity = 0.32;

}  // namespace

TimelineRoleColors timelineRoleColors(const WidgetPalette& palette) {
  return TimelineRoleColors{
      .ink = roleColor(palette, palette.theme.ink, WidgetPalette::kPrimaryTextOpacity),
      .muted = roleColor(palette, palette.theme.mutedInk, WidgetPalette::kMutedTextOpacity),
      .accent = roleColor(palette, palette.theme.accent, WidgetPalette::kAccentOpacity),
      .separator = roleColor(palette, palette.theme.separator, kPlainSeparatorOpacity)};
}

Color timelineMarkColor(const Item& item, const WidgetPalette& palette) {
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
