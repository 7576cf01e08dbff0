#pragma once

#include <nlohmann/json.hpp>

#include "widgets/OrvelWidgetEntry.h"
#include "widgets/StickerCalendarEntry.h"

namespace orvel {

// The entry's own settings as JSON, for the host to show: every field but `date` and
// `snapshot`, in declaration order; an absent optional is null, dates are ISO 8601 UTC texts
// with milliseconds and the transparency is its number.
[[nodiscard]] nlohmann::ordered_json entryFields(const OrvelWidgetEntry& entry);

// The same for the sticker calendar's entry: the template (its `id` and `title`, or null), the
// displayed month, the choice's expiry, the days with their counts and stickers, the pixel size
// of each loaded thumbnail by sticker (in UUID order) and the appearance.
[[nodiscard]] nlohmann::ordered_json entryFields(const StickerCalendarEntry& entry);

}  // namespace orvel
