#pragma once

#include <optional>

#include "platform/foundation/Date.h"

namespace orvel {

// The ranges against which the items of one ledger day are placed. Each range includes `lower`
// and excludes `upper`; an absent range drops the items that need it.
struct LedgerDayBounds {
  struct Range {
    platform::foundation::Date lower{};
    platform::foundation::Date upper{};

    [[nodiscard]] bool contains(platform::foundation::Date moment) const {
      return lower <= moment && moment < upper;
    }

    bool operator==(const Range&) const = default;
  };

  // The calendar day, for all-day items.
  std::optional<Range> allDay{};
  // The day shifted by the ledger day-start hour, for timed items.
  std::optional<Range> timed{};

  bool operator==(const LedgerDayBounds&) const = default;
};

}  // namespace orvel
