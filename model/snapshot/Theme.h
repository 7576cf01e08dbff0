#pragma once

#include <optional>

#include "model/snapshot/ColorPair.h"
#include "platform/foundation/JsonFields.h"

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

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<Theme>) {
  using R = Theme;
  using platform::foundation::json::field;
  return std::tuple{field("accent", &R::accent),
                    field("background", &R::background),
                    field("ink", &R::ink),
                    field("mutedInk", &R::mutedInk),
                    field("separator", &R::separator),
                    field("overdue", &R::overdue),
                    field("coral", &R::coral)};
}

}  // namespace orvel::snapshot
