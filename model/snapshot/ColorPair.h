#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace orvel::snapshot {

// One colour for the two colour schemes, each 0xRRGGBB: red in bits 16-23, green in 8-15, blue
// in 0-7, sRGB, fully opaque. Bits 24-31 are carried but never drawn.
struct ColorPair {
  std::uint32_t light = 0;
  std::uint32_t dark = 0;

  bool operator==(const ColorPair&) const = default;
};

void from_json(const nlohmann::json& j, ColorPair& out);
void to_json(nlohmann::json& j, const ColorPair& value);

}  // namespace orvel::snapshot
