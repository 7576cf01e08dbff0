/*
 * Turns a finished draw list into the one a host's rendering mode needs, by rewriting colours
 * rather than drawing anything. Full colour returns the list as it came; the tinting modes walk
 * its content recursively through nested layers and pass each colour found to one shared function,
 * so shapes, gradients, text and shadows follow the same rule. No state is kept between calls.
 */
#include "platform/ui/RenderingMode.h"

#include <algorithm>

#include "platform/foundation/Fatal.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

using widgetkit::WidgetRenderingMode;

ShapeStyle recoloured(const ShapeStyle& style, bool accentable, WidgetRenderingMode mode,
                      const RenderingTint& tint) {
  if (const auto* color = std::get_if<Color>(&style.fill))
    return renderingModeColor(*color, accentable, mode, tint);
  LinearGradient gradient = std::get<LinearGradient>(style.fill);
  // Stops keep their number and order. In accented mode they all take the same tint and differ
  // only in opacity, so a fade to clear survives while a gradient between two opaque colours turns
  // flat.
  for (GradientStop& stop : gradient.stops)
    stop.color = renderingModeColor(stop.color, accentable, mode, tint);
  return gradient;
}

bool isEraser(const LayerOp& layer) {
  const auto* blend = std::get_if<BlendEffect>(&layer.effect);
  return blend && blend->mode == BlendMode::DestinationOut;
}

std::vector<DrawOp> recolouredOps(const std::vector<DrawOp>& ops, WidgetRenderingMode mode,
                                  const RenderingTint& tint) {
  std::vector<DrawOp> out;
  out.reserve(ops.size());
  for (const DrawOp& op : ops) {
    DrawOp changed = op;
    const bool accentable = op.accentable;
    std::visit(
        Overloaded{
            [&](FillShapeOp& fill) { fill.style = recoloured(fill.style, accentable, mode, tint); },
            [&](StrokeShapeOp& stroke) {
              stroke.style = recoloured(stroke.style, accentable, mode, tint);
            },
            [&](TextLineOp& line) {
              line.color = renderingModeColor(line.color, accentable, mode, tint);
              line.tinted = true;
            },
            [&](BitmapOp& image) {
              // The order of the tests matters: a template style wins in both tinting modes, and
              // vibrant comes before keepsColors, so a picture marked to keep its colours still
              // loses them there.
              if (image.templateStyle) {
                image.templateStyle = recoloured(*image.templateStyle, accentable, mode, tint);
              } else if (mode == WidgetRenderingMode::vibrant) {
                image.luminanceToAlpha = true;
              } else if (!image.keepsColors) {
                // White has full opacity, so the tint's own opacity is used unchanged.
                image.templateStyle =
                    ShapeStyle(renderingModeColor(Color::white(), accentable, mode, tint));
              }
            },
            [&](LayerOp& layer) {
              // What erases only counts by its alpha, which the modes must not fade: a cut-out
              // stays cut in every mode.
              if (isEraser(layer)) return;
              // Nested operations are recoloured by their own accentable flags; the layer's flag
              // decides only its shadow's colour.
              layer.content = recolouredOps(layer.content, mode, tint);
              if (auto* shadow = std::get_if<ShadowEffect>(&layer.effect)) {
                shadow->color = renderingModeColor(shadow->color, accentable, mode, tint);
              }
            },
        },
        changed.op);
    // An eraser's early return leaves only the visitor, so its unchanged copy is still added and
    // the drawing order holds.
    out.push_back(std::move(changed));
  }
  return out;
}

}  // namespace

Color renderingModeColor(Color color, bool accentable, WidgetRenderingMode mode,
                         const RenderingTint& tint) {
  switch (mode) {
    case WidgetRenderingMode::fullColor:
      return color;
    case WidgetRenderingMode::accented: {
      Color tinted = accentable ? tint.accent : tint.primary;
      // Opacities multiply: a tint at 0.8 and a colour at 0.5 give 0.4.
      tinted.alpha = std::clamp(tinted.alpha * color.alpha, 0.0, 1.0);
      return tinted;
    }
    case WidgetRenderingMode::vibrant: {
      // The weights add up to 1, so opaque white stays fully opaque, while opaque pure red becomes
      // white at 0.2126 and black vanishes.
      const double luminance = 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
      return Color{1, 1, 1, std::clamp(color.alpha * luminance, 0.0, 1.0)};
    }
  }
  foundation::fatal("renderingModeColor: a rendering mode outside its cases");
}

DrawList renderedForMode(DrawList list, WidgetRenderingMode mode, const RenderingTint& tint) {
  if (mode == WidgetRenderingMode::fullColor) return list;
  return DrawList{.background = {}, .content = recolouredOps(list.content, mode, tint)};
}

Layers layersForRenderingMode(WidgetRenderingMode mode) {
  return mode == WidgetRenderingMode::fullColor ? Layers::BackgroundAndContent
                                                : Layers::ContentOnly;
}

}  // namespace platform::ui
