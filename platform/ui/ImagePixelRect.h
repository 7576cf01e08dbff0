#pragma once

#include <cstdint>

namespace platform::ui {

// A rectangle of whole pixels, measured from the top-left corner of a bitmap.
struct ImagePixelRect {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;

  bool operator==(const ImagePixelRect&) const = default;
};

}  // namespace platform::ui
