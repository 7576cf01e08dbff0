#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/ui/Bitmap.h"

namespace platform::ui {

// Thumbnails of PNG pictures from outside data (sticker images): the picture reduced so that
// its longer side is at most `maxPixelSize` pixels (never enlarged; aspect kept, each side at
// least one pixel), then turned upright by its EXIF orientation, at scale 1.
//
// The picture is never held whole: rows are folded into the reduced picture as they are decoded
// (pass by pass for an interlaced file), so memory grows with the thumbnail, not the picture.
// Refused before any pixel memory is allocated: a picture wider or taller than
// `PngReader::kMaxSide`, one of more than `kMaxThumbnailSourcePixels` pixels, or a thumbnail of
// more than `kMaxThumbnailPixels` pixels. A missing, unreadable, damaged or truncated file, or a
// `maxPixelSize` below 1, gives none.
inline constexpr std::int64_t kMaxThumbnailSourcePixels = 100'000'000;
inline constexpr std::int64_t kMaxThumbnailPixels = std::int64_t{1} << 18;

[[nodiscard]] std::optional<Bitmap> thumbnailFromPng(std::string_view bytes,
                                                     std::int64_t maxPixelSize);
[[nodiscard]] std::optional<Bitmap> thumbnailFromPngFile(const std::filesystem::path& path,
                                                         std::int64_t maxPixelSize);

}  // namespace platform::ui
