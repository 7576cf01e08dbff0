#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/ui/Angle.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/View.h"

namespace platform::ui {

// The node kinds of the view tree. Each is a plain value; a node holds its children as views.
// New kinds (effects, grids, runs of text) join the variant in Node below.

struct EmptyNode {};

struct TextNode {
  std::string content{};
};

// A colour, or a shape filled or stroked; both fill what they are offered.
struct ShapeNode {
  enum class Drawing { Fill, Stroke, StrokeBorder };
  Shape shape{};
  Drawing drawing = Drawing::Fill;
  double lineWidth = 1;
  // None: the foreground style of the environment.
  std::optional<ShapeStyle> style = std::nullopt;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
};

struct SpacerNode {
  std::optional<double> minLength = std::nullopt;
};

enum class StackAxis { Horizontal, Vertical, Depth };

struct StackNode {
  StackAxis axis = StackAxis::Vertical;
  Alignment alignment{};
  std::optional<double> spacing = std::nullopt;
  std::vector<View> children{};
};

// Children that join the enclosing stack (Group, ForEach); alone they stack vertically.
struct GroupNode {
  std::vector<View> children{};
};

struct FrameNode {
  View child{};
  std::optional<double> width = std::nullopt;
  std::optional<double> height = std::nullopt;
  Alignment alignment{};
};

struct FlexFrameNode {
  View child{};
  FlexibleFrame frame;
};

struct PaddingNode {
  View child{};
  EdgeInsets insets{};
};

struct OffsetNode {
  View child{};
  double x = 0;
  double y = 0;
};

struct FixedSizeNode {
  View child{};
  bool horizontal = true;
  bool vertical = true;
};

struct LayoutPriorityNode {
  View child{};
  double priority = 0;
};

struct EnvironmentNode {
  View child{};
  std::function<void(EnvironmentValues&)> transform{};
};

struct EnvironmentReaderNode {
  std::function<View(const EnvironmentValues&)> content{};
};

struct GeometryReaderNode {
  std::function<View(Size)> content{};
};

// A background or overlay: sized by its base, the decoration offered the base's size.
struct DecorationNode {
  enum class Layer { Background, Overlay };
  View base{};
  View decoration{};
  Alignment alignment{};
  Layer layer = Layer::Background;
};

struct OpacityNode {
  View child{};
  double opacity = 1;
};

struct ImageNode {
  std::shared_ptr<const Bitmap> bitmap{};
  ImageResizing resizing = ImageResizing::Original;
  ImageRenderingMode renderingMode = ImageRenderingMode::Original;
  ImageInterpolation interpolation = ImageInterpolation::Medium;
  WidgetAccentedRenderingMode accentedRenderingMode = WidgetAccentedRenderingMode::Accented;
};

// Texts of their own kinds: runs with their own colours and weights, set on one line; and a
// live timer, formatted from the environment's clock when the tree is laid out.
struct TextRunsNode {
  std::vector<TextRun> runs{};
};

struct TimerTextNode {
  foundation::Date date{};
};

// Children in rows of fixed columns; rows as high as their highest cell.
struct GridNode {
  std::vector<GridItem> columns{};
  HorizontalAlignment alignment = HorizontalAlignment::Center;
  std::optional<double> spacing = std::nullopt;
  std::vector<View> children{};
};

// The first candidate whose ideal size fits the offer along `axes` (else the last one).
struct ViewThatFitsNode {
  FitAxes axes = FitAxes::Horizontal;
  std::vector<View> children{};
};

// Sized as its child; the child offered the size that keeps `ratio` (none: the child's ideal
// size's ratio) inside, or around, the offer.
struct AspectRatioNode {
  View child{};
  std::optional<double> ratio = std::nullopt;
  ContentMode contentMode = ContentMode::Fit;
};

// Effects drawn on the child as one layer; none changes layout.
struct ClipNode {
  View child{};
  Shape shape{};
};

// The child shown through the alpha of `mask`, which is offered the child's size.
struct MaskNode {
  View child{};
  View mask{};
  Alignment alignment{};
};

struct BlurNode {
  View child{};
  double radius = 0;
  bool opaque = false;
};

struct ShadowNode {
  View child{};
  Color color{};
  double radius = 0;
  double x = 0;
  double y = 0;
};

// Turned about the centre of its frame.
struct RotationNode {
  View child{};
  Angle angle{};
};

// Drawn onto what lies below with a blend mode; a compositing group bounds what it reaches.
struct BlendNode {
  View child{};
  BlendMode mode = BlendMode::Normal;
};

struct CompositingGroupNode {
  View child{};
};

struct SymbolNode {
  std::string name{};
};

// Links, intent buttons and toggles. A toggle's body comes from the toggle style in the
// environment (its label when there is none).
struct ControlNode {
  enum class Kind { Link, Button, Toggle };
  Kind kind = Kind::Link;
  View label{};
  std::string destination{};
  std::optional<appintents::AnyIntent> intent = std::nullopt;
  bool isOn = false;
};

struct WidgetUrlNode {
  View child{};
  std::string url{};
};

struct ContentShapeNode {
  View child{};
  Shape shape{};
};

struct HitTestingNode {
  View child{};
  bool enabled = true;
};

struct AccessibilityNode {
  View child{};
  std::optional<std::string> label = std::nullopt;
  std::optional<std::string> value = std::nullopt;
  std::optional<bool> hidden = std::nullopt;
  std::optional<AccessibilityChildBehavior> children = std::nullopt;
  std::optional<bool> selected = std::nullopt;
};

// Marks that change nothing in a still picture but are kept for the host and for tests.
struct TraitsNode {
  View child{};
  std::optional<bool> accentable = std::nullopt;
  std::optional<Transition> transition = std::nullopt;
  std::optional<ContentTransition> contentTransition = std::nullopt;
  // Present with `animationValue` when an animation (or explicitly none) is keyed on a value.
  std::optional<std::optional<Animation>> animation = std::nullopt;
  std::int64_t animationValue = 0;
};

struct ContainerBackgroundNode {
  View child{};
  View background{};
  Alignment alignment{};
};

struct Node {
  std::variant<EmptyNode, TextNode, ShapeNode, SpacerNode, StackNode, GroupNode, FrameNode,
               FlexFrameNode, PaddingNode, OffsetNode, FixedSizeNode, LayoutPriorityNode,
               EnvironmentNode, EnvironmentReaderNode, GeometryReaderNode, DecorationNode,
               OpacityNode, ImageNode, SymbolNode, ControlNode, WidgetUrlNode, ContentShapeNode,
               HitTestingNode, AccessibilityNode, TraitsNode, ContainerBackgroundNode, TextRunsNode,
               TimerTextNode, GridNode, ViewThatFitsNode, AspectRatioNode, ClipNode, MaskNode,
               BlurNode, ShadowNode, RotationNode, BlendNode, CompositingGroupNode>
      kind;
};

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace platform::ui
