#include <cstdint>
#include <string>
#include <utility>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/ui/CanvasSurface.h"

namespace platform::ui {
namespace {

// Whether every byte of the surface's rows is zero: a canvas starts transparent.
bool cleared(cairo_surface_t* surface) {
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int rowBytes = cairo_image_surface_get_width(surface) * 4;
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    for (int x = 0; x < rowBytes; ++x) {
      if (data[static_cast<std::size_t>(y) * stride + x] != 0) return false;
    }
  }
  return true;
}

std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface) +
                             static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

// Small canvases and those drawn in parts come from cairo itself, those of a huge page or more
// drawn whole from a mapping of their own; either way the surface is what cairo's own would be,
// and sizes cairo refuses are refused.
TEST(CanvasSurface, IsTheSurfaceCairoWouldMakeClearedAndDrawable) {
  struct Case {
    std::string name;
    int width;
    int height;
    CanvasCoverage coverage;
  };
  const Case cases[] = {
      {"small", 37, 11, CanvasCoverage::whole},
      {"one huge page exactly", 512, 1024, CanvasCoverage::whole},
      {"the large widget at scale 2", 728, 764, CanvasCoverage::whole},
      {"the large widget, drawn in parts", 728, 764, CanvasCoverage::partial},
      {"several huge pages", 2000, 1500, CanvasCoverage::whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CairoSurface canvas = makeCanvas(c.width, c.height, c.coverage);
    const CairoSurface cairos(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height));
    ASSERT_EQ(cairo_surface_status(canvas.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(canvas.get()), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(cairo_image_surface_get_width(canvas.get()), c.width);
    EXPECT_EQ(cairo_image_surface_get_height(canvas.get()), c.height);
    EXPECT_EQ(cairo_image_surface_get_stride(canvas.get()),
              cairo_image_surface_get_stride(cairos.get()));
    EXPECT_TRUE(cleared(canvas.get()));

    // Paint the last pixel and see it land there, and nowhere else.
    {
      const CairoContext cr(cairo_create(canvas.get()));
      cairo_set_source_rgb(cr.get(), 1, 0, 0);
      cairo_rectangle(cr.get(), c.width - 1, c.height - 1, 1, 1);
      cairo_fill(cr.get());
    }
    cairo_surface_flush(canvas.get());
    EXPECT_EQ(pixelAt(canvas.get(), c.width - 1, c.height - 1), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(canvas.get(), 0, 0), 0u);
  }
}

TEST(CanvasSurface, RefusesWhatCairoRefuses) {
  for (const auto& [width, height] :
       {std::pair{0, 10}, std::pair{-5, 10}, std::pair{40000, 100}, std::pair{100, 40000}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const CairoSurface canvas = makeCanvas(width, height, CanvasCoverage::whole);
    const CairoSurface cairos(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    EXPECT_EQ(cairo_surface_status(canvas.get()), cairo_surface_status(cairos.get()));
  }
}

}  // namespace
}  // namespace platform::ui
