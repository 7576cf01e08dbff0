#include "platform/ui/Renderer.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/foundation/FileSystem.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// How far a continuous corner reaches along each edge, relative to its radius, and where its
// curve's handles sit: a smooth blend into the straight edge instead of a circular arc's kink.
constexpr double kContinuousReach = 1.28;
constexpr double kContinuousHandle = 0.64;

// Cairo's own limit on an image's side; a bitmap beyond it, or with fewer pixels than its size
// says, is not drawn.
constexpr std::int64_t kMaximumBitmapSide = 32767;

void roundedPath(cairo_t* cr, Rect r, Size corner, RoundedCornerStyle style) {
  const double limit = std::min(r.width(), r.height()) / 2;
  const double rx = std::clamp(corner.width, 0.0, limit), ry = std::clamp(corner.height, 0.0, limit);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    return;
  }
  if (style == RoundedCornerStyle::Circular) {
    const double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    // Elliptical corners: each arc drawn in a frame scaled to the corner's size.
    const auto corner = [&](double cx, double cy, double from) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
      cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    corner(x1 - rx, y0 + ry, -M_PI / 2);
    corner(x1 - rx, y1 - ry, 0);
    corner(x0 + rx, y1 - ry, M_PI / 2);
    corner(x0 + rx, y0 + ry, M_PI);
    cairo_close_path(cr);
    return;
  }
  const double ex = std::min(rx * kContinuousReach, r.width() / 2), ey = std::min(ry * kContinuousReach, r.height() / 2);
  const double hx = ex * kContinuousHandle, hy = ey * kContinuousHandle;
  const double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0 + ex, y0);
  cairo_line_to(cr, x1 - ex, y0);
  cairo_curve_to(cr, x1 - ex + hx, y0, x1, y0 + ey - hy, x1, y0 + ey);
  cairo_line_to(cr, x1, y1 - ey);
  cairo_curve_to(cr, x1, y1 - ey + hy, x1 - ex + hx, y1, x1 - ex, y1);
  cairo_line_to(cr, x0 + ex, y1);
  cairo_curve_to(cr, x0 + ex - hx, y1, x0, y1 - ey + hy, x0, y1 - ey);
  cairo_line_to(cr, x0, y0 + ey);
  cairo_curve_to(cr, x0, y0 + ey - hy, x0 + ex - hx, y0, x0 + ex, y0);
  cairo_close_path(cr);
}

void shapePath(cairo_t* cr, const Shape& shape, Rect r) {
  cairo_new_path(cr);
  switch (shape.kind) {
    case Shape::Kind::Rectangle:
      cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
      return;
    case Shape::Kind::RoundedRectangle:
      roundedPath(cr, r, shape.cornerSize, shape.style);
      return;
    case Shape::Kind::Circle: {
      const double radius = std::min(r.width(), r.height()) / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, r.minX() + r.width() / 2, r.minY() + r.height() / 2, std::max(0.0, radius), 0, 2 * M_PI);
      cairo_close_path(cr);
      return;
    }
    case Shape::Kind::Capsule: {
      const double radius = std::min(r.width(), r.height()) / 2;
      roundedPath(cr, r, {radius, radius}, shape.style);
      return;
    }
  }
}

void setSource(cairo_t* cr, const ShapeStyle& style) {
  const Color c = style.representativeColor();
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void Renderer::drawOp(cairo_t* cr, const DrawOp& op) const {
  std::visit(
      Overloaded{
          [&](const FillShapeOp& fill) {
            shapePath(cr, fill.shape, fill.rect);
            setSource(cr, fill.style);
            cairo_fill(cr);
          },
          [&](const StrokeShapeOp& stroke) {
            shapePath(cr, stroke.shape, stroke.rect);
            setSource(cr, stroke.style);
            cairo_set_line_width(cr, stroke.lineWidth);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_set_miter_limit(cr, 10);
            cairo_stroke(cr);
          },
          [&](const TextLineOp& line) { text_.drawLine(cr, line.text, line.font, line.origin, line.color); },
          [&](const BitmapOp& image) {
            const Bitmap& b = *image.bitmap;
            if (b.width <= 0 || b.height <= 0 || b.width > kMaximumBitmapSide || b.height > kMaximumBitmapSide ||
                b.stride < b.width * 4 ||
                b.pixels.size() / static_cast<std::size_t>(b.stride) < static_cast<std::size_t>(b.height)) {
              return;
            }
            cairo_surface_t* surface = cairo_image_surface_create_for_data(
                const_cast<unsigned char*>(b.pixels.data()), CAIRO_FORMAT_ARGB32, static_cast<int>(b.width),
                static_cast<int>(b.height), static_cast<int>(b.stride));
            cairo_save(cr);
            cairo_translate(cr, image.rect.minX(), image.rect.minY());
            cairo_scale(cr, image.rect.width() / double(b.width), image.rect.height() / double(b.height));
            cairo_set_source_surface(cr, surface, 0, 0);
            cairo_paint_with_alpha(cr, image.opacity);
            cairo_restore(cr);
            cairo_surface_destroy(surface);
          },
      },
      op.op);
}

void Renderer::draw(cairo_t* cr, const DrawList& list, Layers layers) const {
  if (layers == Layers::BackgroundAndContent) {
    for (const DrawOp& op : list.background) drawOp(cr, op);
  }
  for (const DrawOp& op : list.content) drawOp(cr, op);
}

bool Renderer::canvasIsDrawable() const {
  const double w = size_.width * scale_, h = size_.height * scale_;
  return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w <= kMaximumPixels && h <= kMaximumPixels;
}

std::string Renderer::png(const DrawList& list, Layers layers) const {
  if (!canvasIsDrawable()) return {};
  const int width = std::max(1, static_cast<int>(std::ceil(size_.width * scale_)));
  const int height = std::max(1, static_cast<int>(std::ceil(size_.height * scale_)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale_, scale_);
  draw(cr, list, layers);
  cairo_destroy(cr);
  std::string bytes;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return status == CAIRO_STATUS_SUCCESS ? bytes : std::string();
}

std::string Renderer::svg(const DrawList& list, Layers layers) const {
  if (!canvasIsDrawable()) return {};
  std::string bytes;
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(appendBytes, &bytes, size_.width * scale_, size_.height * scale_);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale_, scale_);
  draw(cr, list, layers);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

foundation::Status Renderer::writePng(const DrawList& list, Layers layers, const std::filesystem::path& path) const {
  const std::string bytes = png(list, layers);
  if (bytes.empty()) return foundation::FileError::writeUnknown();
  return foundation::writeFileAtomically(path, bytes);
}

}  // namespace platform::ui
