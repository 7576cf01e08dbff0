/*
 * Checks point size, cropping, orientation and scaling of bitmaps pixel by pixel. The first three
 * use pictures whose pixels encode their own position, so a misplaced pixel is noticed at once;
 * scaling uses flat colours instead, because it blends neighbours. Operations with nothing to
 * return or too much to allocate are expected to give an empty optional.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/ui/ImageOps.h"
#include "platform/ui/ImagePixels.h"

namespace platform::ui {
namespace {

// A bitmap whose every pixel holds its own position, so that where it went shows.
Bitmap numbered(std::int64_t width, std::int64_t height, double scale = 1) {
  Bitmap bitmap = makeBitmap(width, height, scale);
  for (std::int64_t y = 0; y < height; ++y) {
    // x goes into the lowest byte and y into the next, so pixel (2, 1) is 0xff000102. Values stay
    // distinct up to 256 pixels a side.
    for (std::int64_t x = 0; x < width; ++x) setPixel(bitmap, x, y, 0xff000000u | (y << 8) | x);
  }
  return bitmap;
}

TEST(ImageOps, PointSizeIsPixelsOverScale) {
  EXPECT_EQ(imagePointSize(numbered(72, 36, 3)), (Size{24, 12}));
  EXPECT_EQ(imagePointSize(numbered(5, 4)), (Size{5, 4}));
}

TEST(ImageOps, CropIsClippedToThePicture) {
  const Bitmap bitmap = numbered(10, 8, 3);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Row {
    const char* name;
    ImagePixelRect rect;
    std::optional<ImagePixelRect> expected;
  };
  // The crop from (-3, -2) of 5 × 5 ends at (2, 3), which leaves 2 × 3 pixels. In the row with a
  // huge size, 9 + kMax does not fit in 64 bits, so a crop that simply added origin and size would
  // overflow. Right and bottom edges are exclusive: a crop from x = -5 with width 5 ends at 0 and
  // takes nothing.
  const Row rows[] = {
      {"inside", {2, 3, 4, 2}, ImagePixelRect{2, 3, 4, 2}},
      {"whole", {0, 0, 10, 8}, ImagePixelRect{0, 0, 10, 8}},
      {"over the right and bottom edges", {7, 6, 72, 72}, ImagePixelRect{7, 6, 3, 2}},
      {"over the top-left corner", {-3, -2, 5, 5}, ImagePixelRect{0, 0, 2, 3}},
      {"around the picture", {-5, -5, 100, 100}, ImagePixelRect{0, 0, 10, 8}},
      {"at the integer limits", {kMin, kMin, kMax, kMax}, std::nullopt},
      {"huge size", {9, 7, kMax, kMax}, ImagePixelRect{9, 7, 1, 1}},
      {"to the right", {10, 0, 5, 5}, std::nullopt},
      {"below", {0, 8, 5, 5}, std::nullopt},
      {"before the left edge", {-5, 0, 5, 5}, std::nullopt},
      {"empty", {2, 2, 0, 3}, std::nullopt},
      {"negative size", {2, 2, -3, 3}, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Bitmap> part = croppedBitmap(bitmap, row.rect);
    ASSERT_EQ(part.has_value(), row.expected.has_value());
    if (!part) continue;
    ASSERT_EQ(part->width, row.expected->width);
    ASSERT_EQ(part->height, row.expected->height);
    // The scale is kept, so a crop has the same pixel density as its source.
    EXPECT_EQ(part->scale, 3);
    for (std::int64_t y = 0; y < part->height; ++y) {
      for (std::int64_t x = 0; x < part->width; ++x) {
        ASSERT_EQ(pixelAt(*part, x, y), pixelAt(bitmap, row.expected->x + x, row.expected->y + y));
      }
    }
  }
}

TEST(ImageOps, OrientationMovesTheStoredCorners) {
  // A stored picture of 3 × 2: where its top-left and top-right pixels land when upright.
  const Bitmap stored = numbered(3, 2, 2);
  struct Row {
    ImageOrientation orientation;
    std::int64_t width;
    std::int64_t topLeftX, topLeftY;
    std::int64_t topRightX, topRightY;
  };
  // Where the top-left pixel lands and which way the top edge then runs is enough to tell all
  // eight orientations apart. For right, a quarter turn clockwise, the top edge runs down the last
  // column, from (1, 0) to (1, 2).
  const Row rows[] = {
      {ImageOrientation::up, 3, 0, 0, 2, 0},
      {ImageOrientation::upMirrored, 3, 2, 0, 0, 0},
      {ImageOrientation::down, 3, 2, 1, 0, 1},
      {ImageOrientation::downMirrored, 3, 0, 1, 2, 1},
      {ImageOrientation::leftMirrored, 2, 0, 0, 0, 2},
      {ImageOrientation::right, 2, 1, 0, 1, 2},
      {ImageOrientation::rightMirrored, 2, 1, 2, 1, 0},
      {ImageOrientation::left, 2, 0, 2, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.orientation));
    const Bitmap upright = orientedBitmap(stored, row.orientation);
    ASSERT_EQ(upright.width, row.width);
    // The picture keeps its 6 pixels, so a width of 2 means a height of 3.
    ASSERT_EQ(upright.height, 6 / row.width);
    EXPECT_EQ(upright.scale, 2);
    EXPECT_EQ(pixelAt(upright, row.topLeftX, row.topLeftY), pixelAt(stored, 0, 0));
    EXPECT_EQ(pixelAt(upright, row.topRightX, row.topRightY), pixelAt(stored, 2, 0));
  }
}

TEST(ImageOps, ScalingKeepsColoursAndEdges) {
  Bitmap halves = makeBitmap(100, 100, 3);
  for (std::int64_t y = 0; y < 100; ++y) {
    for (std::int64_t x = 0; x < 100; ++x)
      setPixel(halves, x, y, x < 50 ? 0xffff0000u : 0xff0000ffu);
  }
  const std::optional<Bitmap> small = scaledBitmap(halves, 10, 10);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->scale, 3);
  // The corners are far from the colour change at x = 50, so they must match exactly. Mixing in
  // anything from outside the picture would darken or fade them.
  EXPECT_EQ(pixelAt(*small, 0, 0), 0xffff0000u);
  EXPECT_EQ(pixelAt(*small, 9, 9), 0xff0000ffu);

  Bitmap grey = makeBitmap(2, 2);
  for (std::int64_t y = 0; y < 2; ++y) {
    for (std::int64_t x = 0; x < 2; ++x) setPixel(grey, x, y, 0x80404040u);
  }
  // 9 × 7 is no whole multiple of 2 × 2, so the blending weights are uneven. A flat
  // half-transparent colour must still come out unchanged, which fails if the weights do not add
  // up to one.
  const std::optional<Bitmap> large = scaledBitmap(grey, 9, 7);
  ASSERT_TRUE(large);
  for (std::int64_t y = 0; y < 7; ++y) {
    for (std::int64_t x = 0; x < 9; ++x)
      ASSERT_EQ(pixelAt(*large, x, y), 0x80404040u) << x << "," << y;
  }

  EXPECT_FALSE(scaledBitmap(grey, 0, 5));
  // This size would need 100000 * 100000 * 4 bytes, about 40 GB, and has to be refused instead of
  // attempted.
  EXPECT_FALSE(scaledBitmap(grey, 100000, 100000));
  EXPECT_FALSE(scaledBitmap(Bitmap{}, 5, 5));
}

}  // namespace
}  // namespace platform::ui
