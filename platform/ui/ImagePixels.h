#pragma once

#include <cstdint>
#include <cstring>

#include "platform/ui/Bitmap.h"

namespace platform::ui {

// Pixel access for `Bitmap`: one premultiplied ARGB32 word per pixel, as Cairo stores it.

// A transparent bitmap of the given size in pixels; the caller has checked that it is sane.
[[nodiscard]] inline Bitmap makeBitmap(std::int64_t width, std::int64_t height, double scale = 1) {
  Bitmap bitmap{.width = width, .height = height, .stride = width * 4, .scale = scale};
  bitmap.pixels.assign(static_cast<std::size_t>(bitmap.stride * height), 0);
  return bitmap;
}

[[nodiscard]] inline std::uint32_t pixelAt(const Bitmap& bitmap, std::int64_t x, std::int64_t y) {
  std::uint32_t word = 0;
  std::memcpy(&word, bitmap.pixels.data() + y * bitmap.stride + x * 4, sizeof word);
  return word;
}

inline void setPixel(Bitmap& bitmap, std::int64_t x, std::int64_t y, std::uint32_t word) {
  std::memcpy(bitmap.pixels.data() + y * bitmap.stride + x * 4, &word, sizeof word);
}

// The premultiplied ARGB32 word of straight 8-bit components.
[[nodiscard]] constexpr std::uint32_t premultipliedPixel(std::uint32_t red, std::uint32_t green,
                                                         std::uint32_t blue, std::uint32_t alpha) {
  const auto times = [alpha](std::uint32_t c) { return (c * alpha + 127) / 255; };
  return (alpha << 24) | (times(red) << 16) | (times(green) << 8) | times(blue);
}

}  // namespace platform::ui
