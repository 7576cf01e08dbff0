#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"

namespace orvel {

// When every timeline asks to be rebuilt: the earlier of the next midnight after `now` in
// `calendar` and half an hour from now. A midnight that the time zone skips is replaced by the
// first moment of that day (the end of the gap). When the calendar finds no next day, an hour
// from now stands in for it, so the half hour wins.
[[nodiscard]] platform::foundation::Date nextRefreshDate(
    platform::foundation::Date now, const platform::foundation::Calendar& calendar);

}  // namespace orvel
