/*
 * Encodes synthetic PNG pictures in memory, reduces them and checks the size, colour and
 * orientation of the result, as well as which inputs are refused. Most pictures come from halves,
 * whose red left and blue right let one sampled pixel tell how the picture was turned. The tests
 * of refusals alter good files, so that each input is wrong in one known way.
 */
#include <gtest/gtest.h>

#include "platform/ui/PngReader.h"
#include "platform/ui/Thumbnail.h"
#include "tests/support/PngTestImages.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::ui {
namespace {

using test_support::encodePng;
using test_support::ExifPlace;
using test_support::PngKind;
using test_support::PngPicture;
using test_support::Rgba;
using test_support::straightPixel;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Red on the left half, blue on the right half.
PngPicture halves(int width, int height) {
  // The width is captured by value because the function that colours the pixels outlives this
  // call. An odd width gives the extra column to blue.
  return {.width = width, .height = height, .pixel = [width](int x, int) {
            return x < width / 2 ? kRed : kBlue;
          }};
}

TEST(Thumbnail, LongerSideIsAtMostTheLimitAndNeverEnlarged) {
  struct Row {
    const char* name;
    int width;
    int height;
    std::int64_t maxPixelSize;
    std::int64_t expectedWidth;
    std::int64_t expectedHeight;
  };
  // The longer side sets the factor for both. For 400 by 200 with a limit of 96 it is 0.24, giving
  // 96 by 48. For 1000 by 2 the height would be 0.19, so it is raised to one pixel.
  const Row rows[] = {
      {"wide", 400, 200, 96, 96, 48},
      {"tall", 200, 400, 96, 48, 96},
      {"small stays", 50, 50, 96, 50, 50},
      {"exactly the limit", 96, 30, 96, 96, 30},
      {"thin keeps a pixel", 1000, 2, 96, 96, 1},
      {"limit of one", 30, 20, 1, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Bitmap> thumbnail =
        thumbnailFromPng(encodePng(halves(row.width, row.height)), row.maxPixelSize);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, row.expectedWidth);
    EXPECT_EQ(thumbnail->height, row.expectedHeight);
    EXPECT_EQ(thumbnail->scale, 1);
  }
}

TEST(Thumbnail, ReductionAveragesInPremultipliedForm) {
  // Left half opaque red and blue quarters; right half transparent "green" that must lend no
  // colour, only its transparency.
  const PngPicture picture{.width = 400, .height = 200, .pixel = [](int x, int y) {
                             if (x >= 200) return Rgba{0, 255, 0, 0};
                             return y < 100 ? kRed : kBlue;
                           }};
  const std::optional<Bitmap> thumbnail = thumbnailFromPng(encodePng(picture), 96);
  ASSERT_TRUE(thumbnail);
  // The reduction is 400 / 96, about 4.17, so row 5 comes from around source row 21, in the red
  // quarter, and row 40 from around 167, in the blue one. Column 80 comes from around 333, in the
  // transparent half.
  EXPECT_EQ(straightPixel(*thumbnail, 10, 5), kRed);
  EXPECT_EQ(straightPixel(*thumbnail, 10, 40), kBlue);
  EXPECT_EQ(straightPixel(*thumbnail, 80, 20).alpha, 0);

  const PngPicture mixed{.width = 2, .height = 2, .pixel = [](int x, int y) {
                           return x == 0 && y == 0 ? kRed : Rgba{0, 255, 0, 0};
                         }};
  const std::optional<Bitmap> one = thumbnailFromPng(encodePng(mixed), 1);
  ASSERT_TRUE(one);
  // One opaque pixel in four gives an alpha of 255 / 4 = 63.75, rounded to 64, and the red stays
  // full. Averaging the channels without their alpha would give a red of 64 and a green of 191.
  EXPECT_EQ(straightPixel(*one, 0, 0), (Rgba{255, 0, 0, 64}));
}

TEST(Thumbnail, InterlacedAndPlainFilesGiveTheSameThumbnail) {
  // Coordinates stay below 250 and so fit a byte. Alpha stays between 128 and 255, so no pixel
  // loses its colour by being fully transparent.
  const auto picture = [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(128 + (x + y) % 128)};
  };
  for (const PngKind kind : {PngKind::rgba, PngKind::greyAlpha}) {
    SCOPED_TRACE(kind == PngKind::rgba ? "rgba" : "grey alpha");
    const PngPicture plain{
        .width = 250, .height = 170, .kind = kind, .bitDepth = 16, .pixel = picture};
    // A copy that differs in the interlacing alone, so any difference between the thumbnails comes
    // from the order in which the rows are stored.
    PngPicture interlaced = plain;
    interlaced.interlaced = true;
    const std::optional<Bitmap> fromPlain = thumbnailFromPng(encodePng(plain), 96);
    const std::optional<Bitmap> fromInterlaced = thumbnailFromPng(encodePng(interlaced), 96);
    ASSERT_TRUE(fromPlain);
    ASSERT_TRUE(fromInterlaced);
    EXPECT_EQ(fromPlain->width, 96);
    EXPECT_EQ(*fromPlain, *fromInterlaced);
  }
}

TEST(Thumbnail, ExifOrientationTurnsTheThumbnailUpright) {
  struct Row {
    const char* name;
    std::uint16_t orientation;
    bool bigEndian;
    ExifPlace place;
    std::int64_t width;
    std::int64_t height;
    Rgba topLeft;
  };
  const Row rows[] = {
      {"none", 1, false, ExifPlace::beforeImageData, 96, 48, kRed},
      {"mirrored", 2, false, ExifPlace::beforeImageData, 96, 48, kBlue},
      {"turned clockwise: axes swap, left half on top", 6, false, ExifPlace::beforeImageData, 48,
       96, kRed},
      {"big-endian EXIF", 6, true, ExifPlace::beforeImageData, 48, 96, kRed},
      {"EXIF after the image data", 6, false, ExifPlace::afterImageData, 48, 96, kRed},
      {"turned counter-clockwise: right half on top", 8, true, ExifPlace::beforeImageData, 48, 96,
       kBlue},
      {"out-of-range value is ignored", 9, false, ExifPlace::beforeImageData, 96, 48, kRed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The stored picture is 400 by 200 in every row, so upright it gives 96 by 48, and the
    // orientations that swap the axes give 48 by 96.
    PngPicture picture = halves(400, 200);
    picture.exif = test_support::exifWithOrientation(row.orientation, row.bigEndian);
    picture.exifPlace = row.place;
    const std::optional<Bitmap> thumbnail = thumbnailFromPng(encodePng(picture), 96);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->width, row.width);
    EXPECT_EQ(thumbnail->height, row.height);
    // Sampled two pixels in from the corner, well away from the border between the colours.
    EXPECT_EQ(straightPixel(*thumbnail, 2, 2), row.topLeft);
  }
}

// Rewrites the header's size, with a correct checksum, so that only the size is wrong.
std::string withHeaderSize(std::string png, std::uint32_t width, std::uint32_t height) {
  // Writes big-endian, as PNG stores its numbers: 20000 is 0x4E20 and becomes the bytes 00 00 4E
  // 20.
  const auto put32 = [&png](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  put32(16, width);
  put32(20, height);
  std::uint32_t crc = 0xffffffff;
  // The checksum covers the chunk type and its 13 data bytes, offsets 12 to 28, and is stored
  // right after them at 29. It has to be computed after both sizes are written.
  for (std::size_t i = 12; i < 29; ++i) {
    // The cast matters where char is signed: a byte above 127 would otherwise be extended with
    // ones into the upper bits.
    crc ^= static_cast<std::uint8_t>(png[i]);
    // The subtraction gives a mask of all ones if the lowest bit is set and zero if not, which
    // applies the polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
  }
  put32(29, ~crc);
  return png;
}

TEST(Thumbnail, AbsurdSizesAreRefusedFromTheHeader) {
  const std::string small = encodePng(halves(8, 8));
  // Under the side limit, the header opens; the thumbnail refuses the pixel count.
  const std::string huge = withHeaderSize(small, 20000, 20000);
  // The image data still describes 8 by 8 pixels, so opening succeeds on the header alone. The 400
  // million pixels it announces are refused only when a thumbnail is asked for.
  const std::optional<PngReader> reader = PngReader::fromBytes(huge);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->header().width, 20000);
  EXPECT_FALSE(thumbnailFromPng(huge, 96));
  // Beyond the side limit, the header itself is refused.
  EXPECT_FALSE(PngReader::fromBytes(withHeaderSize(small, 40000, 2)));
  EXPECT_FALSE(thumbnailFromPng(withHeaderSize(small, 40000, 2), 96));
  // A thumbnail limit that would keep a big picture whole is refused too.
  EXPECT_FALSE(thumbnailFromPng(encodePng(halves(600, 600)), 1000));
}

TEST(Thumbnail, BadInputGivesNothing) {
  orvel::test_support::TemporaryFolder tmp;
  const std::string good = encodePng(halves(400, 200));
  tmp.writeFile("good.png", good);
  // Removes the 12-byte end chunk and the 18 bytes before it, so the header is intact and the file
  // fails only further on.
  tmp.writeFile("cut.png", good.substr(0, good.size() - 30));
  tmp.writeFile("text.png", "not a picture");
  std::filesystem::create_directory(tmp.path() / "folder.png");

  // Shows that the folder and the good file work, so the refusals below come from their own input.
  ASSERT_TRUE(thumbnailFromPngFile(tmp.path() / "good.png", 96));
  EXPECT_FALSE(thumbnailFromPngFile(tmp.path() / "good.png", 0));
  EXPECT_FALSE(thumbnailFromPngFile(tmp.path() / "cut.png", 96));
  EXPECT_FALSE(thumbnailFromPngFile(tmp.path() / "text.png", 96));
  EXPECT_FALSE(thumbnailFromPngFile(tmp.path() / "missing.png", 96));
  EXPECT_FALSE(thumbnailFromPngFile(tmp.path() / "folder.png", 96));
  EXPECT_FALSE(thumbnailFromPng("", 96));
}

}  // namespace
}  // namespace platform::ui
