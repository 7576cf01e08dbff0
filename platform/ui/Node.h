#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
               HitTestingNode, AccessibilityNode, TraitsNode, ContainerBackgroundNode>
      kind;
};

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace platform::ui
