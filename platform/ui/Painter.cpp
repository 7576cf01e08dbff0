/*
 * Walks a laid-out tree depth first and appends drawing operations in the order they are to be
 * painted, so that what comes later lies over what came before. `paintNode` picks the handling by
 * node kind: leaves append operations, the other kinds recurse into their children. A `PaintState`
 * goes down with each call and carries the inherited opacity, the accent mark and the vector that
 * receives the operations. Effects point that vector at a layer of their own for their subtree,
 * and container backgrounds point it at the list's separate background.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "platform/foundation/Fatal.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// What a node hands down to its subtree. `paintNode` takes it by value, so a change made for one
// subtree never reaches its siblings. `into` is borrowed: it points at the vector itself, not at
// its elements, and so stays good while the vector grows, but the owner must stay in place until
// the subtree is painted.
struct PaintState {
  double opacity = 1;
  bool accentable = false;
  std::vector<DrawOp>* into = nullptr;
};

ShapeStyle foreground(const EnvironmentValues& env) {
  if (const auto& style = env.get<ForegroundStyleKey>()) return *style;
  return env.get<ColorSchemeKey>() == widgetkit::ColorScheme::dark ? Color::white()
                                                                   : Color::black();
}

Rect insetBy(Rect rect, double by) {
  // The size stops at zero: a frame 10 wide inset by 6 gets width 0, not -2, though its origin
  // still moves by 6.
  return {{rect.minX() + by, rect.minY() + by},
          {std::max(0.0, rect.width() - 2 * by), std::max(0.0, rect.height() - 2 * by)}};
}

void paintShape(const ShapeNode& shape, const LayoutNode& node, const PaintState& state) {
  const ShapeStyle style =
      shape.style.value_or(foreground(node.environment)).opacity(state.opacity);
  switch (shape.drawing) {
    case ShapeNode::Drawing::Fill:
      state.into->push_back({FillShapeOp{shape.shape, node.frame, style}, state.accentable});
      return;
    case ShapeNode::Drawing::Stroke:
      state.into->push_back({StrokeShapeOp{shape.shape, node.frame, shape.lineWidth, style,
                                           shape.lineCap, shape.lineJoin},
                             state.accentable});
      return;
    case ShapeNode::Drawing::StrokeBorder:
      // A stroke centred on its outline reaches half its width to either side, so the outline
      // moves in by that half. With a line width of 4 in a frame 100 wide, the outline runs from 2
      // to 98 and the stroke from 0 to 100.
      state.into->push_back({StrokeShapeOp{shape.shape, insetBy(node.frame, shape.lineWidth / 2),
                                           shape.lineWidth, style},
                             state.accentable});
      return;
  }
}

void paintText(const LayoutNode& node, const PaintState& state) {
  const TextBlock& block = *node.text;
  // A text operation takes a single colour, so any style is reduced to its representative one
  // before the opacity is applied.
  const Color color = foreground(node.environment).representativeColor().opacity(state.opacity);
  const TextAlignment alignment = node.environment.get<MultilineTextAlignmentKey>();
  for (const TextLine& line : block.lines) {
    double x = 0;
    if (alignment == TextAlignment::Center) x = (node.frame.width() - line.width) / 2;
    if (alignment == TextAlignment::Trailing) x = node.frame.width() - line.width;
    // The origin is the line's top, not its baseline: a baseline at 12 with an ascender of 10 puts
    // it 2 below the frame's top.
    const Point origin{node.frame.minX() + x,
                       node.frame.minY() + line.baseline - block.metrics.ascender};
    state.into->push_back({TextLineOp{origin, line.text, block.font, color}, state.accentable});
  }
}

// A symbol's glyph, centred in the symbol's square.
void paintSymbol(const LayoutNode& node, const PaintState& state) {
  const TextBlock& block = *node.text;
  if (block.lines.empty()) return;
  const Color color = foreground(node.environment).representativeColor().opacity(state.opacity);
  const TextLine& line = block.lines.front();
  // Centred by its measured size whatever the text alignment says: a block 18 high in a frame 24
  // high starts 3 below the top.
  const Point origin{node.frame.minX() + (node.frame.width() - line.width) / 2,
                     node.frame.minY() + (node.frame.height() - block.size.height) / 2};
  state.into->push_back({TextLineOp{origin, line.text, block.font, color}, state.accentable});
}

// Runs in their own styles (else the foreground's), one after another on the text's line.
void paintRuns(const LayoutNode& node, const PaintState& state) {
  const TextBlock& block = *node.text;
  if (block.lines.empty()) return;
  const TextLine& line = block.lines.front();
  // Alignment shifts the line as a whole, by its full width; `run.x` then places each run within
  // it. With the frame at 10, a shift of 20 and a run at 15, the run starts at 45.
  double x = 0;
  const TextAlignment alignment = node.environment.get<MultilineTextAlignmentKey>();
  if (alignment == TextAlignment::Center) x = (node.frame.width() - line.width) / 2;
  if (alignment == TextAlignment::Trailing) x = node.frame.width() - line.width;
  const double top = node.frame.minY() + line.baseline - block.metrics.ascender;
  for (const PlacedTextRun& run : node.runs) {
    const Color color = run.style.value_or(foreground(node.environment))
                            .representativeColor()
                            .opacity(state.opacity);
    state.into->push_back(
        {TextLineOp{{node.frame.minX() + x + run.x, top}, run.text, run.font, color},
         state.accentable});
  }
}

void paintImage(const ImageNode& image, const LayoutNode& node, const PaintState& state) {
  if (!image.bitmap) return;
  BitmapOp op{node.frame, image.bitmap, state.opacity, image.interpolation};
  // The template style is passed without the inherited opacity, because the operation already
  // carries that in a field of its own.
  if (image.renderingMode == ImageRenderingMode::Template)
    op.templateStyle = foreground(node.environment);
  op.keepsColors = image.accentedRenderingMode == WidgetAccentedRenderingMode::FullColor;
  state.into->push_back({std::move(op), state.accentable});
}

void paintNode(const LayoutNode& node, PaintState state, DrawList& list);

// Layout gives a decoration, a mask and a container background two children: the content and
// what goes over, under or around it.
void requireTwoChildren(const LayoutNode& node, const char* kind) {
  // Must run before `children[0]` and `children[1]` are read, since indexing a vector checks no
  // bounds.
  if (node.children.size() != 2)
    foundation::fatal(std::string(kind) + " laid out with " + std::to_string(node.children.size()) +
                      " children instead of two");
}

// The node's children drawn into one layer with `effect`; a mask's second child into its mask.
template <class Effect>
void paintLayer(const LayoutNode& node, const PaintState& state, DrawList& list, Effect effect) {
  // The layer is filled while it is still a local and moved into the parent's vector only once its
  // subtree is done, because `inside.into` points into it. The inherited opacity goes on into the
  // children's operations, so the layer itself is given none.
  LayerOp layer{node.frame, effect, {}, {}};
  PaintState inside = state;
  inside.into = &layer.content;
  if constexpr (std::is_same_v<Effect, MaskEffect>) {
    requireTwoChildren(node, "a mask");
    paintNode(node.children[0], inside, list);
    // The mask starts afresh at full opacity. The content already carries the inherited opacity,
    // so an inherited 0.5 counted again in the mask would leave 0.25.
    PaintState mask{.opacity = 1, .accentable = false, .into = &layer.mask};
    paintNode(node.children[1], mask, list);
  } else {
    for (const LayoutNode& child : node.children) paintNode(child, inside, list);
  }
  state.into->push_back({std::move(layer), state.accentable});
}

void paintChildren(const LayoutNode& node, const PaintState& state, DrawList& list) {
  for (const LayoutNode& child : node.children) paintNode(child, state, list);
}

void paintNode(const LayoutNode& node, PaintState state, DrawList& list) {
  // The generic overload at the end takes each kind without an overload of its own and paints just
  // its children. A kind newly added to the variant therefore compiles without a change here, but
  // draws nothing itself until it gets an overload. Each layout node must have its `node` set.
  std::visit(
      Overloaded{
          [&](const ShapeNode& shape) { paintShape(shape, node, state); },
          [&](const TextNode&) {
            if (node.text) paintText(node, state);
          },
          [&](const ImageNode& image) { paintImage(image, node, state); },
          [&](const TimerTextNode&) {
            if (node.text) paintText(node, state);
          },
          [&](const TextRunsNode&) {
            if (node.text) paintRuns(node, state);
          },
          [&](const ClipNode& clip) { paintLayer(node, state, list, ClipEffect{clip.shape}); },
          [&](const MaskNode&) { paintLayer(node, state, list, MaskEffect{}); },
          [&](const BlurNode& blur) {
            paintLayer(node, state, list, BlurEffect{blur.radius, blur.opaque});
          },
          [&](const ShadowNode& s) {
            paintLayer(node, state, list, ShadowEffect{s.color, s.radius, s.x, s.y});
          },
          [&](const RotationNode& r) {
            paintLayer(node, state, list, RotationEffect{r.angle.radianValue()});
          },
          [&](const BlendNode& b) { paintLayer(node, state, list, BlendEffect{b.mode}); },
          [&](const CompositingGroupNode&) {
            paintLayer(node, state, list, CompositingGroupEffect{});
          },
          [&](const OpacityNode& o) {
            // `state` is this call's own copy, so changing it affects only the children. Nested
            // values multiply: 0.5 inside 0.5 gives 0.25.
            state.opacity *= std::clamp(o.opacity, 0.0, 1.0);
            paintChildren(node, state, list);
          },
          [&](const TraitsNode& traits) {
            // The innermost setting wins: an explicit false inside an accentable subtree turns the
            // mark off, while an unset one inherits.
            state.accentable = traits.accentable.value_or(state.accentable);
            paintChildren(node, state, list);
          },
          [&](const DecorationNode& d) {
            requireTwoChildren(node, "a decoration");
            // The base is child 0 and the decoration child 1 in both cases; only the painting
            // order changes.
            const bool behind = d.layer == DecorationNode::Layer::Background;
            paintNode(node.children[behind ? 1 : 0], state, list);
            paintNode(node.children[behind ? 0 : 1], state, list);
          },
          [&](const ContainerBackgroundNode&) {
            requireTwoChildren(node, "a container background");
            paintNode(node.children[0], state, list);
            // Goes to the list's own background even from inside a layer, so a clip or blur around
            // this node does not enclose it. Opacity and the accent mark are still inherited.
            PaintState background = state;
            background.into = &list.background;
            paintNode(node.children[1], background, list);
          },
          [&](const SymbolNode&) {
            if (node.text) paintSymbol(node, state);
          },
          [&](const auto&) { paintChildren(node, state, list); },
      },
      node.node->kind);
}

}  // namespace

DrawList paint(const LayoutNode& root) {
  DrawList list;
  paintNode(root, PaintState{.into = &list.content}, list);
  return list;
}

}  // namespace platform::ui
