#pragma once

#include <cstdint>

#include "platform/foundation/JsonFields.h"

namespace orvel::snapshot {

// One colour for the two colour schemes, each 0xRRGGBB: red in bits 16-23, green in 8-15, blue
// in 0-7, sRGB, fully opaque. Bits 24-31 are carried but never drawn.
struct ColorPair {
  std::uint32_t light = 0;
  std::uint32_t dark = 0;

  bool operator==(const ColorPair&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<ColorPair>) {
  using R = ColorPair;
  using platform::foundation::json::field;
  return std::tuple{field("light", &R::light), field("dark", &R::dark)};
}

}  // namespace orvel::snapshot
