#include "platform/ui/PngEncoder.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace platform::ui {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

std::uint32_t pixelAt(const std::uint8_t* row, int x) {
  std::uint32_t pixel;
  std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), sizeof pixel);
  return pixel;
}

bool everyPixelOpaque(const std::uint8_t* pixels, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      if ((pixelAt(row, x) >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// One row as straight RGBA: each component scaled back by its alpha, rounded to nearest.
void straightRgba(const std::uint8_t* row, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, out += 4) {
    const std::uint32_t pixel = pixelAt(row, x);
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) {
      out[0] = out[1] = out[2] = out[3] = 0;
      continue;
    }
    out[0] = static_cast<std::uint8_t>((((pixel >> 16) & 0xFF) * 255 + alpha / 2) / alpha);
    out[1] = static_cast<std::uint8_t>((((pixel >> 8) & 0xFF) * 255 + alpha / 2) / alpha);
    out[2] = static_cast<std::uint8_t>(((pixel & 0xFF) * 255 + alpha / 2) / alpha);
    out[3] = static_cast<std::uint8_t>(alpha);
  }
}

void opaqueRgb(const std::uint8_t* row, int width, std::uint8_t* out) {
  for (int x = 0; x < width; ++x, out += 3) {
    const std::uint32_t pixel = pixelAt(row, x);
    out[0] = static_cast<std::uint8_t>(pixel >> 16);
    out[1] = static_cast<std::uint8_t>(pixel >> 8);
    out[2] = static_cast<std::uint8_t>(pixel);
  }
}

// Everything libpng needs freed, whichever way the encoding ends.
struct WriteState {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~WriteState() { png_destroy_write_struct(&png, &info); }
};

// The encoding itself, apart so that nothing with a destructor lives in the frame that
// libpng's error handler jumps back to.
bool encodeInto(std::string& out, png_structp png, png_infop info, const std::uint8_t* pixels,
                int width, int height, int stride, bool opaque, std::vector<std::uint8_t>& row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = pixels + static_cast<std::size_t>(y) * stride;
    if (opaque) {
      opaqueRgb(source, width, row.data());
    } else {
      straightRgba(source, width, row.data());
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::string encodePng(const std::uint8_t* pixels, int width, int height, int stride) {
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < 4 * width) return {};
  WriteState state;
  state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!state.png) return {};
  state.info = png_create_info_struct(state.png);
  if (!state.info) return {};
  const bool opaque = everyPixelOpaque(pixels, width, height, stride);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (opaque ? 3 : 4));
  std::string out;
  // About what level 1 makes of a widget picture, so the bytes are rarely copied as they grow.
  out.reserve(static_cast<std::size_t>(width) * height);
  if (!encodeInto(out, state.png, state.info, pixels, width, height, stride, opaque, row)) {
    return {};
  }
  return out;
}

}  // namespace platform::ui
