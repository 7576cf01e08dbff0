#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFields.h"

namespace orvel::snapshot {

// The marks of one calendar day, keyed by its day key "%04d-%02d-%02d".
struct CalendarDayDecoration {
  std::string dayKey{};
  std::optional<std::string> lunarMonthDay{};
  std::optional<std::string> lunarDay{};
  bool isLunarFirstDay = false;
  std::vector<std::string> festivals{};
  std::optional<std::string> solarTerm{};
  // "holiday" is a statutory day off; any other value an adjusted working day.
  std::optional<std::string> statutoryStatus{};

  bool operator==(const CalendarDayDecoration&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<CalendarDayDecoration>) {
  using R = CalendarDayDecoration;
  using platform::foundation::json::field;
  return std::tuple{field("dayKey", &R::dayKey),
                    field("lunarMonthDay", &R::lunarMonthDay),
                    field("lunarDay", &R::lunarDay),
                    field("isLunarFirstDay", &R::isLunarFirstDay),
                    field("festivals", &R::festivals),
                    field("solarTerm", &R::solarTerm),
                    field("statutoryStatus", &R::statutoryStatus)};
}

}  // namespace orvel::snapshot
