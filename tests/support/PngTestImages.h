#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"

namespace platform::ui::test_support {

// A straight (not premultiplied) 8-bit colour.
struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  bool operator==(const Rgba&) const = default;
};

enum class PngKind { rgba, rgb, grey, greyAlpha, palette };
enum class ExifPlace { beforeImageData, afterImageData };

// What to encode: a picture given by its colour at each pixel, stored in `kind` at `bitDepth`
// (grey may go down to 1 bit, keeping the high bits; 16 bits repeat each byte; a palette holds
// every distinct colour, with transparency when any is not opaque).
struct PngPicture {
  int width = 1;
  int height = 1;
  PngKind kind = PngKind::rgba;
  int bitDepth = 8;
  bool interlaced = false;
  std::function<Rgba(int x, int y)> pixel = [](int, int) { return Rgba{}; };
  std::vector<std::uint8_t> exif{};
  ExifPlace exifPlace = ExifPlace::beforeImageData;
};

// The PNG file of `picture`, written with libpng.
[[nodiscard]] std::string encodePng(const PngPicture& picture);

// EXIF data (a TIFF header and one directory) holding just the orientation tag.
[[nodiscard]] std::vector<std::uint8_t> exifWithOrientation(std::uint16_t orientation,
                                                            bool bigEndian = false);

// The straight colour of a premultiplied bitmap pixel (exact for opaque pixels).
[[nodiscard]] Rgba straightPixel(const Bitmap& bitmap, std::int64_t x, std::int64_t y);

}  // namespace platform::ui::test_support
