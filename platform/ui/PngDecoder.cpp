/*
 * Both entry points open a reader over their source and share one path: refuse by pixel count,
 * copy the rows in premultiplied, then turn the result by its EXIF orientation.
 */
#include "platform/ui/PngDecoder.h"

#include "platform/ui/ImageOps.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngReader.h"

namespace platform::ui {

namespace {

std::optional<Bitmap> decodeWhole(std::optional<PngReader> reader, double scale) {
  if (!reader) return std::nullopt;
  const PngReader::Header& header = reader->header();
  // The reader caps each side at 32768, so the product stays within 2^30 and cannot overflow; 4096
  // x 4096 is exactly the limit and still passes.
  if (header.width * header.height > kMaxDecodedPixels) return std::nullopt;
  Bitmap bitmap = makeBitmap(header.width, header.height, scale);
  const bool complete = reader->readPixels([&bitmap](const PngReader::RowRun& run) {
    const std::uint8_t* pixel = run.rgba;
    for (std::int64_t i = 0; i < run.count; ++i, pixel += 4) {
      setPixel(bitmap, run.x + i * run.step, run.y,
               premultipliedPixel(pixel[0], pixel[1], pixel[2], pixel[3]));
    }
  });
  if (!complete) return std::nullopt;
  return orientedBitmap(bitmap, reader->orientation());
}

}  // namespace

std::optional<Bitmap> decodePng(std::string_view bytes, double scale) {
  return decodeWhole(PngReader::fromBytes(bytes), scale);
}

std::optional<Bitmap> decodePngFile(const std::filesystem::path& path, double scale) {
  return decodeWhole(PngReader::fromFile(path), scale);
}

}  // namespace platform::ui
