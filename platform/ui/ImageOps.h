#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageOrientation.h"
#include "platform/ui/ImagePixelRect.h"
#include "platform/ui/Size.h"

namespace platform::ui {

// Operations on decoded pictures. Each returns a new bitmap and leaves its argument alone.

// The picture's size in points: its pixels divided by its scale (pixels per point).
[[nodiscard]] Size imagePointSize(const Bitmap& bitmap);

// The part of `bitmap` inside `rect`, clipped to the picture; none when they do not overlap.
// The part keeps the picture's scale.
[[nodiscard]] std::optional<Bitmap> croppedBitmap(const Bitmap& bitmap, ImagePixelRect rect);

// The picture turned upright from the way it is stored (EXIF orientation); `up` returns it as is.
[[nodiscard]] Bitmap orientedBitmap(const Bitmap& bitmap, ImageOrientation orientation);

// The picture resampled to `width` × `height` pixels with Cairo's best filter (a smooth
// reduction when it shrinks, interpolated when it grows), keeping its scale. None for a size
// that is not positive or above the decoding bound of `PngDecoder.h`.
[[nodiscard]] std::optional<Bitmap> scaledBitmap(const Bitmap& bitmap, std::int64_t width,
                                                 std::int64_t height);

}  // namespace platform::ui
