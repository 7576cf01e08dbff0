/*
 * Computes the size each view chooses for a proposal, then builds a tree of placed nodes with
 * frames in canvas coordinates. Sizing and placing both recurse through the view tree and dispatch
 * on the node's kind; placing asks for the size again with the same arguments and gets the
 * remembered one. Derived environments, reader contents and timer texts are remembered too, so
 * both phases work on the same views. These memories live in the engine, and the entry points at
 * the end create a new engine for each call.
 */
#include "platform/ui/LayoutEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Fatal.h"
#include "platform/ui/Layout.h"
#include "platform/ui/SystemSymbol.h"

namespace platform::ui {
namespace {

// Shapes, colours and geometry readers fill what they are offered; left open, they are 10.
constexpr double kUnspecifiedFill = 10;

// Grows along the stack's axis and takes no room across it; outside a stack it grows both ways.
// With a minimum of 8, an offer of 20 gives 20, while an offer of 5 or an open one gives 8.
Size spacerSize(const SpacerNode& spacer, ProposedSize p, std::optional<StackAxis> axis) {
  const double minimum = spacer.minLength.value_or(kDefaultSpacerMinLength);
  const auto grow = [&](std::optional<double> offered) {
    return std::max(minimum, offered.value_or(minimum));
  };
  if (axis == StackAxis::Horizontal) return {grow(p.width), 0};
  if (axis == StackAxis::Vertical) return {0, grow(p.height)};
  return {grow(p.width), grow(p.height)};
}

// A picture at its original size ignores the offer. Otherwise it fills the offer, and its natural
// size stands in for an open side. A missing bitmap has a natural size of zero.
Size imageSize(const ImageNode& image, ProposedSize p) {
  const Size natural =
      image.bitmap ? Size{image.bitmap->pointWidth(), image.bitmap->pointHeight()} : Size{};
  if (image.resizing == ImageResizing::Original) return natural;
  return p.replacingUnspecified(natural.width, natural.height);
}

// A text is never wider than a finite width it is offered (what does not fit is cut).
Size withinOfferedWidth(Size text, ProposedSize p) {
  const bool bounded = p.width && std::isfinite(*p.width);
  return {bounded ? std::min(text.width, *p.width) : text.width, text.height};
}

// A text's baselines are those of its lines (a symbol's glyph gives none); any other node takes
// them from the first child that has them (the base of a decoration, the content of a wrapper,
// the first text of a stack).
void setBaselines(LayoutNode& placed) {
  // A symbol's glyph is also stored as text, so the kind has to be checked as well.
  if (placed.text && !std::holds_alternative<SymbolNode>(placed.node->kind)) {
    placed.firstBaseline = placed.text->firstBaseline();
    placed.lastBaseline = placed.text->lastBaseline();
    return;
  }
  for (const LayoutNode& child : placed.children) {
    if (child.firstBaseline) {
      // Baselines count from their own node's top while frames share the canvas, so the difference
      // of the tops is added. A child at y 30 with baseline 12, in a parent at y 10, gives the
      // parent 20 + 12 = 32.
      const double top = child.frame.minY() - placed.frame.minY();
      placed.firstBaseline = top + *child.firstBaseline;
      placed.lastBaseline = top + *child.lastBaseline;
      return;
    }
  }
}

}  // namespace

Font environmentFont(const EnvironmentValues& env) {
  return env.get<FontKey>().value_or(Font::body()).resolved(env.get<DynamicTypeSizeKey>());
}

// Chosen at compile time by whether the kind has a member `child` or, failing that, `base`. Kinds
// with neither give null. The pointer leads into the node and is valid as long as the node is.
const View* wrappedChild(const Node& node) {
  return std::visit(
      [](const auto& kind) -> const View* {
        if constexpr (requires { kind.child; })
          return &kind.child;
        else if constexpr (requires { kind.base; })
          return &kind.base;
        else
          return nullptr;
      },
      node.kind);
}

// The transform works on a copy, so siblings that share the given environment are unaffected.
EnvironmentValues childEnvironment(const Node& node, const EnvironmentValues& env) {
  if (const auto* change = std::get_if<EnvironmentNode>(&node.kind)) {
    EnvironmentValues copy = env;
    change->transform(copy);
    return copy;
  }
  return env;
}

// A child larger than its container gets a negative offset unless it is leading: centring 140 in
// 100 gives -20, an equal overhang on both sides.
double alignedOffset(HorizontalAlignment alignment, double container, double child) {
  switch (alignment) {
    case HorizontalAlignment::Leading:
      return 0;
    case HorizontalAlignment::Center:
      return (container - child) / 2;
    case HorizontalAlignment::Trailing:
      return container - child;
  }
  foundation::fatal("alignedOffset: a horizontal alignment outside its cases");
}

// Heights alone do not tell where a baseline lies, so here the first baseline counts as the top
// and the last as the bottom.
double alignedOffset(VerticalAlignment alignment, double container, double child) {
  switch (alignment) {
    case VerticalAlignment::Top:
    case VerticalAlignment::FirstTextBaseline:
      return 0;
    case VerticalAlignment::Center:
      return (container - child) / 2;
    case VerticalAlignment::Bottom:
    case VerticalAlignment::LastTextBaseline:
      return container - child;
  }
  foundation::fatal("alignedOffset: a vertical alignment outside its cases");
}

Size LayoutEngine::size(const View& view, ProposedSize proposal, const EnvironmentValues& env,
                        std::optional<StackAxis> axis) {
  // The axis belongs to the key because a spacer's size depends on it; -1 stands for no axis.
  const Key key{&view.node(), env.identity().get(), proposal.width, proposal.height,
                axis ? static_cast<int>(*axis) : -1};
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second.size;
  const Size result = computeSize(view, proposal, env, axis);
  // The key holds raw addresses, which would become ambiguous if a node or environment went away
  // and its address were reused. The node pointer and the identity are therefore stored beside the
  // size.
  sizes_.emplace(key, Remembered{result, view.nodePointer(), env.identity()});
  return result;
}

// Picks the sizing rule by node kind. The stack axis is handed on through wrappers that leave the
// proposal unchanged, so a spacer inside them still knows its direction. Frames, padding, fixed
// sizes and aspect ratios measure their child without it, which makes a spacer there grow both
// ways.
Size LayoutEngine::computeSize(const View& view, ProposedSize p, const EnvironmentValues& env,
                               std::optional<StackAxis> axis) {
  const Node& node = view.node();
  return std::visit(
      Overloaded{
          [](const EmptyNode&) { return Size{}; },
          [&](const TextNode& text) { return withinOfferedWidth(fitText(text, p, env).size, p); },
          [&](const ShapeNode&) {
            return p.replacingUnspecified(kUnspecifiedFill, kUnspecifiedFill);
          },
          [&](const GeometryReaderNode&) {
            return p.replacingUnspecified(kUnspecifiedFill, kUnspecifiedFill);
          },
          [&](const SpacerNode& spacer) { return spacerSize(spacer, p, axis); },
          [&](const StackNode& stack) { return planStack(stack, p, env).size; },
          [&](const GroupNode& group) { return planStack(groupAsStack(group), p, env).size; },
          [&](const FrameNode& frame) {
            const Size child = size(frame.child, childProposal(frame, p), env);
            // A fixed side wins over the child's, even when the child is larger; a side left unset
            // follows the child.
            return Size{frame.width.value_or(child.width), frame.height.value_or(child.height)};
          },
          [&](const FlexFrameNode& frame) { return sizeFlexFrame(frame, p, env); },
          [&](const PaddingNode& padding) {
            const EdgeInsets& e = padding.insets;
            const Size child = size(padding.child, childProposal(padding, p), env);
            // Negative insets can exceed the child: a width of 10 with insets adding up to -16
            // gives 0, not -6.
            return Size{std::max(0.0, child.width + e.horizontal()),
                        std::max(0.0, child.height + e.vertical())};
          },
          [&](const FixedSizeNode& fixed) {
            return size(fixed.child, childProposal(fixed, p), env);
          },
          [&](const EnvironmentNode& change) {
            return size(change.child, p, environmentBelow(view, env), axis);
          },
          [&](const EnvironmentReaderNode& reader) {
            return size(resolveReader(view, reader, env), p, env, axis);
          },
          [&](const DecorationNode& decoration) { return size(decoration.base, p, env, axis); },
          [&](const ImageNode& image) { return imageSize(image, p); },
          [&](const SymbolNode&) {
            // The layout size is a square of the font size whatever the glyph measures, so an
            // unknown symbol name takes the same room.
            const double side = environmentFont(env).size;
            return Size{side, side};
          },
          [&](const ControlNode& control) { return size(controlBody(control, env), p, env, axis); },
          [&](const TextRunsNode& runs) {
            return withinOfferedWidth(fitRuns(runs, p, env).block.size, p);
          },
          [&](const TimerTextNode& timer) { return size(timerView(timer, env), p, env, axis); },
          [&](const GridNode& grid) { return planGrid(grid, p, env).size; },
          [&](const ViewThatFitsNode& fits) {
            const View* chosen = chooseFit(fits, p, env);
            return chosen ? size(*chosen, p, env, axis) : Size{};
          },
          [&](const AspectRatioNode& aspect) {
            return size(aspect.child, childProposal(aspect, p, env), env);
          },
          [&](const auto& wrapper) { return size(wrapper.child, p, env, axis); },
      },
      node.kind);
}

// Builds a one-line text block by hand, without any fitting. The descender is subtracted because
// it is negative below the baseline: 12 and -4 give a height of 16.
TextBlock LayoutEngine::symbolGlyph(const std::string& glyph, const EnvironmentValues& env) const {
  const Font font = symbolFont(environmentFont(env));
  TextBlock block;
  block.font = font;
  block.metrics = measurer_.metrics(font);
  const double width = measurer_.width(glyph, font);
  block.lines.push_back(TextLine{glyph, width, block.metrics.ascender});
  block.size = {width, block.metrics.ascender - block.metrics.descender};
  return block;
}

View LayoutEngine::timerView(const TimerTextNode& timer, const EnvironmentValues& env) {
  const auto& clock = env.get<ClockKey>();
  // Without a clock the timer's own date counts as now, so the remaining time is zero.
  const foundation::Date now = clock ? clock->now() : timer.date;
  // One text per node and moment, so that size and placement see the same view.
  const auto key =
      std::make_pair(static_cast<const void*>(&timer), now.timeIntervalSinceReferenceDate());
  if (auto it = timers_.find(key); it != timers_.end()) return it->second;
  View text = Text(timerText(timer.date - now));
  timers_.emplace(key, text);
  return text;
}

// Takes the first candidate whose ideal size fits, so the order of the children is their order of
// preference. For an offered width of 100, candidates 120, 90 and 60 wide give the one of 90. When
// none fits, the last one is used anyway.
const View* LayoutEngine::chooseFit(const ViewThatFitsNode& fits, ProposedSize p,
                                    const EnvironmentValues& env) {
  if (fits.children.empty()) return nullptr;
  const bool horizontal = fits.axes != FitAxes::Vertical,
             vertical = fits.axes != FitAxes::Horizontal;
  // Absorbs rounding in the sums, so that a candidate exactly as large as the offer is not
  // rejected.
  constexpr double kSlack = 1e-9;
  for (const View& candidate : fits.children) {
    // A tested axis is left open to learn the ideal length; the other axis keeps its offer, since
    // a text's height, for one, can depend on its width.
    const Size ideal = size(
        candidate, {horizontal ? std::nullopt : p.width, vertical ? std::nullopt : p.height}, env);
    const bool fitsWidth = !horizontal || !p.width || ideal.width <= *p.width + kSlack;
    const bool fitsHeight = !vertical || !p.height || ideal.height <= *p.height + kSlack;
    if (fitsWidth && fitsHeight) return &candidate;
  }
  return &fits.children.back();
}

// Turns the offer into one with the wanted width-to-height ratio. One finite side determines the
// other; with neither, or with an unusable ratio, the offer passes unchanged.
ProposedSize LayoutEngine::childProposal(const AspectRatioNode& aspect, ProposedSize p,
                                         const EnvironmentValues& env) {
  double ratio = aspect.ratio.value_or(0);
  if (!aspect.ratio) {
    // With no ratio given, the child's ideal size supplies it; a height of zero leads to the
    // unchanged offer.
    const Size ideal = size(aspect.child, ProposedSize{}, env);
    ratio = ideal.height > 0 ? ideal.width / ideal.height : 0;
  }
  if (!std::isfinite(ratio) || ratio <= 0) return p;
  const bool width = p.width && std::isfinite(*p.width),
             height = p.height && std::isfinite(*p.height);
  if (width && height) {
    // For 200 × 100 and ratio 1, 200 / 100 < 1 is false. Fit then follows the height and offers
    // 100 × 100; Fill follows the width and offers 200 × 200.
    const bool widthLimits =
        (*p.width / *p.height < ratio) == (aspect.contentMode == ContentMode::Fit);
    return widthLimits ? ProposedSize{*p.width, *p.width / ratio}
                       : ProposedSize{*p.height * ratio, *p.height};
  }
  if (width) return {*p.width, *p.width / ratio};
  if (height) return {*p.height * ratio, *p.height};
  return p;
}

// Runs the transform once per node and incoming environment. Sizes are keyed by environment
// identity, so later calls return the stored values instead of deriving them again.
EnvironmentValues LayoutEngine::environmentBelow(const View& view, const EnvironmentValues& env) {
  if (!std::holds_alternative<EnvironmentNode>(view.node().kind)) return env;
  const auto key = std::make_pair(&view.node(), env.identity().get());
  if (auto it = environments_.find(key); it != environments_.end()) return it->second.values;
  EnvironmentValues values = childEnvironment(view.node(), env);
  environments_.emplace(key, Derived{values, view.nodePointer(), env.identity()});
  return values;
}

// Calls the reader's closure once per node and environment. A second call could build new nodes,
// whose addresses would miss the remembered sizes.
View LayoutEngine::resolveReader(const View& view, const EnvironmentReaderNode& reader,
                                 const EnvironmentValues& env) {
  const auto key = std::make_pair(&view.node(), env.identity().get());
  if (auto it = readers_.find(key); it != readers_.end()) return it->second.content;
  View content = reader.content(env);
  readers_.emplace(key, Resolved{content, view.nodePointer(), env.identity()});
  return content;
}

// A toggle is drawn by the style in the environment if one is set; other controls, and toggles
// without a style, show their label.
View LayoutEngine::controlBody(const ControlNode& control, const EnvironmentValues& env) const {
  if (control.kind == ControlNode::Kind::Toggle) {
    if (const ToggleStyle& style = env.get<ToggleStyleKey>())
      return style(ToggleConfiguration{control.isOn});
  }
  return control.label;
}

// Proposal, environment and axis must be those the parent used when measuring, or the frame will
// not match the room reserved for it. Texts store their fitted lines in the node itself, and
// containers recurse into children.
LayoutNode LayoutEngine::place(const View& view, ProposedSize proposal, Point origin,
                               const EnvironmentValues& env, std::optional<StackAxis> axis) {
  const Node& node = view.node();
  LayoutNode result;
  result.frame = {origin, size(view, proposal, env, axis)};
  result.node = view.nodePointer();
  result.environment = env;
  std::visit(Overloaded{
                 [&](const TextNode& text) { result.text = fitText(text, proposal, env); },
                 [&](const TextRunsNode& runs) {
                   FittedRuns fitted = fitRuns(runs, proposal, env);
                   result.text = std::move(fitted.block);
                   result.runs = std::move(fitted.runs);
                 },
                 [&](const TimerTextNode& timer) {
                   // The same remembered text view was measured by `size`, so the lines fitted
                   // here match the frame.
                   const View text = timerView(timer, env);
                   result.text = fitText(std::get<TextNode>(text.node().kind), proposal, env);
                 },
                 [&](const SymbolNode& symbol) {
                   // A name without a glyph leaves the node without text, but its square frame
                   // stays.
                   if (const auto glyph = systemSymbolText(symbol.name))
                     result.text = symbolGlyph(*glyph, env);
                 },
                 [&](const EnvironmentReaderNode& reader) {
                   // The resolved content takes the reader's own origin and proposal, so its frame
                   // coincides with the reader's.
                   result.children.push_back(
                       place(resolveReader(view, reader, env), proposal, origin, env, axis));
                 },
                 [&](const ControlNode& control) {
                   result.children.push_back(
                       place(controlBody(control, env), proposal, origin, env, axis));
                 },
                 [&](const auto&) {
                   result.children = placeChildren(view, proposal, result.frame, env, axis);
                 },
             },
             node.kind);
  // Has to come last, because it reads the fitted text and the children's frames and baselines.
  setBaselines(result);
  return result;
}

// Frames are in canvas coordinates, so the whole subtree must move along. Baselines are relative
// to their node's top and stay valid.
void LayoutNode::translateBy(double dx, double dy) {
  frame = frame.offsetBy(dx, dy);
  for (LayoutNode& child : children) child.translateBy(dx, dy);
}

LayoutNode layout(const View& root, Size size, const EnvironmentValues& given,
                  const TextMeasurer& measurer) {
  // The environment holds a pointer to the measurer and is stored in the placed nodes, so the
  // measurer must outlive any use of it through the returned tree.
  const EnvironmentValues environment = given.setting<TextMeasurerKey>(&measurer);
  const Rect canvas{{0, 0}, size};
  LayoutEngine engine(measurer, canvas);
  const ProposedSize proposal = ProposedSize::of(size);
  const Size chosen = engine.size(root, proposal, environment);
  // A root of 100 × 40 in a canvas of 300 × 100 starts at (100, 30); one larger than the canvas
  // starts at negative coordinates and overhangs evenly.
  const Point origin{alignedOffset(HorizontalAlignment::Center, size.width, chosen.width),
                     alignedOffset(VerticalAlignment::Center, size.height, chosen.height)};
  return engine.place(root, proposal, origin, environment);
}

Size sizeThatFits(const View& view, ProposedSize proposal, const EnvironmentValues& environment,
                  const TextMeasurer& measurer) {
  // Nothing is placed here, so an empty canvas is enough.
  LayoutEngine engine(measurer, Rect{});
  return engine.size(view, proposal, environment.setting<TextMeasurerKey>(&measurer));
}

}  // namespace platform::ui
