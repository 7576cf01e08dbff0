#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Shape.h"
#include "platform/ui/ShapeStyle.h"
#include "platform/ui/StrokeStyle.h"
#include "platform/ui/ViewTraits.h"

namespace platform::ui {

struct FillShapeOp {
  Shape shape{};
  Rect rect{};
  ShapeStyle style{};
  bool operator==(const FillShapeOp&) const = default;
};

// A line centred on the shape's outline.
struct StrokeShapeOp {
  Shape shape{};
  Rect rect{};
  double lineWidth = 1;
  ShapeStyle style{};
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  bool operator==(const StrokeShapeOp&) const = default;
};

// One line of text whose top-leading corner is `origin`. A tinted line draws its colour glyphs
// (emoji) through their alpha in `color`, as the tinting rendering modes draw pictures.
struct TextLineOp {
  Point origin{};
  std::string text{};
  Font font{};
  Color color{};
  bool tinted = false;
  bool operator==(const TextLineOp&) const = default;
};

// A picture stretched to `rect`. With a template style only its alpha is drawn, filled with
// that style. `keepsColors` marks a picture that stays in its own colours in the accented
// rendering mode.
struct BitmapOp {
  Rect rect{};
  std::shared_ptr<const Bitmap> bitmap{};
  double opacity = 1;
  ImageInterpolation interpolation = ImageInterpolation::Medium;
  std::optional<ShapeStyle> templateStyle = std::nullopt;
  bool keepsColors = false;
  // The colours turned into white whose alpha is their luminance (the vibrant rendering mode).
  bool luminanceToAlpha = false;
  bool operator==(const BitmapOp&) const = default;
};

struct DrawOp;

// The effects a layer applies to what it holds, within `bounds` (the frame of the view).
struct ClipEffect {
  Shape shape{};
  bool operator==(const ClipEffect&) const = default;
};
// The layer shows through the alpha of the mask operations.
struct MaskEffect {
  bool operator==(const MaskEffect&) const = default;
};
// A Gaussian blur of standard deviation radius / 2; opaque keeps the edges of `bounds` opaque.
struct BlurEffect {
  double radius = 0;
  bool opaque = false;
  bool operator==(const BlurEffect&) const = default;
};
// The layer's alpha in `color`, blurred like BlurEffect and moved by (x, y), behind the layer.
struct ShadowEffect {
  Color color{};
  double radius = 0;
  double x = 0;
  double y = 0;
  bool operator==(const ShadowEffect&) const = default;
};
// Turned about the centre of `bounds`, clockwise for positive angles.
struct RotationEffect {
  double radians = 0;
  bool operator==(const RotationEffect&) const = default;
};

// Drawn onto what lies below with `mode`: DestinationOut erases it by the layer's alpha.
struct BlendEffect {
  BlendMode mode = BlendMode::Normal;
  bool operator==(const BlendEffect&) const = default;
};
// Drawn apart and then onto what lies below as one picture, so the blends inside stay inside.
struct CompositingGroupEffect {
  bool operator==(const CompositingGroupEffect&) const = default;
};

// Operations drawn together as one layer with an effect applied to the whole.
struct LayerOp {
  Rect bounds{};
  std::variant<ClipEffect, MaskEffect, BlurEffect, ShadowEffect, RotationEffect, BlendEffect,
               CompositingGroupEffect>
      effect;
  std::vector<DrawOp> content{};
  std::vector<DrawOp> mask{};
  bool operator==(const LayerOp& other) const;
};

// One drawing operation, in points. `accentable` marks what a tinting host draws in its accent
// colour (views marked widgetAccentable).
struct DrawOp {
  std::variant<FillShapeOp, StrokeShapeOp, TextLineOp, BitmapOp, LayerOp> op;
  bool accentable = false;
  bool operator==(const DrawOp&) const = default;
};

inline bool LayerOp::operator==(const LayerOp& other) const {
  return bounds == other.bounds && effect == other.effect && content == other.content &&
         mask == other.mask;
}

// What a laid-out tree draws: the widget's container background as a layer of its own (the host
// may tint or drop it), then the content, each back to front.
struct DrawList {
  std::vector<DrawOp> background{};
  std::vector<DrawOp> content{};
};

}  // namespace platform::ui
