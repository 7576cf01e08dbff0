#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/OrvelStickerCalendarSummary.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"
#include "platform/ui/Bitmap.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// A day cell draws at most this many stickers; only these are ever loaded. The badge counts the
// rest from the day's `stickerCount`.
inline constexpr std::size_t kDrawnStickersPerDay = 3;

// The timeline entry of the sticker calendar widget: one template's stickers in one month.
struct StickerCalendarEntry {
  // When it was built ("now"); also the moment its view computes with.
  platform::foundation::Date date{};
  // Never null: by default the empty snapshot that entries share.
  std::shared_ptr<const OrvelWidgetSnapshot> snapshot = OrvelWidgetEntry::sharedEmptySnapshot();
  // The template whose stickers are shown; none when the configured record no longer exists, or
  // when nothing is configured and the snapshot has no note template.
  std::optional<OrvelWidgetSnapshot::QuickTemplate> quickTemplate{};
  // A moment inside the month shown: its start in built entries, the entry's date in the
  // placeholder.
  platform::foundation::Date displayedMonth{};
  // When an honoured month choice runs out (its `selectedAt` + 600 s); none without one.
  std::optional<platform::foundation::Date> selectionExpiry{};
  // The template's summary days in the displayed month, in snapshot order.
  std::vector<OrvelStickerCalendarSummary::Day> days{};
  // Thumbnails by sticker; only stickers that were found and decoded.
  std::unordered_map<platform::foundation::Uuid, std::shared_ptr<const platform::ui::Bitmap>>
      images{};
  WidgetAppearance appearance{};
};

// The stickers of `day` that are loaded and drawn: the first `kDrawnStickersPerDay` of its
// `stickerIDs`, in order.
[[nodiscard]] std::span<const platform::foundation::Uuid> drawnStickers(
    const OrvelStickerCalendarSummary::Day& day);

}  // namespace orvel
