#pragma once

#include <cstdint>
#include <span>

namespace platform::ui {

// How the stored pixels are turned to be seen upright: the EXIF orientation values 1 to 8.
enum class ImageOrientation : std::uint8_t {
  up = 1,
  upMirrored = 2,
  down = 3,
  downMirrored = 4,
  leftMirrored = 5,
  right = 6,
  rightMirrored = 7,
  left = 8,
};

// True for the orientations that turn the picture a quarter: its width and height swap.
[[nodiscard]] constexpr bool swapsAxes(ImageOrientation orientation) {
  return static_cast<std::uint8_t>(orientation) >= 5;
}

// The orientation tag of the first image directory of EXIF data (a TIFF header, byte order "II"
// or "MM", as a PNG eXIf chunk holds it; a leading "Exif\0\0" is skipped). Data without the tag,
// with a value outside 1 to 8, or truncated anywhere gives `up`.
[[nodiscard]] ImageOrientation exifOrientation(std::span<const std::uint8_t> exif);

}  // namespace platform::ui
