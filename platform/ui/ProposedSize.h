#pragma once

#include <limits>
#include <optional>

#include "platform/ui/Size.h"

namespace platform::ui {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// What a parent offers a child. An open dimension (std::nullopt) asks for the child's ideal size
// in that direction; 0 asks for its minimum and kInfinity for its maximum.
struct ProposedSize {
  std::optional<double> width;
  std::optional<double> height;

  [[nodiscard]] static ProposedSize unspecified() { return {}; }
  [[nodiscard]] static ProposedSize of(Size size) { return {size.width, size.height}; }
  // The proposal with open dimensions replaced by the given defaults.
  [[nodiscard]] Size replacingUnspecified(double w, double h) const {
    return {width.value_or(w), height.value_or(h)};
  }
  bool operator==(const ProposedSize&) const = default;
};

}  // namespace platform::ui
