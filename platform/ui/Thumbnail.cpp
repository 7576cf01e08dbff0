/*
 * Folds a PNG's decoded row runs into a small grid of running sums, then divides each sum into one
 * thumbnail pixel. The two public functions differ only in how they open the reader; makeThumbnail
 * checks the limits, picks the target size and drives the decode. The accumulator's bitmap is read
 * only after the whole decode has succeeded, so a partial picture never gets out.
 */
#include "platform/ui/Thumbnail.h"

#include <algorithm>
#include <vector>

#include "platform/ui/ImageOps.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngReader.h"

namespace platform::ui {

namespace {

struct PixelSize {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Scales both sides by maxPixelSize / longest, rounded to nearest. With a limit of 256, 4000 x
// 3000 becomes 256 x 192. A 1000 x 1 strip at 100 would round to a height of 0, so each side is
// held at 1 or more.
PixelSize thumbnailSize(const PngReader::Header& header, std::int64_t maxPixelSize) {
  const std::int64_t longest = std::max(header.width, header.height);
  if (longest <= maxPixelSize) return {header.width, header.height};
  const auto reduce = [&](std::int64_t side) {
    return std::max<std::int64_t>(1, (side * maxPixelSize + longest / 2) / longest);
  };
  return {reduce(header.width), reduce(header.height)};
}

// Averages every source pixel into the thumbnail pixel that covers it (a box filter), in
// premultiplied form so that transparent pixels lend no colour. Pixels may come in any order,
// which is what an interlaced picture needs.
class ReducingAccumulator {
 public:
  ReducingAccumulator(const PngReader::Header& source, PixelSize target)
      : target_(target), cells_(static_cast<std::size_t>(target.width * target.height)) {
    columns_.resize(static_cast<std::size_t>(source.width));
    for (std::int64_t x = 0; x < source.width; ++x) {
      // Since x stays below the source width, the result stays below the target width. Reducing 10
      // columns to 4 maps them to 0 0 0 1 1 2 2 2 3 3.
      columns_[static_cast<std::size_t>(x)] = x * target.width / source.width;
    }
    sourceHeight_ = source.height;
  }

  void add(const PngReader::RowRun& run) {
    const std::int64_t row = run.y * target_.height / sourceHeight_;
    Cell* cells = cells_.data() + row * target_.width;
    const std::uint8_t* pixel = run.rgba;
    for (std::int64_t i = 0; i < run.count; ++i, pixel += 4) {
      // A run may skip columns: x = 4 with step 8 lands on source columns 4, 12, 20. Runs must
      // stay inside the header's width and height, which sized these tables.
      Cell& cell = cells[columns_[static_cast<std::size_t>(run.x + i * run.step)]];
      const std::uint64_t alpha = pixel[3];
      cell.red += pixel[0] * alpha;
      cell.green += pixel[1] * alpha;
      cell.blue += pixel[2] * alpha;
      cell.alpha += alpha;
      cell.count += 1;
    }
  }

  [[nodiscard]] Bitmap bitmap() const {
    Bitmap result = makeBitmap(target_.width, target_.height);
    for (std::int64_t y = 0; y < target_.height; ++y) {
      for (std::int64_t x = 0; x < target_.width; ++x) {
        const Cell& cell = cells_[static_cast<std::size_t>(y * target_.width + x)];
        if (cell.count == 0) continue;
        // Colour sums carry a factor of alpha, hence the extra 255. One opaque red and one clear
        // pixel give red 65025 over 510, which rounds to 128, and alpha 255 over 2, also 128.
        const std::uint64_t colourDivisor = cell.count * 255;
        const auto colour = [&](std::uint64_t sum) {
          return static_cast<std::uint32_t>((sum + colourDivisor / 2) / colourDivisor);
        };
        const auto alpha = static_cast<std::uint32_t>((cell.alpha + cell.count / 2) / cell.count);
        setPixel(result, x, y,
                 (alpha << 24) | (colour(cell.red) << 16) | (colour(cell.green) << 8) |
                     colour(cell.blue));
      }
    }
    return result;
  }

 private:
  struct Cell {
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint64_t alpha = 0;
    std::uint64_t count = 0;
  };
  PixelSize target_;
  std::int64_t sourceHeight_ = 0;
  std::vector<std::int64_t> columns_;
  std::vector<Cell> cells_;
};

std::optional<Bitmap> makeThumbnail(std::optional<PngReader> reader, std::int64_t maxPixelSize) {
  if (!reader || maxPixelSize < 1) return std::nullopt;
  const PngReader::Header& header = reader->header();
  if (header.width * header.height > kMaxThumbnailSourcePixels) return std::nullopt;
  const PixelSize size = thumbnailSize(header, maxPixelSize);
  // The limit is on area, not side: at 600, a large square needs 360000 pixels and is refused,
  // while a 3:2 picture needs 240000 and passes.
  if (size.width * size.height > kMaxThumbnailPixels) return std::nullopt;

  ReducingAccumulator accumulator(header, size);
  if (!reader->readPixels([&accumulator](const PngReader::RowRun& run) { accumulator.add(run); })) {
    return std::nullopt;
  }
  return orientedBitmap(accumulator.bitmap(), reader->orientation());
}

}  // namespace

std::optional<Bitmap> thumbnailFromPng(std::string_view bytes, std::int64_t maxPixelSize) {
  return makeThumbnail(PngReader::fromBytes(bytes), maxPixelSize);
}

std::optional<Bitmap> thumbnailFromPngFile(const std::filesystem::path& path,
                                           std::int64_t maxPixelSize) {
  return makeThumbnail(PngReader::fromFile(path), maxPixelSize);
}

}  // namespace platform::ui
