#pragma once

#include <cstdint>
#include <string>

#include <cairo.h>

namespace platform::ui {

// The PNG of a picture held as cairo holds an ARGB32 image: rows of `stride` bytes, each pixel a
// native-endian 32-bit word of premultiplied alpha, red, green and blue. The pixels written are
// the ones cairo's own writer writes (straight components, rounded the same way, colourless where
// fully transparent; RGB without alpha when every pixel is opaque); only the compression differs:
// the fastest zlib level with no row filter. A widget picture is drawn on every request, so its
// encoding time counts; its large flat areas compress well without filtering (faster than cairo's
// level 6 with adaptive filters, and smaller than any single filter at level 1). Tall pictures are
// compressed in up to eight bands of rows, on at most as many threads as the machine has
// processors, into one zlib stream; the bands depend on the picture's height alone, so the bytes
// do not depend on the machine. Empty when the picture has no pixels or libpng or zlib fails.
[[nodiscard]] std::string encodePng(const std::uint8_t* pixels, int width, int height, int stride);

// The same for a cairo image surface of that format, flushed first; empty for no surface, one in
// error, or one of another kind or format.
[[nodiscard]] std::string encodePng(cairo_surface_t* image);

}  // namespace platform::ui
