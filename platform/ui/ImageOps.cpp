/*
 * Crops, turns and resamples bitmaps into newly made ones. Cropping copies rows and turning copies
 * single pixels, both without changing pixel values, while scaling hands the two pixel buffers to
 * Cairo. Requests that leave no pixels, or a size out of bounds, are refused before a result is
 * allocated.
 */
#include "platform/ui/ImageOps.h"

#include <algorithm>
#include <cstring>

#include <cairo.h>

#include "platform/foundation/Fatal.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngDecoder.h"

namespace platform::ui {

namespace {

// The stored pixel that appears at (x, y) of the upright picture, for a stored picture of
// `width` × `height` pixels.
struct StoredPosition {
  std::int64_t x;
  std::int64_t y;
};

// Maps backwards, from upright to stored. With swapped axes x runs up to the stored height and y
// up to the stored width. For a stored 4 × 3 picture and `right`, upright (2, 0) reads stored (0,
// 3 - 1 - 2) = (0, 0): the stored top-left corner ends up at the top right.
StoredPosition storedPosition(ImageOrientation orientation, std::int64_t x, std::int64_t y,
                              std::int64_t width, std::int64_t height) {
  switch (orientation) {
    case ImageOrientation::up:
      return {x, y};
    case ImageOrientation::upMirrored:
      return {width - 1 - x, y};
    case ImageOrientation::down:
      return {width - 1 - x, height - 1 - y};
    case ImageOrientation::downMirrored:
      return {x, height - 1 - y};
    case ImageOrientation::leftMirrored:
      return {y, x};
    case ImageOrientation::right:
      return {y, height - 1 - x};
    case ImageOrientation::rightMirrored:
      return {width - 1 - y, height - 1 - x};
    case ImageOrientation::left:
      return {width - 1 - y, x};
  }
  foundation::fatal("an image orientation outside its cases");
}

}  // namespace

Size imagePointSize(const Bitmap& bitmap) { return {bitmap.pointWidth(), bitmap.pointHeight()}; }

// Clips the rectangle to the picture by its edges. With x = -5 and width 10 on a picture 8 wide,
// left becomes 0 and right 5, so the part is 5 pixels wide.
std::optional<Bitmap> croppedBitmap(const Bitmap& bitmap, ImagePixelRect rect) {
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  // Worked out in 128 bits so that a rectangle near the integer limits cannot overflow.
  using Wide = __int128;
  const Wide left = std::max<Wide>(rect.x, 0);
  const Wide top = std::max<Wide>(rect.y, 0);
  const Wide right = std::min<Wide>(Wide{rect.x} + rect.width, bitmap.width);
  const Wide bottom = std::min<Wide>(Wide{rect.y} + rect.height, bitmap.height);
  if (left >= right || top >= bottom) return std::nullopt;

  // The narrowing is harmless here: the clipped edges lie between 0 and the picture's own size.
  Bitmap part = makeBitmap(static_cast<std::int64_t>(right - left),
                           static_cast<std::int64_t>(bottom - top), bitmap.scale);
  // Goes row by row because the source's stride can differ from the part's, which is exactly four
  // bytes per pixel.
  for (std::int64_t y = 0; y < part.height; ++y) {
    std::memcpy(part.pixels.data() + y * part.stride,
                bitmap.pixels.data() + (static_cast<std::int64_t>(top) + y) * bitmap.stride +
                    static_cast<std::int64_t>(left) * 4,
                static_cast<std::size_t>(part.width) * 4);
  }
  return part;
}

Bitmap orientedBitmap(const Bitmap& bitmap, ImageOrientation orientation) {
  if (orientation == ImageOrientation::up) return bitmap;
  const bool swap = swapsAxes(orientation);
  Bitmap upright = makeBitmap(swap ? bitmap.height : bitmap.width,
                              swap ? bitmap.width : bitmap.height, bitmap.scale);
  // Walking the upright picture writes each of its pixels once, so no gaps can remain whatever the
  // orientation.
  for (std::int64_t y = 0; y < upright.height; ++y) {
    for (std::int64_t x = 0; x < upright.width; ++x) {
      const StoredPosition from = storedPosition(orientation, x, y, bitmap.width, bitmap.height);
      setPixel(upright, x, y, pixelAt(bitmap, from.x, from.y));
    }
  }
  return upright;
}

std::optional<Bitmap> scaledBitmap(const Bitmap& bitmap, std::int64_t width, std::int64_t height) {
  // Dividing the bound by the height avoids the product width × height, which could overflow. The
  // height is known to be positive by then.
  if (width <= 0 || height <= 0 || width > kMaxDecodedPixels / height) return std::nullopt;
  if (bitmap.width <= 0 || bitmap.height <= 0) return std::nullopt;
  Bitmap result = makeBitmap(width, height, bitmap.scale);

  // Cairo only reads the source surface, so it may borrow the const pixels.
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      const_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
      static_cast<int>(bitmap.width), static_cast<int>(bitmap.height),
      static_cast<int>(bitmap.stride));
  cairo_surface_t* target = cairo_image_surface_create_for_data(
      result.pixels.data(), CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height),
      static_cast<int>(result.stride));
  cairo_t* cr = cairo_create(target);
  // The scale must be set before the source, since Cairo fixes the pattern to the user space in
  // effect when the source is set.
  cairo_scale(cr, static_cast<double>(width) / static_cast<double>(bitmap.width),
              static_cast<double>(height) / static_cast<double>(bitmap.height));
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_BEST);
  // Padding keeps the edge pixels from blending with the transparency outside the picture.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  // Replaces the target pixels, alpha included, instead of blending over them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  // Cairo errors stick to the context, so one check after painting covers the earlier calls too.
  // It has to be read before the context is destroyed.
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Completes any pending drawing into the result's pixels before they are used directly.
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  if (!drawn) return std::nullopt;
  return result;
}

}  // namespace platform::ui
