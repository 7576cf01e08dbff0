#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Shape.h"
#include "platform/ui/ShapeStyle.h"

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
  bool operator==(const StrokeShapeOp&) const = default;
};

// One line of text whose top-leading corner is `origin`.
struct TextLineOp {
  Point origin{};
  std::string text{};
  Font font{};
  Color color{};
  bool operator==(const TextLineOp&) const = default;
};

struct BitmapOp {
  Rect rect{};
  std::shared_ptr<const Bitmap> bitmap{};
  double opacity = 1;
  bool operator==(const BitmapOp&) const = default;
};

// One drawing operation, in points. `accentable` marks what a tinting host draws in its accent
// colour (views marked widgetAccentable).
struct DrawOp {
  std::variant<FillShapeOp, StrokeShapeOp, TextLineOp, BitmapOp> op;
  bool accentable = false;
  bool operator==(const DrawOp&) const = default;
};

// What a laid-out tree draws: the widget's container background as a layer of its own (the host
// may tint or drop it), then the content, each back to front.
struct DrawList {
  std::vector<DrawOp> background{};
  std::vector<DrawOp> content{};
};

}  // namespace platform::ui
