#pragma once

#include <cstdint>
#include <vector>

namespace platform::ui {

// Decoded pixels: premultiplied ARGB32 (one native-endian 32-bit word per pixel, as Cairo's
// CAIRO_FORMAT_ARGB32 stores it), rows top to bottom with `stride` bytes each. `scale` is the
// number of pixels per point, so the bitmap is width / scale points wide.
struct Bitmap {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::int64_t stride = 0;
  double scale = 1;
  std::vector<std::uint8_t> pixels{};

  [[nodiscard]] double pointWidth() const { return scale > 0 ? width / scale : 0; }
  [[nodiscard]] double pointHeight() const { return scale > 0 ? height / scale : 0; }
  bool operator==(const Bitmap&) const = default;
};

}  // namespace platform::ui
