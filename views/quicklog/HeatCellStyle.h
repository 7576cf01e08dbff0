#pragma once

#include <optional>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/Color.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetPalette.h"

// The size and colours of the week heat map's cells, from the entry's cell shape and value
// setting and the palette.
namespace orvel {

// Whether a cell's day lies after the entry's day.
enum class HeatCellDay { todayOrEarlier, future };

// The side of a cell's mark: 12 points for plus marks, 20 for circles and rounded squares.
[[nodiscard]] double heatCellSize(const OrvelWidgetEntry& entry);

// The mark's fill. Without a level, `emptyHeatCellFill`. Themed, or without value texts, or with
// plus marks: the template's colour at the level's opacity. Otherwise (value texts in plain
// circles or squares, which must stay readable): the contrast colour at 0.14 + 0.3 × level.
[[nodiscard]] platform::ui::Color heatCellFill(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, std::optional<double> level,
    HeatCellDay day, const OrvelWidgetEntry& entry, const WidgetPalette& palette);

// The fill of a cell without a level: the muted colour, fainter for future days and for the
// larger shapes, and for a past plus mark when not themed, so that the lowest level stands out.
[[nodiscard]] platform::ui::Color emptyHeatCellFill(HeatCellDay day, const OrvelWidgetEntry& entry,
                                                    const WidgetPalette& palette);

// The colour of the value text: themed, white on cells of level 0.7 or more, else the ink;
// otherwise the contrast colour.
[[nodiscard]] platform::ui::Color heatCellValueColor(std::optional<double> level,
                                                     const WidgetPalette& palette);

}  // namespace orvel
