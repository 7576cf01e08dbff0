#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/FileError.h"
#include "platform/ui/DrawOp.h"
#include "platform/ui/TextService.h"

typedef struct _cairo_surface cairo_surface_t;

namespace platform::ui {

// Which layers of a draw list reach the picture: a tinting host draws the container background
// itself, so it asks for the content only.
enum class Layers { BackgroundAndContent, ContentOnly };

// Draws a draw list with Cairo onto a canvas of `size` points at `scale` pixels per point.
// A canvas that is empty, not finite or wider or higher than kMaximumPixels gives no picture
// (empty bytes; writePng says writeUnknown), so a bad size never allocates without bound.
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

  // The picture as PNG bytes (transparent where nothing is drawn).
  [[nodiscard]] std::string png(const DrawList& list, Layers layers) const;
  // The picture as an SVG document.
  [[nodiscard]] std::string svg(const DrawList& list, Layers layers) const;
  // Writes the PNG to `path` atomically (never a half-written file).
  [[nodiscard]] foundation::Status writePng(const DrawList& list, Layers layers,
                                            const std::filesystem::path& path) const;

  // Draws onto any cairo context whose transform maps points (used by the two above).
  void draw(cairo_t* cairo, const DrawList& list, Layers layers) const;

 private:
  void drawOp(cairo_t* cairo, const DrawOp& op) const;
  void drawOps(cairo_t* cairo, const std::vector<DrawOp>& ops) const;
  void drawBitmap(cairo_t* cairo, const BitmapOp& image) const;
  void drawLayer(cairo_t* cairo, const LayerOp& layer) const;
  // `ops` drawn into a new image of `region` at the target's resolution, at most
  // `maximumScale` pixels per point (lowered further for huge layers); `scale` says what it used.
  [[nodiscard]] cairo_surface_t* rasterize(cairo_t* cairo, const std::vector<DrawOp>& ops,
                                           Rect region, double maximumScale, double& scale) const;
  [[nodiscard]] bool canvasIsDrawable() const;

  const TextService& text_;
  Size size_;
  double scale_;
};

}  // namespace platform::ui
