#pragma once

// The provider of the sticker calendar widget ("orvel.stickerCalendar"). It builds one entry per
// timeline from a fresh snapshot, the template's stored month choice and the sticker pictures in
// the container; it never consults the tap-reload marker.

#include <optional>

#include "intents/Services.h"
#include "intents/StickerCalendarWidgetIntent.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"
#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineContext.h"
#include "widgets/StickerCalendarEntry.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// Sticker pictures are read as thumbnails whose longer side is at most this many pixels.
inline constexpr std::int64_t kStickerThumbnailPixels = 96;

// The entry of the template `recordID` (none: the snapshot's default note template; an unknown
// one: no template), built now. Its month is the template's month choice while that is fresh,
// else the current month; its days are the template's summary days of that month; its images
// are the thumbnails of the stickers each day draws, each distinct sticker read once from
// "Library/Caches/StickerCalendar-v1/<UUID>.png" in the container. Never fails: whatever cannot
// be read is left out.
[[nodiscard]] StickerCalendarEntry makeStickerCalendarEntry(
    const std::optional<platform::foundation::Uuid>& recordID, const WidgetAppearance& appearance,
    const Services& services);

// When the entry's timeline asks to be rebuilt: `nextRefreshDate` of its date, or the expiry of
// its month choice when that comes first.
[[nodiscard]] platform::foundation::Date stickerCalendarReloadDate(
    const StickerCalendarEntry& entry, const platform::foundation::Calendar& calendar);

struct StickerCalendarProvider {
  using Entry = StickerCalendarEntry;
  using Intent = StickerCalendarWidgetIntent;

  // Now, the loaded snapshot and its default note template, the current moment as the month
  // (not its start), no days or images, the default appearance.
  [[nodiscard]] Entry placeholder(const platform::widgetkit::TimelineContext& context,
                                  const Services& services) const;
  [[nodiscard]] Entry snapshot(const Intent& intent,
                               const platform::widgetkit::TimelineContext& context,
                               const Services& services) const;
  // Exactly one entry, reloaded at `stickerCalendarReloadDate`.
  [[nodiscard]] platform::widgetkit::Timeline<Entry> timeline(
      const Intent& intent, const platform::widgetkit::TimelineContext& context,
      const Services& services) const;
};

}  // namespace orvel
