// decodePngRect (PngDecoder.h), in a file of its own: the whole decoding's orientation step links
// Cairo, and a program that cuts icon cells but draws nothing (the load's benchmark, through the
// icon catalog) should not map Cairo and its libraries for it.

#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/PngReader.h"

namespace platform::ui {

std::optional<Bitmap> decodePngRect(std::string_view bytes, ImagePixelRect rect, double scale) {
  auto reader = PngReader::fromBytes(bytes);
  if (!reader) return std::nullopt;
  const PngReader::Header& header = reader->header();
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.width > header.width - rect.x || rect.height > header.height - rect.y) {
    return std::nullopt;
  }
  Bitmap bitmap = makeBitmap(rect.width, rect.height, scale);
  const auto keep = [&](const PngReader::RowRun& run) {
    if (run.y < rect.y || run.y >= rect.y + rect.height) return;
    const std::uint8_t* pixel = run.rgba;
    for (std::int64_t i = 0; i < run.count; ++i, pixel += 4) {
      const std::int64_t x = run.x + i * run.step;
      if (x < rect.x || x >= rect.x + rect.width) continue;
      setPixel(bitmap, x - rect.x, run.y - rect.y,
               premultipliedPixel(pixel[0], pixel[1], pixel[2], pixel[3]));
    }
  };
  if (!reader->readPixels(keep, rect.y + rect.height)) return std::nullopt;
  return bitmap;
}

}  // namespace platform::ui
