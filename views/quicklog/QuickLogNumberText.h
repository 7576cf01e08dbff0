#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Calendar.h"

namespace orvel {

// A quick-log number with its unit, as the quick-log cells and the week summaries show it: the
// value in the calendar's locale with 0 to 8 fraction digits and no grouping ("1234.5", in
// German "1234,5"), then, when the unit is not blank, one space and the unit without the white
// space around it ("2.5 kg").
[[nodiscard]] std::string quickLogNumberText(const std::optional<std::string>& unit, double value,
                                             const platform::foundation::Calendar& calendar);

}  // namespace orvel
