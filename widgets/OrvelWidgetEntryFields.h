#pragma once

#include <nlohmann/json.hpp>

#include "widgets/OrvelWidgetEntry.h"
#include "widgets/StickerCalendarEntry.h"

namespace orvel {

// A moment as the host shows it: its ISO 8601 UTC text with milliseconds (years outside 0000 to
// 9999 expanded, with a sign and six digits), or null for one that has none (beyond 999,999
// years either side, or not finite).
[[nodiscard]] nlohmann::ordered_json dateJson(platform::foundation::Date date);

// The entry's own settings as JSON, for the host to show: every field but `date` and
// `snapshot`, in declaration order; an absent optional is null, dates are ISO 8601 UTC texts
// with milliseconds and the transparency is its number.
[[nodiscard]] nlohmann::ordered_json entryFields(const OrvelWidgetEntry& entry);

// The same for the sticker calendar's entry: the template (its `id` and `title`, or null), the
// displayed month, the choice's expiry, the days with their counts and stickers, the pixel size
// of each loaded thumbnail by sticker (in UUID order) and the appearance.
[[nodiscard]] nlohmann::ordered_json entryFields(const StickerCalendarEntry& entry);

}  // namespace orvel
