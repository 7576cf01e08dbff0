/*
 * Turns a view or a draw list into pixels that tests can query. A view is first laid out and
 * painted into a draw list, which cairo then renders into an image surface whose pixels are copied
 * into a Picture. Layout and rendering share one pinned text service, so text is measured and
 * drawn by the same source.
 */
#include "UiTestSupport.h"

#include <algorithm>
#include <cmath>

#include <cairo.h>

#include "platform/ui/CairoHandles.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/SamplePictures.h"

namespace platform::ui::test_support {

PixelColor Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * width_ + x];
  PixelColor p{std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
  // Cairo stores colours multiplied by alpha, so partly transparent pixels are divided back: a
  // stored 64 at alpha 128 gives 127.5, rounded to 128. Alpha 0 leaves nothing to divide by.
  if (p.a > 0 && p.a < 255) {
    const auto straight = [&](std::uint8_t c) {
      return std::uint8_t(std::lround(c * 255.0 / p.a));
    };
    p.r = straight(p.r);
    p.g = straight(p.g);
    p.b = straight(p.b);
  }
  return p;
}

int Picture::inked(Rect pixels, std::uint8_t alpha) const {
  int count = 0;
  // Partly covered edge pixels count as inside: x from 1.5 to 3.2 visits columns 1, 2 and 3.
  for (int y = std::max(0, int(pixels.minY()));
       y < std::min(height_, int(std::ceil(pixels.maxY()))); ++y) {
    for (int x = std::max(0, int(pixels.minX()));
         x < std::min(width_, int(std::ceil(pixels.maxX()))); ++x) {
      if (at(x, y).a > alpha) ++count;
    }
  }
  return count;
}

Picture draw(const DrawList& list, Size canvas, double scale, Layers layers) {
  const int width = int(std::ceil(canvas.width * scale)),
            height = int(std::ceil(canvas.height * scale));
  const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  {
    const CairoContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    Renderer(pinnedTextService(), canvas, scale).draw(cr.get(), list, layers);
  }
  cairo_surface_flush(surface.get());
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    // The stride is in bytes and may exceed the row's own pixels, so rows are copied singly into
    // the gapless layout that at() indexes.
    std::copy_n(reinterpret_cast<const std::uint32_t*>(data + y * stride), width,
                pixels.data() + y * width);
  }
  return Picture(width, height, std::move(pixels));
}

Picture draw(const View& view, Size canvas, double scale, const EnvironmentValues& environment,
             Layers layers) {
  return draw(paint(layout(view, canvas, environment, pinnedTextService())), canvas, scale, layers);
}

void writeSample(const View& view, Size canvas, const std::string& name, double scale,
                 const EnvironmentValues& environment, Layers layers) {
  orvel::test_support::writeSamplePicture(
      paint(layout(view, canvas, environment, pinnedTextService())), canvas, "", name, scale,
      layers);
}

}  // namespace platform::ui::test_support
