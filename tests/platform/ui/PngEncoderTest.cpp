/*
 * Judges encodePng by what its output decodes to, not by its bytes: the main tests encode a
 * surface with it and with cairo, pass both results through decoded() and compare the pictures
 * pixel for pixel. The form taking raw pixels and the form taking a surface must agree to the
 * byte. Input with nothing to encode has to give an empty string. Each test owns the surfaces it
 * makes, including those from sweep(), and destroys them.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/ui/PngEncoder.h"
#include "platform/ui/PngReader.h"

namespace platform::ui {
namespace {

// A decoded picture: its size and every pixel as straight RGBA, row after row.
struct Decoded {
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::vector<std::uint8_t> rgba;
  bool operator==(const Decoded&) const = default;
};

// Any failure gives the empty Decoded of width 0, which equals the result of any other failed
// decode.
Decoded decoded(const std::string& png) {
  auto reader = PngReader::fromBytes(png);
  if (!reader) return {};
  Decoded out{reader->header().width, reader->header().height, {}};
  out.rgba.resize(static_cast<std::size_t>(out.width * out.height * 4));
  const bool complete = reader->readPixels([&](const PngReader::RowRun& run) {
    for (std::int64_t i = 0; i < run.count; ++i) {
      // Pixels of a run lie step columns apart: with width 10, y 2, x 3 and step 4, the second one
      // goes to pixel 27, byte 108.
      std::memcpy(
          &out.rgba[static_cast<std::size_t>((run.y * out.width + run.x + i * run.step) * 4)],
          run.rgba + 4 * i, 4);
    }
  });
  return complete ? out : Decoded{};
}

// The lambda captures nothing, so it can serve as cairo's C callback; the string reaches it
// through closure.
std::string cairosOwnPng(cairo_surface_t* surface) {
  std::string bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  return bytes;
}

std::string encoded(cairo_surface_t* surface) {
  // Cairo requires a flush before its pixel memory is read directly, as pending drawing may not be
  // there yet.
  cairo_surface_flush(surface);
  return encodePng(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                   cairo_image_surface_get_height(surface),
                   cairo_image_surface_get_stride(surface));
}

// Every alpha from 0 to 255 under every grey and colour step, so each rounding of the
// unpremultiplied components is met; `opaque` paints an opaque backdrop first.
cairo_surface_t* sweep(int width, int height, bool opaque) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  if (opaque) {
    cairo_set_source_rgb(cr, 0.1, 0.7, 0.3);
    cairo_paint(cr);
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At x 10, y 5 the alpha is (70 + 15) / 255, a third. The default OVER operator leaves an
      // opaque backdrop at full alpha, while on the cleared surface the alpha is stored as given.
      cairo_set_source_rgba(cr, (x % 17) / 16.0, (y % 13) / 12.0, ((x + y) % 7) / 6.0,
                            ((x * 7 + y * 3) % 256) / 255.0);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
  }
  cairo_destroy(cr);
  return surface;
}

TEST(PngEncoderTest, DecodesToTheSamePixelsAsCairosOwnWriter) {
  struct Row {
    const char* name;
    int width, height;
    bool opaque;
  } rows[] = {
      {"translucent sweep", 64, 48, false},
      {"opaque picture (written without alpha)", 40, 30, true},
      {"one pixel", 1, 1, false},
      {"an odd width, so rows are padded", 33, 5, false},
      {"a tall picture, compressed in bands", 50, 300, false},
      {"a tall opaque picture with bands of unequal heights", 21, 259, true},
      {"a picture tall enough for all eight bands", 23, 600, false},
      {"an opaque one of eight bands of unequal heights", 9, 517, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cairo_surface_t* surface = sweep(row.width, row.height, row.opaque);
    const std::string ours = encoded(surface);
    ASSERT_FALSE(ours.empty());
    const Decoded expected = decoded(cairosOwnPng(surface));
    // A failed decode has width 0, so this stops two failures from passing as equal pictures.
    ASSERT_EQ(expected.width, row.width);
    EXPECT_TRUE(decoded(ours) == expected);
    EXPECT_EQ(encodePng(surface), ours) << "the surface's own encoding";
    cairo_surface_destroy(surface);
  }
}

// One pixel that is not opaque, in any of the bands the rows are compressed in, keeps the whole
// picture's alpha: each band is checked on its own before any is compressed.
TEST(PngEncoderTest, OneTranslucentPixelInAnyBandKeepsThePicturesAlpha) {
  constexpr int kWidth = 7, kHeight = 600;  // eight bands of 75 rows
  // Bands start every 75 rows: 74 and 75 sit either side of the first boundary, 524 and 525 either
  // side of the last, and 299 ends the fourth band.
  for (const int y : {0, 74, 75, 299, 524, 525, kHeight - 1}) {
    SCOPED_TRACE(testing::Message() << "the translucent pixel in row " << y);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    cairo_paint(cr);
    // SOURCE replaces the pixel; the default OVER would blend onto the opaque paint and leave
    // alpha at 255.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, 0.5);
    cairo_rectangle(cr, kWidth - 1, y, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    const Decoded picture = decoded(encoded(surface));
    EXPECT_TRUE(picture == decoded(cairosOwnPng(surface)));
    EXPECT_EQ(picture.rgba[static_cast<std::size_t>((y * kWidth + kWidth - 1) * 4 + 3)], 128);
    cairo_surface_destroy(surface);
  }
}

TEST(PngEncoderTest, AFullyTransparentPictureStaysColourless) {
  // A new image surface starts cleared. Unpremultiplying would divide by an alpha of zero here, so
  // the components must come out as plain zeros.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
  const Decoded picture = decoded(encoded(surface));
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.rgba, std::vector<std::uint8_t>(3 * 2 * 4, 0));
  cairo_surface_destroy(surface);
}

TEST(PngEncoderTest, NoPixelsGiveNoPicture) {
  const std::uint8_t pixel[4] = {};
  EXPECT_TRUE(encodePng(nullptr, 1, 1, 4).empty());
  EXPECT_TRUE(encodePng(pixel, 0, 1, 4).empty());
  EXPECT_TRUE(encodePng(pixel, 1, 0, 4).empty());
  EXPECT_TRUE(encodePng(pixel, 2, 1, 4).empty()) << "a stride shorter than a row";
  EXPECT_TRUE(encodePng(nullptr).empty());
  // For a negative width cairo returns a surface in an error state, not null, and it still takes
  // cairo_surface_destroy.
  cairo_surface_t* broken = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, -1, 1);
  EXPECT_TRUE(encodePng(broken).empty()) << "a surface in error";
  cairo_surface_destroy(broken);
  cairo_surface_t* alphaOnly = cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4);
  EXPECT_TRUE(encodePng(alphaOnly).empty()) << "another format";
  cairo_surface_destroy(alphaOnly);
}

}  // namespace
}  // namespace platform::ui
