#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

namespace orvel {

// The sticker calendar's month choice of one template, kept for a short while in the shared
// defaults as the JSON bytes of a `Value` under `key(templateID)`.
struct OrvelStickerCalendarSelection {
  // A choice counts for this many seconds after it was made.
  static constexpr double kFreshSeconds = 600.0;
  static constexpr std::string_view kKeyPrefix = "orvel.widgets.stickerMonth.v1.";

  struct Value {
    // The start of the chosen month.
    platform::foundation::Date month{};
    // When the user chose it.
    platform::foundation::Date selectedAt{};

    // selectedAt <= now < selectedAt + 600 s: a choice dated in the future does not count.
    [[nodiscard]] bool isFresh(platform::foundation::Date now) const;

    bool operator==(const Value&) const = default;
  };

  // The prefix followed by the template's upper-case UUID text.
  [[nodiscard]] static std::string key(const platform::foundation::Uuid& templateID);
};

void from_json(const nlohmann::json& j, OrvelStickerCalendarSelection::Value& out);
void to_json(nlohmann::json& j, const OrvelStickerCalendarSelection::Value& value);

}  // namespace orvel
