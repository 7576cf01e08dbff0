#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixelRect.h"

namespace platform::ui {

// Whole-picture PNG decoding into a `Bitmap` (palette, grey, 16-bit, alpha and interlaced
// pictures alike), with the picture's EXIF orientation applied. Meant for the bundle's own
// pictures; pictures from outside data go through the thumbnail functions, which never hold the
// whole picture.
//
// A picture of more than `kMaxDecodedPixels` pixels is refused from its header, before any
// pixel memory is allocated. Damaged or truncated data gives none.
inline constexpr std::int64_t kMaxDecodedPixels = std::int64_t{16} << 20;

// `scale` is the bitmap's pixels per point.
[[nodiscard]] std::optional<Bitmap> decodePng(std::string_view bytes, double scale = 1);
[[nodiscard]] std::optional<Bitmap> decodePngFile(const std::filesystem::path& path,
                                                  double scale = 1);

// The pixels of `rect` of a PNG as stored (no EXIF orientation applied), the same pixels the
// whole decoding gives there, for cutting one cell out of a sheet of many: only the rect's pixels
// are kept, and a plain (not interlaced) picture is decoded only down to the rect's last row.
// None when the rect is empty or does not lie wholly inside the picture, or when the data is no
// PNG or is damaged or ends before that row (damage below it is not seen).
[[nodiscard]] std::optional<Bitmap> decodePngRect(std::string_view bytes, ImagePixelRect rect,
                                                  double scale = 1);

}  // namespace platform::ui
