#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/FileError.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/DrawOp.h"
#include "platform/ui/GaussianBlur.h"
#include "platform/ui/TextService.h"

namespace platform::ui {

// A layer drawn to pixels (Renderer.cpp).
struct Raster;

// Which layers of a draw list reach the picture: a tinting host draws the container background
// itself, so it asks for the content only.
enum class Layers { BackgroundAndContent, ContentOnly };

// Draws a draw list with Cairo onto a canvas of `size` points at `scale` pixels per point.
// A canvas that is empty, not finite or wider or higher than kMaximumPixels gives no picture
// (no image, empty bytes; writePng says writeUnknown), so a bad size never allocates without bound.
class Renderer {
 public:
  static constexpr double kMaximumPixels = 16384;

  Renderer(const TextService& text, Size size, double scale)
      : text_(text), size_(size), scale_(scale) {}

  // The PNG picture's width and height in pixels: the canvas at the scale, rounded up, and at
  // least one pixel each.
  struct PixelSize {
    int width = 0;
    int height = 0;
  };
  [[nodiscard]] PixelSize pixelSize() const;

  // The picture drawn onto a new ARGB32 image of pixelSize() (transparent where nothing is
  // drawn); none when the canvas gives no picture or cairo cannot draw it. Encoding it is a step
  // of its own (encodePng in PngEncoder.h), so that a caller may do other work between the two,
  // such as letting the text service go.
  [[nodiscard]] CairoSurface image(const DrawList& list, Layers layers) const;
  // The picture as PNG bytes: the image, encoded.
  [[nodiscard]] std::string png(const DrawList& list, Layers layers) const;
  // The picture as an SVG document.
  [[nodiscard]] std::string svg(const DrawList& list, Layers layers) const;
  // Writes the PNG to `path` atomically (never a half-written file).
  [[nodiscard]] foundation::Status writePng(const DrawList& list, Layers layers,
                                            const std::filesystem::path& path) const;

  // Draws onto any cairo context whose transform maps points (used by image and svg).
  void draw(cairo_t* cairo, const DrawList& list, Layers layers) const;

 private:
  void drawOp(cairo_t* cairo, const DrawOp& op) const;
  void drawOps(cairo_t* cairo, const std::vector<DrawOp>& ops) const;
  void drawBitmap(cairo_t* cairo, const BitmapOp& image) const;
  void drawLayer(cairo_t* cairo, const LayerOp& layer) const;
  void drawBlur(cairo_t* cairo, const LayerOp& layer, const BlurEffect& blur) const;
  void drawShadow(cairo_t* cairo, const LayerOp& layer, const ShadowEffect& shadow) const;
  // `ops` drawn apart, then as one picture onto what lies below with `mode`.
  void drawGroup(cairo_t* cairo, const std::vector<DrawOp>& ops, BlendMode mode) const;
  // `ops` drawn into a new image of `region` at the target's resolution, at most
  // `maximumScale` pixels per point (lowered further for huge layers).
  [[nodiscard]] Raster rasterize(cairo_t* cairo, const std::vector<DrawOp>& ops, Rect region,
                                 double maximumScale) const;
  // `ops` drawn into `region` and blurred by a Gaussian of `radius` / 2 points.
  [[nodiscard]] Raster blurredRaster(cairo_t* cairo, const std::vector<DrawOp>& ops, double radius,
                                     Rect region, BlurEdges edges) const;
  [[nodiscard]] bool canvasIsDrawable() const;

  const TextService& text_;
  Size size_;
  double scale_;
};

}  // namespace platform::ui
