#pragma once

#include <cstdint>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/JsonFields.h"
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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelStickerCalendarSummary::Day>) {
  using R = OrvelStickerCalendarSummary::Day;
  using platform::foundation::json::field;
  return std::tuple{field("templateID", &R::templateID), field("date", &R::date),
                    field("recordCount", &R::recordCount), field("stickerCount", &R::stickerCount),
                    field("stickerIDs", &R::stickerIDs)};
}
// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelStickerCalendarSummary>) {
  using R = OrvelStickerCalendarSummary;
  using platform::foundation::json::field;
  return std::tuple{field("month", &R::month), field("days", &R::days)};
}

}  // namespace orvel
