#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The sticker calendar's data in the snapshot. Every field is required.
struct OrvelStickerCalendarSummary {
  // One template's stickers on one day.
  struct Day {
    platform::foundation::Uuid templateID{};
    // A moment within the day.
    platform::foundation::Date date{};
    std::int64_t recordCount = 0;
    std::int64_t stickerCount = 0;
    // In drawing order; each names a sticker image.
    std::vector<platform::foundation::Uuid> stickerIDs{};

    bool operator==(const Day&) const = default;
  };

  // The month the host app summarised; days are selected by their own `date`.
  platform::foundation::Date month{};
  // May hold several templates and several months, in the host app's order.
  std::vector<Day> days{};

  bool operator==(const OrvelStickerCalendarSummary&) const = default;
};

void from_json(const nlohmann::json& j, OrvelStickerCalendarSummary::Day& out);
void to_json(nlohmann::json& j, const OrvelStickerCalendarSummary::Day& value);
void from_json(const nlohmann::json& j, OrvelStickerCalendarSummary& out);
void to_json(nlohmann::json& j, const OrvelStickerCalendarSummary& value);

}  // namespace orvel
