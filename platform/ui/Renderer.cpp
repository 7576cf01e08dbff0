/*
 * Replays a draw list onto a cairo context and hands the result out as an image surface, PNG
 * bytes, SVG text or a PNG file. Control runs from draw through drawOps to drawOp, which picks the
 * code for an op's type; a layer op goes to drawLayer, which calls drawOps again for its content,
 * so effects nest to any depth. The cairo context is the shared state: shapePath leaves a path and
 * setSource a source on it, and the fill, stroke, clip or mask that follows uses them. Blurs and
 * shadows take a detour through a Raster, rendered off screen and painted back in points.
 * Coordinates are points throughout; image and svg set the scale to the output's units before
 * drawing.
 */
#include "platform/ui/Renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <cairo-svg.h>
#include <cairo.h>

#include "platform/foundation/Fatal.h"
#include "platform/foundation/FileSystem.h"
#include "platform/ui/CairoHandles.h"
#include "platform/ui/CanvasSurface.h"
#include "platform/ui/GaussianBlur.h"
#include "platform/ui/Node.h"
#include "platform/ui/PngEncoder.h"

namespace platform::ui {
namespace {

// How far a continuous corner reaches along each edge, relative to its radius, and where its
// curve's handles sit: a smooth blend into the straight edge instead of a circular arc's kink.
constexpr double kContinuousReach = 1.28;
constexpr double kContinuousHandle = 0.64;

// Cairo's own limit on an image's side; a bitmap beyond it, or with fewer pixels than its size
// says, is not drawn.
constexpr std::int64_t kMaximumBitmapSide = 32767;

// The arc that rounds the corner at `corner` of the line from `from` and the line on to `to`,
// tangent to both: its centre lies on the corner's bisector, radius / sin(half angle) from the
// corner, and it runs from where it meets the first line (`start`) to where it meets the second.
// None when the lines make no corner (no radius, a line of no length, or one straight line).
struct TangentArc {
  Point start;
  Point centre;
  // Radians as atan2 gives them with y downwards, so a growing angle turns clockwise on screen,
  // the direction cairo_arc runs in.
  double fromAngle = 0;
  double toAngle = 0;
  // Turning from the first line to the second clockwise on screen (y down).
  bool clockwise = false;
};

// With from (0,0), corner (10,0), to (10,10) and radius 2, the angle is 90 degrees, so the reach
// is 2 and the centre 2.83 from the corner, at (8,2). The arc runs from (8,0) to (10,2), angles
// -pi/2 to 0, clockwise.
std::optional<TangentArc> tangentArc(Point from, Point corner, Point to, double radius) {
  const double ux = from.x - corner.x, uy = from.y - corner.y, vx = to.x - corner.x,
               vy = to.y - corner.y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  const double cross = ux * vy - uy * vx;
  // The cross product is lu * lv * sin(angle), so comparing it with lu * lv makes the test
  // independent of the lines' lengths. It catches lines that fold back as well as straight ones,
  // where tan or the bisector's length below would be zero and divided by. Writing !(radius > 0)
  // refuses a NaN radius too.
  if (!(radius > 0) || lu == 0 || lv == 0 || std::fabs(cross) < 1e-12 * lu * lv) {
    return std::nullopt;
  }
  const double dux = ux / lu, duy = uy / lu, dvx = vx / lv, dvy = vy / lv;
  // Rounding can take the dot product of two unit vectors slightly past 1, where acos gives NaN.
  const double angle = std::acos(std::clamp(dux * dvx + duy * dvy, -1.0, 1.0));
  const double reach = radius / std::tan(angle / 2);
  const double bx = dux + dvx, by = duy + dvy, lb = std::hypot(bx, by);
  const double centre = radius / std::sin(angle / 2);
  const double cx = corner.x + bx / lb * centre, cy = corner.y + by / lb * centre;
  const double t1x = corner.x + dux * reach, t1y = corner.y + duy * reach;
  const double t2x = corner.x + dvx * reach, t2y = corner.y + dvy * reach;
  // Clockwise means a positive cross product of (corner - from) and (to - corner).
  const double turn = (-ux) * vy - (-uy) * vx;
  return TangentArc{.start = {t1x, t1y},
                    .centre = {cx, cy},
                    .fromAngle = std::atan2(t1y - cy, t1x - cx),
                    .toAngle = std::atan2(t2y - cy, t2x - cx),
                    .clockwise = turn > 0};
}

// A custom path, its points relative to `origin`.
void customPath(cairo_t* cr, const Path& path, Point origin) {
  const auto at = [&](Point p) { return Point{origin.x + p.x, origin.y + p.y}; };
  for (const Path::Element& element : path.elements) {
    std::visit(Overloaded{
                   [&](const Path::MoveTo& m) { cairo_move_to(cr, at(m.to).x, at(m.to).y); },
                   [&](const Path::LineTo& l) {
                     // A line with no point to start from becomes the start of the path: it moves
                     // to its end and draws nothing.
                     if (!cairo_has_current_point(cr))
                       cairo_move_to(cr, at(l.to).x, at(l.to).y);
                     else
                       cairo_line_to(cr, at(l.to).x, at(l.to).y);
                   },
                   [&](const Path::ArcTo& a) {
                     const Point p1 = at(a.tangent1End), p2 = at(a.tangent2End);
                     // An arc needs the current point as the start of its first line. Without one
                     // the path just starts at the corner point and the second tangent is ignored.
                     if (!cairo_has_current_point(cr)) {
                       cairo_move_to(cr, p1.x, p1.y);
                       return;
                     }
                     // The current point comes back in the context's coordinates, so it already
                     // includes `origin`, as p1 and p2 do.
                     Point current;
                     cairo_get_current_point(cr, &current.x, &current.y);
                     const auto arc = tangentArc(current, p1, p2, a.radius);
                     // Without a corner to round, the path goes straight to the corner point and
                     // stays connected for the next element.
                     if (!arc) {
                       cairo_line_to(cr, p1.x, p1.y);
                       return;
                     }
                     // The path is left at the arc's end on the second line, not at p2; the next
                     // element continues from there.
                     cairo_line_to(cr, arc->start.x, arc->start.y);
                     // cairo_arc runs towards growing angles and cairo_arc_negative towards
                     // falling ones, so the wrong one would draw the rest of the circle. Turning
                     // up instead of down at (10,0) gives angles pi/2 to 0: a quarter with
                     // cairo_arc_negative, three quarters with cairo_arc.
                     if (arc->clockwise)
                       cairo_arc(cr, arc->centre.x, arc->centre.y, a.radius, arc->fromAngle,
                                 arc->toAngle);
                     else
                       cairo_arc_negative(cr, arc->centre.x, arc->centre.y, a.radius,
                                          arc->fromAngle, arc->toAngle);
                   },
                   [&](const Path::Close&) { cairo_close_path(cr); },
               },
               element);
  }
}

// Adds a closed rounded rectangle to the current path without clearing what is there. Both radii
// are limited to half the shorter side so that neighbouring corners cannot overlap: a corner of 30
// by 30 in a frame of 100 by 20 becomes 10 by 10. If either radius is zero, the corners are
// square.
void roundedPath(cairo_t* cr, Rect r, Size corner, RoundedCornerStyle style) {
  const double limit = std::min(r.width(), r.height()) / 2;
  const double rx = std::clamp(corner.width, 0.0, limit),
               ry = std::clamp(corner.height, 0.0, limit);
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    return;
  }
  if (style == RoundedCornerStyle::Circular) {
    const double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    // Elliptical corners: each arc drawn in a frame scaled to the corner's size.
    const auto corner = [&](double cx, double cy, double from) {
      // Cairo transforms path points as they are added, so the restore keeps the elliptical arc
      // but drops the scaling, which would otherwise distort the later corners and the width of a
      // stroke.
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, rx, ry);
      cairo_arc(cr, 0, 0, 1, from, from + M_PI / 2);
      cairo_restore(cr);
    };
    // Keeps the first arc from being joined by a line to an earlier current point.
    cairo_new_sub_path(cr);
    // The arcs go clockwise from the top right. Cairo joins each arc to the end of the one before
    // with a line, which gives the straight edges, so the order matters.
    corner(x1 - rx, y0 + ry, -M_PI / 2);
    corner(x1 - rx, y1 - ry, 0);
    corner(x0 + rx, y1 - ry, M_PI / 2);
    corner(x0 + rx, y0 + ry, M_PI);
    cairo_close_path(cr);
    return;
  }
  // The reach stops at the middle of the edge, where the neighbouring corner begins. Radius 10
  // reaches 12.8 along each edge of a 100 by 40 frame; in a 100 by 20 frame it reaches 12.8 along
  // the width but only 10 along the height.
  const double ex = std::min(rx * kContinuousReach, r.width() / 2),
               ey = std::min(ry * kContinuousReach, r.height() / 2);
  // The handles lie on the edges, pulled from the curve's ends towards the corner: a reach of 12.8
  // gives a handle of 8.19, whose end is 4.61 short of the corner.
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

// Replaces the current path with the shape laid out in `r` and draws nothing; the caller fills,
// strokes or clips with it. A path still unused on the context is lost.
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
      // The circle sits in the middle of the frame with the shorter side as its diameter: a 60 by
      // 40 frame at the origin gives radius 20 around (30,20).
      const double radius = std::min(r.width(), r.height()) / 2;
      cairo_new_sub_path(cr);
      cairo_arc(cr, r.minX() + r.width() / 2, r.minY() + r.height() / 2, std::max(0.0, radius), 0,
                2 * M_PI);
      cairo_close_path(cr);
      return;
    }
    case Shape::Kind::Capsule: {
      // Half the shorter side is the largest radius roundedPath allows, so the short ends have no
      // straight part left.
      const double radius = std::min(r.width(), r.height()) / 2;
      roundedPath(cr, r, {radius, radius}, shape.style);
      return;
    }
    case Shape::Kind::Path:
      // Just the frame's origin matters here: the points are not scaled to its size and may lie
      // outside it.
      customPath(cr, shape.path, r.origin);
      return;
  }
}

// Makes the style the source for the next drawing call. A gradient's unit points are laid over `r`
// (x 0.5 in a frame from 10 to 50 is 30) in the coordinates current at this call, so call it
// before changing the transform for anything else.
void setSource(cairo_t* cr, const ShapeStyle& style, Rect r) {
  if (const auto* gradient = std::get_if<LinearGradient>(&style.fill)) {
    const auto at = [&](UnitPoint u) {
      return Point{r.minX() + u.x * r.width(), r.minY() + u.y * r.height()};
    };
    const Point start = at(gradient->startPoint), end = at(gradient->endPoint);
    const CairoPattern pattern(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
    for (const GradientStop& stop : gradient->stops) {
      const Color& c = stop.color;
      cairo_pattern_add_color_stop_rgba(pattern.get(), std::clamp(stop.location, 0.0, 1.0), c.red,
                                        c.green, c.blue, c.alpha);
    }
    // Beyond its two points the gradient continues in its end colours, so a gradient shorter than
    // the frame still paints all of it.
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    // The context takes its own reference to the pattern, so the source outlives the local handle.
    cairo_set_source(cr, pattern.get());
    return;
  }
  const Color c = style.representativeColor();
  cairo_set_source_rgba(cr, c.red, c.green, c.blue, c.alpha);
}

cairo_line_cap_t cairoCap(LineCap cap) {
  switch (cap) {
    case LineCap::Butt:
      return CAIRO_LINE_CAP_BUTT;
    case LineCap::Round:
      return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square:
      return CAIRO_LINE_CAP_SQUARE;
  }
  // A value outside the enum's cases gets cairo's own default; cairoJoin and cairoFilter end the
  // same way, while cairoOperator stops the program.
  return CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t cairoJoin(LineJoin join) {
  switch (join) {
    case LineJoin::Miter:
      return CAIRO_LINE_JOIN_MITER;
    case LineJoin::Round:
      return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::Bevel:
      return CAIRO_LINE_JOIN_BEVEL;
  }
  return CAIRO_LINE_JOIN_MITER;
}

// DestinationOut erases: what is already on the target fades by the alpha of what is drawn, whose
// colours do not matter.
cairo_operator_t cairoOperator(BlendMode mode) {
  switch (mode) {
    case BlendMode::Normal:
      return CAIRO_OPERATOR_OVER;
    case BlendMode::DestinationOut:
      return CAIRO_OPERATOR_DEST_OUT;
  }
  foundation::fatal("cairoOperator: a blend mode outside its cases");
}

cairo_filter_t cairoFilter(ImageInterpolation interpolation) {
  switch (interpolation) {
    case ImageInterpolation::None:
      return CAIRO_FILTER_NEAREST;
    case ImageInterpolation::Low:
      return CAIRO_FILTER_FAST;
    case ImageInterpolation::Medium:
      return CAIRO_FILTER_GOOD;
    case ImageInterpolation::High:
      return CAIRO_FILTER_BEST;
  }
  return CAIRO_FILTER_GOOD;
}

// Guards the memory cairo will read directly. The sides are limited before width * 4 is computed,
// and the stride is known to be positive before it divides. Dividing avoids the overflow that
// stride * height could give. A 10 by 5 picture with stride 40 needs 200 bytes: 199 / 40 is 4
// rows, so it is refused.
bool isDrawable(const Bitmap& b) {
  return b.width > 0 && b.height > 0 && b.width <= kMaximumBitmapSide &&
         b.height <= kMaximumBitmapSide && b.stride >= b.width * 4 &&
         b.pixels.size() / static_cast<std::size_t>(b.stride) >= static_cast<std::size_t>(b.height);
}

// The picture's colours as white whose alpha is their luminance (premultiplied, so the
// luminance of the stored components is already the new alpha).
std::vector<std::uint8_t> luminanceAsAlpha(const Bitmap& b) {
  // The copy keeps the size and stride of `b`, so the caller can describe it to cairo with the
  // same numbers.
  std::vector<std::uint8_t> out(b.pixels.size());
  for (std::int64_t y = 0; y < b.height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(b.pixels.data() + y * b.stride);
    auto* to = reinterpret_cast<std::uint32_t*>(out.data() + y * b.stride);
    for (std::int64_t x = 0; x < b.width; ++x) {
      const std::uint32_t v = in[x];
      // The weights add up to 1, so the result stays within 0 to 255. Opaque red, 0xFFFF0000,
      // gives 0.2126 * 255 = 54, stored as 0x36363636; red at half alpha, 0x80800000, gives 27.
      const double lum =
          0.2126 * ((v >> 16) & 0xFF) + 0.7152 * ((v >> 8) & 0xFF) + 0.0722 * (v & 0xFF);
      const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(lum), 0L, 255L));
      to[x] = (a << 24) | (a << 16) | (a << 8) | a;
    }
  }
  return out;
}

// The scale from points to the target's pixels under the current transform.
double deviceScale(cairo_t* cr) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // The determinant is the factor by which areas grow, so its root ignores rotation and averages
  // unequal scales: 2 across and 8 down give 4. A transform that flattens everything counts as 1,
  // so callers can divide by the result.
  const double scale = std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

// Layers rendered to pixels (blurs, shadows) are at most this many pixels on a side; a larger
// layer is rendered at a lower resolution rather than allocated without bound.
constexpr double kMaximumLayerPixels = 4096;
// The upper limit on a blur's resolution: radius 24 is a deviation of 12 points, so its layer gets
// at most 2 pixels per point.
constexpr double kBlurPixelsPerDeviation = 24;

// Cairo's write callback for svg, where `closure` is the string that collects the output. The
// pieces arrive in order and each is appended.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Whether one of `ops` fills the whole of a canvas of `size` points: a shape other than a path
// whose frame holds the canvas, in a colour that is not clear or in a gradient. Every pixel row
// of such a canvas is written.
bool fillsWhole(const std::vector<DrawOp>& ops, Size size) {
  // Looks at the list's own ops alone: a fill inside a LayerOp does not count, even one that
  // covers the canvas, since the layer's effect may cut or move it.
  return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
    const auto* fill = std::get_if<FillShapeOp>(&op.op);
    if (fill == nullptr || fill->shape.kind == Shape::Kind::Path) return false;
    const Rect& frame = fill->rect;
    if (frame.minX() > 0 || frame.minY() > 0 || frame.maxX() < size.width ||
        frame.maxY() < size.height) {
      return false;
    }
    const auto* color = std::get_if<Color>(&fill->style.fill);
    return color == nullptr || color->alpha > 0;
  });
}

// `r` grown by `reach` on every side.
Rect spreadBy(const Rect& r, double reach) {
  return {{r.minX() - reach, r.minY() - reach}, {r.width() + 2 * reach, r.height() + 2 * reach}};
}

}  // namespace

// A layer drawn off screen, on its way from rasterize to paintRaster. The scale travels with the
// pixels because it is often lower than the target's and paintRaster has to undo it.
struct Raster {
  CairoSurface surface;
  // The raster's pixels per point.
  double scale = 1;
};

namespace {

// `raster` of `region` painted back in points, moved by `offset`; with a tint, its alpha is
// painted in the tint's colour instead of its own colours.
void paintRaster(cairo_t* cr, const Raster& raster, Rect region, Point offset,
                 const std::optional<Color>& tint) {
  cairo_save(cr);
  if (tint) cairo_set_source_rgba(cr, tint->red, tint->green, tint->blue, tint->alpha);
  // Puts the raster's first pixel at the region's corner and makes one pixel 1 / scale points
  // wide. With scale 2 and a region starting at (-3,-3), pixel (6,6) lands on point (0,0).
  cairo_translate(cr, region.minX() + offset.x, region.minY() + offset.y);
  cairo_scale(cr, 1 / raster.scale, 1 / raster.scale);
  if (tint) {
    cairo_mask_surface(cr, raster.surface.get(), 0, 0);
  } else {
    cairo_set_source_surface(cr, raster.surface.get(), 0, 0);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

}  // namespace

// Draws nothing for a missing or malformed bitmap or an empty frame. Otherwise the picture is
// stretched to the frame, either in its own colours or, with a template style, as a stencil whose
// alpha lets the style through.
void Renderer::drawBitmap(cairo_t* cr, const BitmapOp& image) const {
  if (!image.bitmap || !isDrawable(*image.bitmap)) return;
  const Bitmap& b = *image.bitmap;
  if (!(image.rect.width() > 0) || !(image.rect.height() > 0)) return;
  // The cairo surface below borrows its pixels rather than copying them, so this buffer is
  // declared first and thus destroyed after it.
  std::vector<std::uint8_t> converted;
  if (image.luminanceToAlpha) converted = luminanceAsAlpha(b);
  // Cairo's call takes a writable pointer, but the surface serves as a source here and is not
  // drawn on.
  unsigned char* data =
      const_cast<unsigned char*>(image.luminanceToAlpha ? converted.data() : b.pixels.data());
  const CairoSurface surface(
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, static_cast<int>(b.width),
                                          static_cast<int>(b.height), static_cast<int>(b.stride)));
  cairo_save(cr);
  // A template's style is set in points, before the picture's own scale.
  if (image.templateStyle) setSource(cr, image.templateStyle->opacity(image.opacity), image.rect);
  cairo_translate(cr, image.rect.minX(), image.rect.minY());
  // From here one unit is one pixel of the picture, so the clip rectangle below, given in pixels,
  // is exactly the frame.
  cairo_scale(cr, image.rect.width() / double(b.width), image.rect.height() / double(b.height));
  const CairoPattern picture(cairo_pattern_create_for_surface(surface.get()));
  cairo_pattern_set_filter(picture.get(), cairoFilter(image.interpolation));
  // Edges stay crisp when the picture is enlarged: its edge pixels continue up to the frame,
  // and nothing is drawn beyond it.
  cairo_pattern_set_extend(picture.get(), CAIRO_EXTEND_PAD);
  cairo_rectangle(cr, 0, 0, double(b.width), double(b.height));
  cairo_clip(cr);
  if (image.templateStyle) {
    // cairo_mask has no opacity argument, so a template's opacity was put into its style above;
    // the other branch passes it to the paint call.
    cairo_mask(cr, picture.get());
  } else {
    cairo_set_source(cr, picture.get());
    cairo_paint_with_alpha(cr, image.opacity);
  }
  cairo_restore(cr);
}

// Draws one op. std::visit needs a handler for every alternative, so a new op type does not
// compile until it is handled here.
void Renderer::drawOp(cairo_t* cr, const DrawOp& op) const {
  std::visit(Overloaded{
                 [&](const FillShapeOp& fill) {
                   shapePath(cr, fill.shape, fill.rect);
                   setSource(cr, fill.style, fill.rect);
                   cairo_fill(cr);
                 },
                 [&](const StrokeShapeOp& stroke) {
                   shapePath(cr, stroke.shape, stroke.rect);
                   setSource(cr, stroke.style, stroke.rect);
                   // Line settings stay on the context after the op, so each stroke sets all of
                   // them and none is inherited. The line is centred on the shape's edge: half its
                   // width falls outside the frame.
                   cairo_set_line_width(cr, stroke.lineWidth);
                   cairo_set_line_cap(cr, cairoCap(stroke.lineCap));
                   cairo_set_line_join(cr, cairoJoin(stroke.lineJoin));
                   cairo_set_miter_limit(cr, 10);
                   cairo_stroke(cr);
                 },
                 [&](const TextLineOp& line) {
                   text_.drawLine(cr, line.text, line.font, line.origin, line.color,
                                  line.tinted ? ColorGlyphs::Tinted : ColorGlyphs::Own);
                 },
                 [&](const BitmapOp& image) { drawBitmap(cr, image); },
                 [&](const LayerOp& layer) { drawLayer(cr, layer); },
             },
             op.op);
}

void Renderer::drawOps(cairo_t* cr, const std::vector<DrawOp>& ops) const {
  for (const DrawOp& op : ops) drawOp(cr, op);
}

// Renders `ops` to a transparent image of `region`. The transform of `cr` decides the resolution
// and nothing else; rotation and position are applied when the raster is painted back.
Raster Renderer::rasterize(cairo_t* cr, const std::vector<DrawOp>& ops, Rect region,
                           double maximumScale) const {
  double scale = std::min(deviceScale(cr), maximumScale);
  const double side = std::max(region.width(), region.height()) * scale;
  // A region 3000 points wide at scale 2 would need 6000 pixels; the scale drops to 2 * 4096 /
  // 6000, about 1.37. The reduced scale is returned in the raster.
  if (side > kMaximumLayerPixels) scale *= kMaximumLayerPixels / side;
  const int width = std::max(1, static_cast<int>(std::ceil(region.width() * scale)));
  const int height = std::max(1, static_cast<int>(std::ceil(region.height() * scale)));
  Raster raster{CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
                scale};
  {
    const CairoContext inner(cairo_create(raster.surface.get()));
    cairo_scale(inner.get(), scale, scale);
    // Moves the region's corner to pixel (0,0); a region grown for a blur often starts at negative
    // coordinates.
    cairo_translate(inner.get(), -region.minX(), -region.minY());
    drawOps(inner.get(), ops);
  }
  // Pending drawing must reach the pixels before blurredRaster reads them directly.
  cairo_surface_flush(raster.surface.get());
  return raster;
}

// Renders the ops and blurs the pixels in place. The radius counts as two standard deviations and
// is converted to raster pixels: radius 96 is a deviation of 48 points, rendered at 0.5 pixels per
// point at most, thus 24 pixels.
Raster Renderer::blurredRaster(cairo_t* cr, const std::vector<DrawOp>& ops, double radius,
                               Rect region, BlurEdges edges) const {
  // A wide blur is smooth: it needs no more than a few dozen pixels per standard deviation, so
  // it is computed at a resolution that keeps its cost bounded.
  const double maximumScale =
      radius > 0 ? kBlurPixelsPerDeviation / (radius / 2) : kMaximumLayerPixels;
  Raster raster = rasterize(cr, ops, region, maximumScale);
  cairo_surface_t* surface = raster.surface.get();
  gaussianBlur(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
               cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
               radius / 2 * raster.scale, edges);
  // Tells cairo that its pixels were changed directly, so that it does not go on using anything it
  // kept from before the blur.
  cairo_surface_mark_dirty(surface);
  return raster;
}

void Renderer::drawBlur(cairo_t* cr, const LayerOp& layer, const BlurEffect& blur) const {
  // With a zero, negative, infinite or NaN radius the content is drawn unblurred rather than
  // dropped.
  if (!(blur.radius > 0) || !std::isfinite(blur.radius)) {
    drawOps(cr, layer.content);
    return;
  }
  // An opaque blur repeats its edges and stays inside the frame; otherwise the blur spreads
  // three standard deviations beyond it, fading out.
  const Rect region = spreadBy(layer.bounds, blur.opaque ? 0 : 1.5 * blur.radius);
  // For radius 10 the deviation is 5, so a blur that is not opaque gets 15 extra points on each
  // side.
  const Raster raster = blurredRaster(cr, layer.content, blur.radius, region,
                                      blur.opaque ? BlurEdges::Clamped : BlurEdges::Transparent);
  paintRaster(cr, raster, region, {0, 0}, std::nullopt);
}

void Renderer::drawShadow(cairo_t* cr, const LayerOp& layer, const ShadowEffect& shadow) const {
  // Unusable values drop the shadow but not the content. Radius 0 is allowed and gives a sharp
  // silhouette.
  if (std::isfinite(shadow.radius) && shadow.radius >= 0 && std::isfinite(shadow.x) &&
      std::isfinite(shadow.y)) {
    const Rect region = spreadBy(layer.bounds, 1.5 * shadow.radius);
    const Raster raster =
        blurredRaster(cr, layer.content, shadow.radius, region, BlurEdges::Transparent);
    paintRaster(cr, raster, region, {shadow.x, shadow.y}, shadow.color);
  }
  // The content is drawn a second time, now directly on the target and over its shadow, so the ops
  // of nested shadows run repeatedly.
  drawOps(cr, layer.content);
}

// Draws the ops on a transparent surface of their own, then combines the result with the target in
// one step. Overlapping ops thus blend with each other first, and the mode applies once to the
// whole.
void Renderer::drawGroup(cairo_t* cr, const std::vector<DrawOp>& ops, BlendMode mode) const {
  cairo_push_group(cr);
  drawOps(cr, ops);
  cairo_pop_group_to_source(cr);
  // Confines the operator to this one paint; left set, it would change how the ops after the group
  // combine.
  cairo_save(cr);
  cairo_set_operator(cr, cairoOperator(mode));
  cairo_paint(cr);
  cairo_restore(cr);
}

// Applies the layer's effect around its content. A layer whose bounds are not finite is dropped
// with everything in it, since the clip, the rotation centre and the raster sizes are computed
// from them.
void Renderer::drawLayer(cairo_t* cr, const LayerOp& layer) const {
  const Rect& b = layer.bounds;
  if (!std::isfinite(b.minX()) || !std::isfinite(b.minY()) || !std::isfinite(b.width()) ||
      !std::isfinite(b.height())) {
    return;
  }
  std::visit(
      Overloaded{
          [&](const ClipEffect& clip) {
            // A clip can only be narrowed by further clipping; the restore brings back the earlier
            // one for the ops that follow.
            cairo_save(cr);
            shapePath(cr, clip.shape, b);
            cairo_clip(cr);
            drawOps(cr, layer.content);
            cairo_restore(cr);
          },
          [&](const RotationEffect& rotation) {
            cairo_save(cr);
            // Points pass through these calls in reverse: the centre moves to the origin, the
            // content turns, and the centre moves back. Positive angles turn clockwise, y being
            // downwards.
            cairo_translate(cr, b.minX() + b.width() / 2, b.minY() + b.height() / 2);
            cairo_rotate(cr, std::isfinite(rotation.radians) ? rotation.radians : 0);
            cairo_translate(cr, -(b.minX() + b.width() / 2), -(b.minY() + b.height() / 2));
            drawOps(cr, layer.content);
            cairo_restore(cr);
          },
          [&](const MaskEffect&) {
            // Content and mask are drawn into separate groups under the same transform, so they
            // line up. Each group is popped before the next is pushed, and the mask counts by its
            // alpha, not its colours.
            cairo_push_group(cr);
            drawOps(cr, layer.content);
            const CairoPattern content(cairo_pop_group(cr));
            cairo_push_group(cr);
            drawOps(cr, layer.mask);
            const CairoPattern mask(cairo_pop_group(cr));
            cairo_set_source(cr, content.get());
            cairo_mask(cr, mask.get());
          },
          [&](const BlendEffect& blend) { drawGroup(cr, layer.content, blend.mode); },
          [&](const CompositingGroupEffect&) { drawGroup(cr, layer.content, BlendMode::Normal); },
          [&](const BlurEffect& blur) { drawBlur(cr, layer, blur); },
          [&](const ShadowEffect& shadow) { drawShadow(cr, layer, shadow); },
      },
      layer.effect);
}

void Renderer::draw(cairo_t* cr, const DrawList& list, Layers layers) const {
  if (layers == Layers::BackgroundAndContent) drawOps(cr, list.background);
  drawOps(cr, list.content);
}

// Must hold before pixelSize is called: it rules out infinite, NaN and huge sizes, which do not
// fit the conversion to int.
bool Renderer::canvasIsDrawable() const {
  const double w = size_.width * scale_, h = size_.height * scale_;
  return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w <= kMaximumPixels &&
         h <= kMaximumPixels;
}

// Part of a pixel counts as a whole one: 10.5 points at scale 1.5 are 15.75, so 16 pixels.
Renderer::PixelSize Renderer::pixelSize() const {
  return {.width = std::max(1, static_cast<int>(std::ceil(size_.width * scale_))),
          .height = std::max(1, static_cast<int>(std::ceil(size_.height * scale_)))};
}

// Gives null when the canvas cannot be drawn or cairo reports an error on the surface.
CairoSurface Renderer::image(const DrawList& list, Layers layers) const {
  if (!canvasIsDrawable()) return nullptr;
  const PixelSize pixels = pixelSize();
  // One covering fill in either list is enough, but the background counts only when it is drawn at
  // all.
  const bool filledWhole =
      (layers == Layers::BackgroundAndContent && fillsWhole(list.background, size_)) ||
      fillsWhole(list.content, size_);
  CairoSurface surface = makeCanvas(pixels.width, pixels.height,
                                    filledWhole ? CanvasCoverage::whole : CanvasCoverage::partial);
  {
    const CairoContext cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale_, scale_);
    draw(cr.get(), list, layers);
  }
  cairo_surface_flush(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return surface;
}

std::string Renderer::png(const DrawList& list, Layers layers) const {
  // The surface lives until the end of this statement, long enough for the encoder. A null one
  // gives an empty string.
  return encodePng(image(list, layers).get());
}

// Runs the same ops on a vector surface, whose size is not rounded to whole pixels. Blurs and
// shadows still go in as pictures, at the resolution rasterize chooses.
std::string Renderer::svg(const DrawList& list, Layers layers) const {
  if (!canvasIsDrawable()) return {};
  // Declared outside the block because cairo writes into it for as long as the surface exists.
  std::string bytes;
  {
    const CairoSurface surface(cairo_svg_surface_create_for_stream(
        appendBytes, &bytes, size_.width * scale_, size_.height * scale_));
    {
      const CairoContext cr(cairo_create(surface.get()));
      cairo_scale(cr.get(), scale_, scale_);
      draw(cr.get(), list, layers);
    }
    // Finishing writes out the rest of the document, so it has to come after the context is gone
    // and before `bytes` is returned.
    cairo_surface_finish(surface.get());
  }
  return bytes;
}

foundation::Status Renderer::writePng(const DrawList& list, Layers layers,
                                      const std::filesystem::path& path) const {
  const std::string bytes = png(list, layers);
  // Empty bytes mean that drawing or encoding failed; the error is returned and nothing is written
  // to `path`.
  if (bytes.empty()) return foundation::FileError::writeUnknown();
  return foundation::writeFileAtomically(path, bytes);
}

}  // namespace platform::ui
