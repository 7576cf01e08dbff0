/*
 * Builds the immutable node tree that a View points to; measuring and drawing are left to whoever
 * reads the tree. Most modifiers put the receiver in a new node as its child, so the last modifier
 * called is the outermost node and the order of calls is part of the result. Text and style
 * settings travel as functions stored in environment nodes, while image, traits and accessibility
 * modifiers rewrite a copy of the outermost node when it has the matching kind. The free functions
 * create the leaves, stacks and controls that the modifiers then wrap.
 */
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// Kind must be an alternative of the variant Node::kind. The node becomes const as it is shared,
// so one subtree can sit under several parents without being copied.
template <class Kind>
View make(Kind kind) {
  return View(std::make_shared<const Node>(Node{std::move(kind)}));
}

// Successive accessibility (or trait) modifiers describe one element, so they merge into one
// node instead of nesting; a later modifier wins over an earlier one for the same field.
template <class Kind, class Change>
View amend(const View& view, Change change) {
  // Only the outermost node is looked at. accessibilityLabel("a").accessibilityHidden() gives one
  // AccessibilityNode, but with padding(4) between the two calls the outermost node is a
  // PaddingNode, so a second AccessibilityNode is wrapped around it.
  Kind node{};
  if (const auto* existing = std::get_if<Kind>(&view.node().kind)) {
    // The copy brings the old child and the fields set so far. The existing node stays as it was,
    // since other views may share it.
    node = *existing;
  } else {
    node.child = view;
  }
  change(node);
  return make(std::move(node));
}

// An image modifier: a changed copy of the image node; any other view is returned as it is.
template <class Change>
View amendImage(const View& view, Change change) {
  // The image has to be the outermost node: Image(b).resizable().padding(4) is resizable, while
  // Image(b).padding(4).resizable() returns the padded view unchanged.
  const auto* image = std::get_if<ImageNode>(&view.node().kind);
  if (!image) return view;
  ImageNode copy = *image;
  change(copy);
  return make(std::move(copy));
}

}  // namespace

// Even an empty view owns a node, because node() and isEmpty() dereference the pointer without a
// check. A view that has been moved from holds a null pointer and must be assigned again before
// use.
View::View() : node_(std::make_shared<const Node>(Node{EmptyNode{}})) {}

View::View(Color color) : View(Fill(Rectangle(), ShapeStyle(color))) {}

View::View(LinearGradient gradient) : View(Fill(Rectangle(), ShapeStyle(std::move(gradient)))) {}

// Looks at the outermost node alone: EmptyView().padding(4) is a PaddingNode and so does not count
// as empty.
bool View::isEmpty() const { return std::holds_alternative<EmptyNode>(node_->kind); }

View View::frame(std::optional<double> width, std::optional<double> height,
                 Alignment alignment) const {
  return make(FrameNode{*this, width, height, alignment});
}

View View::frame(const FlexibleFrame& flexible) const {
  return make(FlexFrameNode{*this, flexible});
}

View View::padding(Edges edges, double length) const {
  // Edges that are not named get 0: padding(Edges::Top, 4) becomes the insets top 4, leading 0,
  // bottom 0, trailing 0.
  return padding(EdgeInsets{
      .top = contains(edges, Edges::Top) ? length : 0,
      .leading = contains(edges, Edges::Leading) ? length : 0,
      .bottom = contains(edges, Edges::Bottom) ? length : 0,
      .trailing = contains(edges, Edges::Trailing) ? length : 0,
  });
}

// Paddings are not merged: padding(4).padding(4) keeps two nested PaddingNodes.
View View::padding(EdgeInsets insets) const { return make(PaddingNode{*this, insets}); }

View View::offset(double x, double y) const { return make(OffsetNode{*this, x, y}); }

View View::fixedSize(bool horizontal, bool vertical) const {
  return make(FixedSizeNode{*this, horizontal, vertical});
}

View View::layoutPriority(double priority) const {
  return make(LayoutPriorityNode{*this, priority});
}

View View::background(View decoration, Alignment alignment) const {
  // Backgrounds and overlays share one node kind and differ in its layer; the receiver comes
  // first, the decoration second.
  return make(
      DecorationNode{*this, std::move(decoration), alignment, DecorationNode::Layer::Background});
}

View View::overlay(View decoration, Alignment alignment) const {
  return make(
      DecorationNode{*this, std::move(decoration), alignment, DecorationNode::Layer::Overlay});
}

View View::background(ShapeStyle style, Shape shape) const {
  return background(Fill(shape, style));
}

View View::overlay(ShapeStyle style, Shape shape) const { return overlay(Fill(shape, style)); }

// The function is stored here, not run, so whatever it captures must live as long as the tree.
// environment<K>() meets this by capturing its value, and it does not move that value out when
// run, so the function can be run repeatedly.
View View::transformEnvironment(std::function<void(EnvironmentValues&)> transform) const {
  return make(EnvironmentNode{*this, std::move(transform)});
}

// Like the other modifiers built on environment<K>(), this nests instead of merging:
// font(a).font(b) leaves two EnvironmentNodes, with a's inside b's.
View View::font(Font font) const { return environment<FontKey>(std::move(font)); }

View View::lineLimit(std::optional<std::int64_t> lines) const {
  return environment<LineLimitKey>(lines);
}

View View::minimumScaleFactor(double factor) const {
  return environment<MinimumScaleFactorKey>(factor);
}

View View::multilineTextAlignment(TextAlignment alignment) const {
  return environment<MultilineTextAlignmentKey>(alignment);
}

View View::foregroundStyle(ShapeStyle style) const {
  return environment<ForegroundStyleKey>(std::move(style));
}

View View::symbolVariant(std::string variant) const {
  return environment<SymbolVariantKey>(std::move(variant));
}

View View::symbolRenderingMode(SymbolRenderingMode mode) const {
  return environment<SymbolRenderingModeKey>(mode);
}

View View::resizable() const {
  return amendImage(*this, [](ImageNode& n) { n.resizing = ImageResizing::Resizable; });
}

View View::renderingMode(ImageRenderingMode mode) const {
  // Capturing by reference is enough, because amendImage runs the change before it returns and
  // does not keep it.
  return amendImage(*this, [&](ImageNode& n) { n.renderingMode = mode; });
}

View View::interpolation(ImageInterpolation interpolation) const {
  return amendImage(*this, [&](ImageNode& n) { n.interpolation = interpolation; });
}

View View::widgetAccentedRenderingMode(WidgetAccentedRenderingMode mode) const {
  return amendImage(*this, [&](ImageNode& n) { n.accentedRenderingMode = mode; });
}

View View::aspectRatio(std::optional<double> ratio, ContentMode mode) const {
  // Wraps any view, images included, so on an image it must follow resizable() and the other image
  // modifiers, which would no longer find the ImageNode outermost.
  return make(AspectRatioNode{*this, ratio, mode});
}

View View::clipShape(Shape shape) const { return make(ClipNode{*this, std::move(shape)}); }

View View::mask(View mask, Alignment alignment) const {
  return make(MaskNode{*this, std::move(mask), alignment});
}

View View::blur(double radius, bool opaque) const { return make(BlurNode{*this, radius, opaque}); }

View View::shadow(Color color, double radius, double x, double y) const {
  return make(ShadowNode{*this, color, radius, x, y});
}

View View::rotationEffect(Angle angle) const { return make(RotationNode{*this, angle}); }

View View::blendMode(BlendMode mode) const { return make(BlendNode{*this, mode}); }

View View::compositingGroup() const { return make(CompositingGroupNode{*this}); }

View View::opacity(double opacity) const { return make(OpacityNode{*this, opacity}); }

View View::widgetAccentable(bool accentable) const {
  // Accentability, both transitions and the animation share TraitsNode, so neighbouring calls fill
  // one node in whichever order they come.
  return amend<TraitsNode>(*this, [&](TraitsNode& n) { n.accentable = accentable; });
}

View View::containerBackground(View background, Alignment alignment) const {
  return make(ContainerBackgroundNode{*this, std::move(background), alignment});
}

View View::widgetURL(std::string url) const { return make(WidgetUrlNode{*this, std::move(url)}); }

View View::contentShape(Shape shape) const { return make(ContentShapeNode{*this, shape}); }

View View::allowsHitTesting(bool enabled) const { return make(HitTestingNode{*this, enabled}); }

View View::toggleStyle(ToggleStyle style) const {
  return environment<ToggleStyleKey>(std::move(style));
}

View View::buttonStyle(ButtonStyle style) const { return environment<ButtonStyleKey>(style); }

View View::accessibilityLabel(std::string label) const {
  // Moving the string out of the parameter relies on amend running the change exactly once.
  return amend<AccessibilityNode>(*this, [&](AccessibilityNode& n) { n.label = std::move(label); });
}

View View::accessibilityValue(std::string value) const {
  return amend<AccessibilityNode>(*this, [&](AccessibilityNode& n) { n.value = std::move(value); });
}

View View::accessibilityHidden(bool hidden) const {
  return amend<AccessibilityNode>(*this, [&](AccessibilityNode& n) { n.hidden = hidden; });
}

View View::accessibilityElement(AccessibilityChildBehavior children) const {
  return amend<AccessibilityNode>(*this, [&](AccessibilityNode& n) { n.children = children; });
}

View View::accessibilitySelected(bool selected) const {
  return amend<AccessibilityNode>(*this, [&](AccessibilityNode& n) { n.selected = selected; });
}

View View::transition(Transition transition) const {
  return amend<TraitsNode>(*this, [&](TraitsNode& n) { n.transition = transition; });
}

View View::contentTransition(ContentTransition transition) const {
  return amend<TraitsNode>(*this, [&](TraitsNode& n) { n.contentTransition = transition; });
}

View View::animation(std::optional<Animation> animation, std::int64_t valueHash) const {
  return amend<TraitsNode>(*this, [&](TraitsNode& n) {
    // Both fields are written together, so a later call replaces the earlier animation along with
    // its value, even when the new animation is none.
    n.animation = animation;
    n.animationValue = valueHash;
  });
}

View EmptyView() { return View(); }

View Text(std::string verbatim) { return make(TextNode{std::move(verbatim)}); }

View LocalizedText(std::string_view key, const std::vector<foundation::FormatArgument>& arguments) {
  // The lookup happens while the view is built, and its result is stored as verbatim text.
  // localizedFormat is called only when there is at least one argument.
  return Text(arguments.empty() ? foundation::localized(key)
                                : foundation::localizedFormat(key, arguments));
}

View Text(std::vector<TextRun> runs) { return make(TextRunsNode{std::move(runs)}); }

// Stores the date itself, not a text. The style parameter is unnamed because it has a single case
// and serves to pick this overload.
View Text(foundation::Date date, TextDateStyle) { return make(TimerTextNode{date}); }

// NaN needs its own test: std::min(NaN, limit) returns NaN, as comparisons with it are false, and
// converting that to an integer is undefined. Infinity needs none, since std::min turns it into
// the limit.
std::string timerText(double seconds) {
  // Saturated while still a double, so the integer conversion below is always in range.
  const double distance =
      std::isnan(seconds) ? 0 : std::min(std::fabs(seconds), kMaximumTimerSeconds);
  // The sign is already gone and the fraction is dropped: -90.5 becomes 90 and reads 1:30.
  const auto whole = static_cast<std::int64_t>(distance);
  // For 3725 seconds this gives 1 hour, 3725 % 3600 = 125, then 125 / 60 = 2 minutes, and 5
  // seconds: 1:02:05.
  const std::int64_t hours = whole / 3600, minutes = whole % 3600 / 60, rest = whole % 60;
  // The saturated maximum is 1000000000:00:00, 16 characters and the terminator, so it fits.
  char text[48];
  // The leading number is not padded: 65 reads 1:05, 3599 reads 59:59 and 3600 reads 1:00:00.
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(rest));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes),
                  static_cast<long long>(rest));
  }
  return text;
}

View Spacer(std::optional<double> minLength) { return make(SpacerNode{minLength}); }

View Fill(Shape shape, std::optional<ShapeStyle> style) {
  // The 0 fills the line width, which a fill has no use for. A missing style stays missing in the
  // node, so the choice is left to the tree's reader.
  return make(ShapeNode{shape, ShapeNode::Drawing::Fill, 0, std::move(style)});
}

View Stroke(Shape shape, double lineWidth, std::optional<ShapeStyle> style) {
  return make(ShapeNode{shape, ShapeNode::Drawing::Stroke, lineWidth, std::move(style)});
}

View StrokeBorder(Shape shape, double lineWidth, std::optional<ShapeStyle> style) {
  return make(ShapeNode{shape, ShapeNode::Drawing::StrokeBorder, lineWidth, std::move(style)});
}

View Stroke(Shape shape, StrokeStyle stroke, std::optional<ShapeStyle> style) {
  // Takes the width, cap and join from the stroke; the overloads with a plain width leave cap and
  // join at the node's defaults.
  return make(ShapeNode{std::move(shape), ShapeNode::Drawing::Stroke, stroke.lineWidth,
                        std::move(style), stroke.lineCap, stroke.lineJoin});
}

View Image(std::shared_ptr<const Bitmap> bitmap, ImageResizing resizing) {
  return make(ImageNode{std::move(bitmap), resizing});
}

View SystemImage(std::string name) { return make(SymbolNode{std::move(name)}); }

// The content is a function so that it is built only when the condition holds; it may therefore
// read an optional that the condition has checked. It runs at once and is not kept.
View If(bool condition, const std::function<View()>& content) {
  return condition ? content() : EmptyView();
}

View IfElse(bool condition, const std::function<View()>& then,
            const std::function<View()>& otherwise) {
  return condition ? then() : otherwise();
}

View VStack(HorizontalAlignment alignment, std::optional<double> spacing,
            std::vector<View> children) {
  // The caller aligns across the stack's axis; the Center along it merely completes the Alignment
  // pair.
  return make(StackNode{StackAxis::Vertical, Alignment{alignment, VerticalAlignment::Center},
                        spacing, std::move(children)});
}

View VStack(std::vector<View> children) {
  // No spacing is not the same as 0: none asks for the default spacing, 0 sets the children edge
  // to edge.
  return VStack(HorizontalAlignment::Center, std::nullopt, std::move(children));
}

View HStack(VerticalAlignment alignment, std::optional<double> spacing,
            std::vector<View> children) {
  return make(StackNode{StackAxis::Horizontal, Alignment{HorizontalAlignment::Center, alignment},
                        spacing, std::move(children)});
}

View HStack(std::vector<View> children) {
  return HStack(VerticalAlignment::Center, std::nullopt, std::move(children));
}

View ZStack(Alignment alignment, std::vector<View> children) {
  return make(StackNode{StackAxis::Depth, alignment, 0, std::move(children)});
}

View ZStack(std::vector<View> children) { return ZStack(Alignment::center, std::move(children)); }

// A group without children is still a GroupNode, so isEmpty() is false for it.
View Group(std::vector<View> children) { return make(GroupNode{std::move(children)}); }

View LazyVGrid(std::vector<GridItem> columns, HorizontalAlignment alignment,
               std::optional<double> spacing, std::vector<View> children) {
  return make(GridNode{std::move(columns), alignment, spacing, std::move(children)});
}

View ViewThatFits(FitAxes axes, std::vector<View> candidates) {
  return make(ViewThatFitsNode{axes, std::move(candidates)});
}

View ViewThatFits(std::vector<View> candidates) {
  return ViewThatFits(FitAxes::Horizontal, std::move(candidates));
}

View GeometryReader(std::function<View(Size)> content) {
  // Unlike If(), this keeps the function in the tree for later, so references it captures must
  // outlive every copy of the view.
  return make(GeometryReaderNode{std::move(content)});
}

View EnvironmentReader(std::function<View(const EnvironmentValues&)> content) {
  return make(EnvironmentReaderNode{std::move(content)});
}

View Link(std::string destination, View label) {
  // Links, buttons and toggles share ControlNode: a link carries a destination and no intent, the
  // other two an intent and an empty destination.
  return make(ControlNode{ControlNode::Kind::Link, std::move(label), std::move(destination),
                          std::nullopt, false});
}

View Button(appintents::AnyIntent intent, View label) {
  return make(
      ControlNode{ControlNode::Kind::Button, std::move(label), {}, std::move(intent), false});
}

View Toggle(bool isOn, appintents::AnyIntent intent, View label) {
  // isOn is fixed in the node, so showing the other state takes a newly built tree.
  return make(
      ControlNode{ControlNode::Kind::Toggle, std::move(label), {}, std::move(intent), isOn});
}

}  // namespace platform::ui
