#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "model/snapshot/ColorPair.h"

namespace orvel::snapshot {

// The host app's colour roles. Without `overdue` the palette uses the system red, without
// `coral` a fixed coral.
struct Theme {
  ColorPair accent{};
  ColorPair background{};
  ColorPair ink{};
  ColorPair mutedInk{};
  ColorPair separator{};
  std::optional<ColorPair> overdue{};
  std::optional<ColorPair> coral{};

  bool operator==(const Theme&) const = default;
};

void from_json(const nlohmann::json& j, Theme& out);
void to_json(nlohmann::json& j, const Theme& value);

}  // namespace orvel::snapshot
