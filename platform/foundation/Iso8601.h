#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Date.h"

namespace platform::foundation {

// "2026-12-21T01:30:00.000Z": the moment in UTC with milliseconds (rounded down to the
// millisecond), computed without time zone data. A year outside 0000 to 9999 is written with a
// sign and six digits ("+010000-01-01T00:00:00.000Z", "-000001-12-31T23:59:59.000Z"); empty
// for a moment that is not finite or lies outside the years -999999 to 999999.
[[nodiscard]] std::string iso8601UtcText(Date date);

// Reads "YYYY-MM-DDTHH:MM[:SS[.fraction]]" followed by "Z" or an offset "+HH:MM" / "-HH:MM"
// (also "+HHMM" and "+HH"). A moment without a zone is refused, as is anything else that is not
// exactly that shape or names a field out of its range.
[[nodiscard]] std::optional<Date> parseIso8601(std::string_view text);

}  // namespace platform::foundation
