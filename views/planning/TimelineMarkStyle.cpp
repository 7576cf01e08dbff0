#include "views/planning/TimelineMarkStyle.h"

#include "model/ItemRules.h"
#include "widgets/RoleColor.h"

namespace orvel {

using platform::ui::Color;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

Color mutedText(const WidgetPalette& palette) {
  return roleColor(palette, palette.theme.mutedInk, WidgetPalette::kMutedTextOpacity);
}

}  // namespace

Color timelineMarkColor(const Item& item, const WidgetPalette& palette) {
  return item.isDone ? mutedText(palette) : palette.itemColor(item.color);
}

Color timelineTitleColor(const Item& item, const WidgetPalette& palette) {
  return item.isDone ? mutedText(palette)
                     : roleColor(palette, palette.theme.ink, WidgetPalette::kPrimaryTextOpacity);
}

std::string timelineMarkAccessibilityLabel(const Item& item,
                                           const platform::foundation::Calendar& calendar) {
  return item.title + " " + timeRangeText(item, calendar);
}

}  // namespace orvel
