#pragma once

#include <cstddef>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The agenda widget's list of the day: as many rows as fit into the height it is given, each
// exactly as high as the fitting rule measures it, with no mark for the rows left out; and
// "No events today" when the day has no to-do at all (`isEmptyDay`, not an empty list: a day
// whose to-dos are all done and hidden shows an empty list without the text). Measures with the
// layout's own text measurer, so the rows fit exactly as they are drawn.
struct AgendaTaskList {
  std::vector<OrvelWidgetSnapshot::AgendaItem> items{};
  bool isEmptyDay = false;
  WidgetPalette palette{};
  platform::ui::ScaledMetric titleSize{14, platform::ui::TextStyle::Body};
  platform::ui::ScaledMetric timeTextSize{11, platform::ui::TextStyle::Caption};

  [[nodiscard]] platform::ui::View body() const;
};

// The row fonts: the title in medium weight, the time text with monospaced digits.
[[nodiscard]] platform::ui::Font agendaTitleFont(double size);
[[nodiscard]] platform::ui::Font agendaTimeFont(double size);

// The height of an item's row in a list `width` wide: an all-day item max(title line + 2, 22); a
// timed one max(title line + its time text wrapped for width - 44 (at least 1), rounded up, + 6,
// 44), and 44 when that is no number. The title line is ceil(ascender - descender + leading).
[[nodiscard]] double agendaRowHeight(const OrvelWidgetSnapshot::AgendaItem& item, double titleSize,
                                     double timeTextSize, double width,
                                     const platform::ui::TextMeasurer& measurer,
                                     const platform::foundation::Calendar& calendar);

// How many rows, from the first, fit into `height` with no spacing between them: the largest
// count whose running total is at most `height` (none for a negative or non-number height).
[[nodiscard]] std::size_t fittingRowCount(const std::vector<double>& rowHeights, double height);

}  // namespace orvel
