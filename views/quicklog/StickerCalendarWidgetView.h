#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "intents/ShowStickerCalendarMonthIntent.h"
#include "model/OrvelStickerCalendarSummary.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/Size.h"
#include "platform/ui/View.h"
#include "widgets/StickerCalendarEntry.h"

namespace orvel {

// The "Sticker calendar" widget: the template's title, the month with its arrows, the weekday
// letters, and a grid of the month's days, each with its stickers fanned out and a "+N" badge
// for those it does not draw. Without a template it asks for one. Everything is worked out from
// the entry at its date, in the environment's calendar.
struct StickerCalendarWidgetView {
  StickerCalendarEntry entry{};

  [[nodiscard]] platform::ui::View body() const;
};

// The content function of the sticker calendar widget's declaration.
[[nodiscard]] platform::ui::View stickerCalendarWidgetView(const StickerCalendarEntry& entry);

// The grid's sizes for a content area and a number of cells.
struct StickerCalendarMetrics {
  // 1 with fewer than 7 cells, else the cells divided by 7.
  std::size_t rows = 1;
  // The width left by the padding and the column spacing, over 7; at least 1.
  double cellWidth = 1;
  // The height left by the padding, the header, the weekday row and the row spacing, over the
  // rows; at least 1.
  double cellHeight = 1;
  // The title's column beside the month (and the space that balances it): 0 to 60.
  double sideWidth = 0;

  bool operator==(const StickerCalendarMetrics&) const = default;
};

[[nodiscard]] StickerCalendarMetrics stickerCalendarMetrics(platform::ui::Size content,
                                                            std::size_t cellCount);

// Where the sticker at `index` of `count` drawn in a cell goes: its frame, its turn about its
// centre and its offset from the cell's centre. One sticker stands upright and large; two or
// three fan out, turned 8 degrees a step from the middle.
struct StickerPlacement {
  double width = 0;
  double height = 0;
  double rotationDegrees = 0;
  double offsetX = 0;
  double offsetY = 0;

  bool operator==(const StickerPlacement&) const = default;
};

[[nodiscard]] StickerPlacement stickerPlacement(std::size_t index, std::size_t count,
                                                double cellWidth, double cellHeight);

// "+N" for the stickers of a day beyond the three a cell draws, counted from `stickerCount`;
// none for three or fewer.
[[nodiscard]] std::optional<std::string> stickerBadgeText(std::int64_t stickerCount);

// One of the two month arrows.
struct StickerMonthArrow {
  // The month it asks for: the displayed month moved by the arrow's offset.
  platform::foundation::Date target{};
  // Not after the current month; a disabled arrow is only dimmed (its intent refuses).
  bool isEnabled = false;
  std::string symbol{};
  std::string accessibilityLabel{};
  ShowStickerCalendarMonthIntent intent{};
};

// The arrow of `offset` (-1 previous, +1 next) for the entry's template.
[[nodiscard]] StickerMonthArrow stickerMonthArrow(const StickerCalendarEntry& entry,
                                                  const OrvelWidgetSnapshot::QuickTemplate& shown,
                                                  int offset,
                                                  const platform::foundation::Calendar& calendar);

// What a day cell shows.
struct StickerDayCell {
  platform::foundation::Date date{};
  // The first summary day on the cell's calendar day, if any.
  std::optional<OrvelStickerCalendarSummary::Day> day{};
  // The stickers drawn, at most three.
  std::vector<platform::foundation::Uuid> stickers{};
  bool isToday = false;
  // After today: dimmed and not tappable.
  bool isFuture = false;
  std::string link{};
  std::string dayNumber{};
  std::string accessibilityLabel{};
  std::string accessibilityValue{};
  std::optional<std::string> badge{};
};

// The month's cells in grid order: none for a blank cell.
[[nodiscard]] std::vector<std::optional<StickerDayCell>> stickerDayCells(
    const StickerCalendarEntry& entry, const OrvelWidgetSnapshot::QuickTemplate& shown,
    const platform::foundation::Calendar& calendar);

// The displayed month as the locale writes a year and an abbreviated month ("Dec 2026").
[[nodiscard]] std::string stickerMonthTitle(platform::foundation::Date month,
                                            const platform::foundation::Calendar& calendar);

}  // namespace orvel
