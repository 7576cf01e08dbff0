#pragma once

#include <optional>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/ShapeStyle.h"

namespace platform::ui {

// One piece of a text made of runs: its own text, and optionally its own colour and weight
// (else those of the environment).
struct TextRun {
  std::string text{};
  std::optional<ShapeStyle> style = std::nullopt;
  std::optional<FontWeight> weight = std::nullopt;
  bool operator==(const TextRun&) const = default;
};

// A run as layout set it: what of it shows (the cut run ends in "…"), its font, and its x from
// the leading edge of the text.
struct PlacedTextRun {
  std::string text{};
  Font font{};
  std::optional<ShapeStyle> style = std::nullopt;
  double x = 0;
  double width = 0;
  bool operator==(const PlacedTextRun&) const = default;
};

}  // namespace platform::ui
