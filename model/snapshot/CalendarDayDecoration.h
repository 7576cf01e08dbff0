#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

void from_json(const nlohmann::json& j, CalendarDayDecoration& out);
void to_json(nlohmann::json& j, const CalendarDayDecoration& value);

}  // namespace orvel::snapshot
