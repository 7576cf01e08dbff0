/*
 * Encodes pictures from pixel functions, decodes them again, and compares each pixel with what the
 * function gives after premultiplying. The same generated data is then cut or altered to check
 * that damage gives no bitmap at all instead of a partial one. Decoding a rectangle is checked
 * against the same rectangle cropped from the whole picture, both for its pixels and for how much
 * of the data it needs. Files are read from a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/ui/ImageOps.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PngDecoder.h"
#include "tests/support/PngTestImages.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::ui {
namespace {

using test_support::encodePng;
using test_support::PngKind;
using test_support::PngPicture;
using test_support::Rgba;

// A picture in which every pixel differs from its neighbours, so a misplaced row or column
// (an interlace pass put in the wrong place) shows.
Rgba pattern(int x, int y) {
  // The casts keep the low eight bits, so values wrap instead of saturating. One step right
  // changes red by 37 and one step down by 11, modulo 256.
  return {static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(y * 53 + 7),
          static_cast<std::uint8_t>((x + y) * 29), static_cast<std::uint8_t>(255 - x * 13 - y * 3)};
}

// The pattern reduced to what a grey picture of `bitDepth` bits can hold exactly.
std::function<Rgba(int, int)> greyPattern(int bitDepth, bool withAlpha) {
  return [bitDepth, withAlpha](int x, int y) {
    // With 2 bits there are levels 0 to 3, stored as 0, 85, 170 and 255. The division is exact for
    // 1, 2, 4 and 8 bits, since 255 is a multiple of 1, 3, 15 and 255, so nothing is lost in
    // encoding.
    const int levels = (1 << bitDepth) - 1;
    const auto grey = static_cast<std::uint8_t>(((x * 3 + y * 5) % (levels + 1)) * 255 / levels);
    return Rgba{grey, grey, grey, withAlpha ? pattern(x, y).alpha : std::uint8_t{255}};
  };
}

std::function<Rgba(int, int)> opaque(std::function<Rgba(int, int)> picture) {
  // Captures the function by value because the returned one outlives the parameter. It is for
  // formats without alpha, where the decoder can only give 255 and the expected pixel must say the
  // same.
  return [picture](int x, int y) {
    Rgba c = picture(x, y);
    c.alpha = 255;
    return c;
  };
}

TEST(PngDecoder, DecodesEveryColourTypeBitDepthAndInterlacing) {
  // A few palette colours, one of them half transparent, for the small palettes.
  const auto fourColours = [](int x, int y) {
    static constexpr Rgba colours[] = {
        {255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}, {9, 9, 9, 0}};
    // Four colours fill a 2-bit palette exactly. The last has alpha 0, so its colour vanishes on
    // premultiplying and only the transparency can be compared.
    return colours[(x + 2 * y) % 4];
  };
  // A width of 13 makes rows of small bit depths end inside a byte: 13 one-bit pixels take two
  // bytes and leave three bits over. The 8-bit palette row has 13 × 7 = 91 pixels, so even if all
  // differ they fit in 256 entries. The 3 × 2 picture leaves three of the seven interlace passes
  // empty between others that have pixels.
  struct Row {
    const char* name;
    PngPicture picture;
  };
  const Row rows[] = {
      {"rgba 8", {.width = 13, .height = 7, .kind = PngKind::rgba, .pixel = pattern}},
      {"rgba 16",
       {.width = 13, .height = 7, .kind = PngKind::rgba, .bitDepth = 16, .pixel = pattern}},
      {"rgb 8", {.width = 13, .height = 7, .kind = PngKind::rgb, .pixel = opaque(pattern)}},
      {"rgb 16",
       {.width = 13, .height = 7, .kind = PngKind::rgb, .bitDepth = 16, .pixel = opaque(pattern)}},
      {"grey 1",
       {.width = 13,
        .height = 7,
        .kind = PngKind::grey,
        .bitDepth = 1,
        .pixel = greyPattern(1, false)}},
      {"grey 2",
       {.width = 13,
        .height = 7,
        .kind = PngKind::grey,
        .bitDepth = 2,
        .pixel = greyPattern(2, false)}},
      {"grey 4",
       {.width = 13,
        .height = 7,
        .kind = PngKind::grey,
        .bitDepth = 4,
        .pixel = greyPattern(4, false)}},
      {"grey 8", {.width = 13, .height = 7, .kind = PngKind::grey, .pixel = greyPattern(8, false)}},
      {"grey 16",
       {.width = 13,
        .height = 7,
        .kind = PngKind::grey,
        .bitDepth = 16,
        .pixel = greyPattern(8, false)}},
      {"grey alpha 8",
       {.width = 13, .height = 7, .kind = PngKind::greyAlpha, .pixel = greyPattern(8, true)}},
      {"grey alpha 16",
       {.width = 13,
        .height = 7,
        .kind = PngKind::greyAlpha,
        .bitDepth = 16,
        .pixel = greyPattern(8, true)}},
      {"palette 2 bits with transparency",
       {.width = 13, .height = 7, .kind = PngKind::palette, .bitDepth = 2, .pixel = fourColours}},
      {"palette 8 bits",
       {.width = 13, .height = 7, .kind = PngKind::palette, .pixel = opaque(pattern)}},
      {"interlaced rgba 8",
       {.width = 13, .height = 7, .kind = PngKind::rgba, .interlaced = true, .pixel = pattern}},
      {"interlaced rgb 16",
       {.width = 13,
        .height = 7,
        .kind = PngKind::rgb,
        .bitDepth = 16,
        .interlaced = true,
        .pixel = opaque(pattern)}},
      {"interlaced grey 1",
       {.width = 13,
        .height = 7,
        .kind = PngKind::grey,
        .bitDepth = 1,
        .interlaced = true,
        .pixel = greyPattern(1, false)}},
      {"interlaced palette",
       {.width = 13,
        .height = 7,
        .kind = PngKind::palette,
        .bitDepth = 2,
        .interlaced = true,
        .pixel = fourColours}},
      {"interlaced 1 × 1 (six empty passes)",
       {.width = 1, .height = 1, .kind = PngKind::rgba, .interlaced = true, .pixel = pattern}},
      {"interlaced 3 × 2",
       {.width = 3, .height = 2, .kind = PngKind::rgba, .interlaced = true, .pixel = pattern}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The scale of 2 is only handed through to the bitmap: width and height stay those of the
    // picture in pixels.
    const std::optional<Bitmap> bitmap = decodePng(encodePng(row.picture), 2);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, row.picture.width);
    ASSERT_EQ(bitmap->height, row.picture.height);
    EXPECT_EQ(bitmap->stride, row.picture.width * 4);
    EXPECT_EQ(bitmap->scale, 2);
    for (int y = 0; y < row.picture.height; ++y) {
      for (int x = 0; x < row.picture.width; ++x) {
        const Rgba c = row.picture.pixel(x, y);
        // The bitmap holds premultiplied colours, so the expected pixel goes through the same
        // conversion. Comparing with the plain colour would fail wherever alpha is below 255.
        ASSERT_EQ(pixelAt(*bitmap, x, y), premultipliedPixel(c.red, c.green, c.blue, c.alpha))
            << "pixel " << x << ", " << y;
      }
    }
  }
}

TEST(PngDecoder, AppliesTheExifOrientation) {
  // The sides differ in length, so a turn shows in the size alone: 4 × 2 becomes 2 × 4. The pixel
  // check then tells a clockwise turn from a counter-clockwise one.
  PngPicture picture{
      .width = 4, .height = 2, .pixel = pattern, .exif = test_support::exifWithOrientation(6)};
  const std::optional<Bitmap> bitmap = decodePng(encodePng(picture));
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 2);
  EXPECT_EQ(bitmap->height, 4);
  // Turned a quarter clockwise: the stored top-left pixel is now the top-right one.
  const Rgba c = pattern(0, 0);
  EXPECT_EQ(pixelAt(*bitmap, 1, 0), premultipliedPixel(c.red, c.green, c.blue, c.alpha));
}

TEST(PngDecoder, DamagedDataGivesNothing) {
  const std::string good = encodePng({.width = 20, .height = 20, .pixel = pattern});
  // The intact data must decode first; otherwise the failures below would prove nothing about the
  // damage.
  ASSERT_TRUE(decodePng(good));

  std::string badChecksum = good;
  // Four bytes of chunk type and six of data are skipped, so the change hits the compressed data
  // while the stored checksum stays as it was. XOR with a value other than zero is certain to
  // change the byte.
  badChecksum[badChecksum.find("IDAT") + 10] ^= 0x5a;
  std::string badSignature = good;
  badSignature[1] = 'Q';
  struct Row {
    const char* name;
    std::string bytes;
  };
  // The signature is eight bytes long. Cutting at 20 keeps it, the header's length and type, and
  // the width, but loses the height and all that follows.
  const Row rows[] = {
      {"empty", ""},
      {"not a picture", "hello, world"},
      {"signature only", good.substr(0, 8)},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the image data", good.substr(0, good.size() / 2)},
      {"image data damaged", badChecksum},
      {"signature damaged", badSignature},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(decodePng(row.bytes));
  }
}

// A sheet of 3 × 3 cells of 10 pixels, as the icon atlases are laid out.
TEST(PngDecoder, ARectHasTheWholeDecodingsPixelsInEveryRowOfCells) {
  for (const bool interlaced : {false, true}) {
    SCOPED_TRACE(interlaced ? "interlaced" : "plain");
    const std::string png = encodePng({.width = 30,
                                       .height = 30,
                                       .kind = PngKind::rgba,
                                       .interlaced = interlaced,
                                       .pixel = pattern});
    const std::optional<Bitmap> whole = decodePng(png, 3);
    ASSERT_TRUE(whole);
    // Covers cells in each of the three rows, then the whole picture, then a single pixel that
    // lies on no cell boundary. Interlaced data spreads a row over several passes, so it is put
    // through the same rectangles.
    for (const ImagePixelRect rect : {ImagePixelRect{0, 0, 10, 10}, ImagePixelRect{20, 0, 10, 10},
                                      ImagePixelRect{10, 10, 10, 10}, ImagePixelRect{0, 20, 10, 10},
                                      ImagePixelRect{20, 20, 10, 10}, ImagePixelRect{0, 0, 30, 30},
                                      ImagePixelRect{7, 13, 1, 1}}) {
      SCOPED_TRACE(testing::Message() << rect.x << "," << rect.y);
      const std::optional<Bitmap> part = decodePngRect(png, rect, 3);
      ASSERT_TRUE(part);
      EXPECT_EQ(*part, croppedBitmap(*whole, rect));
    }
    // Only a rect wholly inside the picture.
    for (const ImagePixelRect rect : {ImagePixelRect{25, 0, 10, 10}, ImagePixelRect{0, 21, 10, 10},
                                      ImagePixelRect{-1, 0, 10, 10}, ImagePixelRect{0, 0, 0, 10},
                                      ImagePixelRect{0, 0, 10, -1}}) {
      // The first two reach 35 and 31 in a picture of 30, the third starts before it, and the last
      // two have no area. They are refused outright, not trimmed to the part that overlaps.
      EXPECT_FALSE(decodePngRect(png, rect));
    }
  }
}

TEST(PngDecoder, ARectOfDamagedDataGivesNothing) {
  const std::string good = encodePng({.width = 30, .height = 30, .pixel = pattern});
  // Covers rows 20 to 29, the last of the picture, so decoding it needs the image data down to the
  // end. A rectangle higher up could succeed on some of the shortened data below.
  const ImagePixelRect lastRow{20, 20, 10, 10};
  ASSERT_TRUE(decodePngRect(good, lastRow));

  std::string badChecksum = good;
  badChecksum[badChecksum.find("IDAT") + 10] ^= 0x5a;
  // Cutting 20 bytes removes the 12-byte end chunk and 8 more bytes before it, so even a small
  // loss at the very end must be noticed.
  const std::string rows[] = {
      "",
      "hello, world",
      good.substr(0, 8),
      good.substr(0, 20),
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 20),
      badChecksum,
  };
  for (const std::string& bytes : rows) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(decodePngRect(bytes, lastRow));
  }
}

// The decoding stops after the rect's last row: what comes below it is never read. The pixels
// are noise, so that the compressed rows fill many image data chunks.
TEST(PngDecoder, ARectIsDecodedOnlyDownToItsLastRow) {
  const auto noise = [](int x, int y) {
    // The arithmetic is unsigned, so overflow wraps in a defined way and the same pixel gets the
    // same value in each call, which the comparison with the whole decoding relies on.
    const std::uint32_t h =
        (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u) *
        2654435761u;
    return Rgba{static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h)};
  };
  const std::string png = encodePng({.width = 40, .height = 2000, .pixel = noise});
  // Noise hardly compresses, so rows take about equal shares of the data and half of it reaches to
  // about row 1000 of 2000. That is plenty for rows 0 to 19 and far too little for row 1980.
  const std::string firstHalf = png.substr(0, png.size() / 2);
  const std::optional<Bitmap> whole = decodePng(png);
  ASSERT_TRUE(whole);
  const ImagePixelRect top{10, 0, 20, 20};
  const std::optional<Bitmap> part = decodePngRect(firstHalf, top);
  ASSERT_TRUE(part);
  EXPECT_EQ(*part, croppedBitmap(*whole, top));
  EXPECT_FALSE(decodePngRect(firstHalf, {10, 1980, 20, 20}));
  EXPECT_FALSE(decodePng(firstHalf));

  // Cut anywhere, a rect gives the whole decoding's pixels or nothing, never other pixels; and
  // the later its rows, the more of the data it needs.
  int given = 0;
  // Steps of a fortieth give at most 41 cuts, the first of them empty. Each step adds about 50
  // rows.
  for (std::size_t cut = 0; cut < png.size(); cut += png.size() / 40) {
    for (const ImagePixelRect rect : {top, ImagePixelRect{0, 990, 40, 20}}) {
      SCOPED_TRACE(testing::Message() << cut << " bytes, row " << rect.y);
      const std::optional<Bitmap> cutPart = decodePngRect(png.substr(0, cut), rect);
      // Giving nothing is a valid answer for a cut, so it is skipped here; the count after the
      // loop keeps the test from passing when nothing is ever decoded.
      if (!cutPart) continue;
      ++given;
      EXPECT_EQ(*cutPart, croppedBitmap(*whole, rect));
      if (rect.y > 0) {
        // The second rectangle ends at row 1009, just past the middle, so a success with half of
        // the data or less would mean that pixels were given before their data was there.
        EXPECT_GT(cut, png.size() / 2);
      }
    }
  }
  // The top rectangle can succeed for at most 40 cuts, as the empty one gives nothing. More than
  // 40 therefore needs successes of the lower rectangle too.
  EXPECT_GT(given, 40);
}

TEST(PngDecoder, ReadsFilesAndRefusesWhatIsNoRegularFile) {
  orvel::test_support::TemporaryFolder tmp;
  tmp.writeFile("a.png", encodePng({.width = 3, .height = 5, .pixel = pattern}));
  // A folder with a picture's name shows that the kind of the entry decides, not its extension.
  std::filesystem::create_directory(tmp.path() / "folder.png");

  const std::optional<Bitmap> bitmap = decodePngFile(tmp.path() / "a.png", 3);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->width, 3);
  EXPECT_EQ(bitmap->height, 5);
  EXPECT_EQ(bitmap->scale, 3);
  EXPECT_FALSE(decodePngFile(tmp.path() / "missing.png"));
  EXPECT_FALSE(decodePngFile(tmp.path() / "folder.png"));
}

}  // namespace
}  // namespace platform::ui
