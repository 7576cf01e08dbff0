/*
 * Cuts a day's sticker list to a borrowed view, valid only while the day's list lives unchanged.
 */
#include "widgets/StickerCalendarEntry.h"

#include <algorithm>

namespace orvel {

std::span<const platform::foundation::Uuid> drawnStickers(
    const OrvelStickerCalendarSummary::Day& day) {
  // `first` needs a count within the size: five IDs give three, two give two.
  return std::span(day.stickerIDs).first(std::min(day.stickerIDs.size(), kDrawnStickersPerDay));
}

}  // namespace orvel
