#include "views/quicklog/HeatCellStyle.h"

namespace orvel {

using platform::ui::Color;

namespace {

constexpr double kPlusSize = 12;
constexpr double kShapeSize = 20;
constexpr double kValueFillBase = 0.14;
constexpr double kValueFillPerLevel = 0.3;
constexpr double kWhiteTextLevel = 0.7;
// Not themed, a plus mark of the lowest level is the contrast colour at 0.88 × 0.4, barely
// stronger than an empty one at 0.64 × 0.52; there an empty day's plus is fainter, so that a
// logged day stands out from it by more than 0.1 of opacity.
constexpr double kPlainEmptyPlusOpacity = 0.36;

}  // namespace

double heatCellSize(const OrvelWidgetEntry& entry) {
  return entry.weekCellShape == WidgetHeatCellShape::plus ? kPlusSize : kShapeSize;
}

Color heatCellFill(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                   std::optional<double> level, HeatCellDay day, const OrvelWidgetEntry& entry,
                   const WidgetPalette& palette) {
  // Has to come first, because both returns below dereference `level`.
  if (!level) return emptyHeatCellFill(day, entry, palette);
  if (palette.isThemed() || !entry.weekShowsValues ||
      entry.weekCellShape == WidgetHeatCellShape::plus) {
    return palette.itemColor(quickTemplate.color).opacity(*level);
  }
  // Level 0.5 gives an opacity of 0.14 + 0.15 = 0.29 and level 1 gives 0.44, so the fill stays
  // light under the text.
  return palette.contrastColor().opacity(kValueFillBase + kValueFillPerLevel * *level);
}

Color emptyHeatCellFill(HeatCellDay day, const OrvelWidgetEntry& entry,
                        const WidgetPalette& palette) {
  const Color base = palette.mutedTextColor();
  const bool future = day == HeatCellDay::future;
  if (entry.weekCellShape == WidgetHeatCellShape::plus) {
    if (future) return base.opacity(0.3);
    return base.opacity(palette.isThemed() ? 0.52 : kPlainEmptyPlusOpacity);
  }
  return base.opacity(future ? 0.1 : 0.18);
}

Color heatCellValueColor(std::optional<double> level, const WidgetPalette& palette) {
  // The level is tested for presence before it is read; a themed cell without one takes the ink.
  if (palette.isThemed() && level && *level >= kWhiteTextLevel) return Color::white();
  return palette.inkColor();
}

}  // namespace orvel
