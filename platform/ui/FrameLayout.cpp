/*
 * Sizes and places the views that wrap a child: frames, padding, fixed sizes, offsets, overlays,
 * masks and the like. A size proposal comes down from the parent, a childProposal overload turns
 * it into what the child is offered, and the child's measured size decides where it goes.
 * placeChildren is the entry for placement: it dispatches on the node's kind, takes the frame as
 * already settled, and derives the child's proposal again from the parent's proposal. Stacks,
 * groups and grids are handed on to placeStack and placeGrid.
 */
#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutEngine.h"

namespace platform::ui {
namespace {

std::optional<double> clampProposal(std::optional<double> offered, std::optional<double> minimum,
                                    std::optional<double> ideal, std::optional<double> maximum) {
  // With no offer the ideal is passed on unclamped, and without an ideal the dimension stays open.
  if (!offered) return ideal;
  double value = *offered;
  if (maximum) value = std::min(value, *maximum);
  // The minimum is applied last, so it wins over a smaller maximum. With a range of 50 to 120, an
  // offer of 200 becomes 120 and an offer of 30 becomes 50.
  if (minimum) value = std::max(value, *minimum);
  return value;
}

// A flexible frame's size in one dimension: the child's, raised to the minimum and, where a
// maximum is given, grown towards the offer (so a maximum of kInfinity takes all of it).
double flexDimension(double child, std::optional<double> offered, std::optional<double> minimum,
                     std::optional<double> ideal, std::optional<double> maximum) {
  // Without an offer the ideal stands in, then the child's own size, so a frame with neither offer
  // nor ideal has nothing to grow towards.
  const double offer = offered.value_or(ideal.value_or(child));
  double result = child;
  // A minimum also lets the frame be smaller than its child: child 80, offer 60, minimum 40 gives
  // 60. Without a minimum the child's 80 would stand.
  if (minimum) result = std::max(*minimum, std::min(result, offer));
  // Child 80, offer 200, maximum 150 gives 150; with an offer of 60 and no minimum the result
  // stays 80.
  if (maximum) result = std::min(*maximum, std::max(result, offer));
  if (minimum && maximum && *minimum > *maximum) result = *minimum;
  return result;
}

std::optional<double> inset(std::optional<double> offered, double by) {
  // An open dimension stays open; turning it into a number would keep the child from choosing its
  // ideal size.
  if (!offered) return std::nullopt;
  // An offer of 10 with insets of 16 gives 0, while negative insets enlarge the offer.
  return std::max(0.0, *offered - by);
}

// Placed children as a list, moved in: a braced list would copy each child's whole subtree, at
// every wrapper above it.
std::vector<LayoutNode> placedList(LayoutNode only) {
  std::vector<LayoutNode> out;
  out.push_back(std::move(only));
  return out;
}

std::vector<LayoutNode> placedList(LayoutNode first, LayoutNode second) {
  std::vector<LayoutNode> out;
  out.reserve(2);
  out.push_back(std::move(first));
  out.push_back(std::move(second));
  return out;
}

}  // namespace

// A fixed frame offers its own width and height where it sets them, the offer it got elsewhere.
ProposedSize LayoutEngine::childProposal(const FrameNode& f, ProposedSize p) {
  // Each dimension is decided alone: a frame with only a width of 100, offered 300 by 50, offers
  // its child 100 by 50.
  return {f.width ? f.width : p.width, f.height ? f.height : p.height};
}

ProposedSize LayoutEngine::childProposal(const FlexFrameNode& node, ProposedSize p) {
  const FlexibleFrame& f = node.frame;
  return {clampProposal(p.width, f.minWidth, f.idealWidth, f.maxWidth),
          clampProposal(p.height, f.minHeight, f.idealHeight, f.maxHeight)};
}

// Padding offers what is left inside its insets, never less than nothing.
ProposedSize LayoutEngine::childProposal(const PaddingNode& padding, ProposedSize p) {
  const EdgeInsets& e = padding.insets;
  return {inset(p.width, e.horizontal()), inset(p.height, e.vertical())};
}

// A fixed size leaves the fixed dimensions open, so the child takes its ideal size there.
ProposedSize LayoutEngine::childProposal(const FixedSizeNode& fixed, ProposedSize p) {
  return {fixed.horizontal ? std::nullopt : p.width, fixed.vertical ? std::nullopt : p.height};
}

Size LayoutEngine::sizeFlexFrame(const FlexFrameNode& node, ProposedSize p,
                                 const EnvironmentValues& env) {
  const FlexibleFrame& f = node.frame;
  // The child sees the clamped proposal, but the frame is computed from the original one. Offered
  // 300 with a maximum of 120, a child that answers 80 was offered 120, and the frame becomes 120.
  const Size child = size(node.child, childProposal(node, p), env);
  Size result{flexDimension(child.width, p.width, f.minWidth, f.idealWidth, f.maxWidth),
              flexDimension(child.height, p.height, f.minHeight, f.idealHeight, f.maxHeight)};
  // An infinite maximum left without an offer keeps the child's size rather than growing forever.
  if (!std::isfinite(result.width)) result.width = child.width;
  if (!std::isfinite(result.height)) result.height = child.height;
  return result;
}

LayoutNode LayoutEngine::placeAligned(const View& child, ProposedSize proposal, Rect frame,
                                      Alignment alignment, const EnvironmentValues& env) {
  // Measured with the same proposal that place gets below; a different one could give the child
  // another size than the one it was aligned by.
  const Size s = size(child, proposal, env);
  const Point origin{frame.minX() + alignedOffset(alignment.horizontal, frame.width(), s.width),
                     frame.minY() + alignedOffset(alignment.vertical, frame.height(), s.height)};
  return place(child, proposal, origin, env);
}

std::vector<LayoutNode> LayoutEngine::placeOverlaid(const View& content, const View& overlay,
                                                    Alignment alignment, ProposedSize p, Rect frame,
                                                    const EnvironmentValues& env) {
  LayoutNode placed = place(content, p, frame.origin, env);
  // The overlay is offered the settled frame's size, not the parent's proposal, so it follows the
  // content's size and never changes it.
  LayoutNode over = placeAligned(overlay, ProposedSize::of(frame.size), frame, alignment, env);
  return placedList(std::move(placed), std::move(over));
}

std::vector<LayoutNode> LayoutEngine::placeChildren(const View& view, ProposedSize p, Rect frame,
                                                    const EnvironmentValues& env,
                                                    std::optional<StackAxis> axis) {
  const Node& node = view.node();
  // The generic lambda at the end takes every node kind without a lambda of its own, so a new kind
  // that moves or resizes its child needs its own case here or it is silently placed as a plain
  // wrapper.
  return std::visit(
      Overloaded{
          [&](const FrameNode& f) -> std::vector<LayoutNode> {
            return placedList(placeAligned(f.child, childProposal(f, p), frame, f.alignment, env));
          },
          [&](const FlexFrameNode& f) -> std::vector<LayoutNode> {
            return placedList(
                placeAligned(f.child, childProposal(f, p), frame, f.frame.alignment, env));
          },
          [&](const PaddingNode& pad) -> std::vector<LayoutNode> {
            // Only the leading and top insets move the child; trailing and bottom act through the
            // smaller proposal.
            const Point origin = frame.origin.offsetBy(pad.insets.leading, pad.insets.top);
            return placedList(place(pad.child, childProposal(pad, p), origin, env));
          },
          [&](const FixedSizeNode& fixed) -> std::vector<LayoutNode> {
            return placedList(place(fixed.child, childProposal(fixed, p), frame.origin, env));
          },
          [&](const OffsetNode& offset) -> std::vector<LayoutNode> {
            // Only the child moves: the proposal passes through unchanged and the node's own frame
            // stays where it was.
            return placedList(
                place(offset.child, p, frame.origin.offsetBy(offset.x, offset.y), env));
          },
          [&](const DecorationNode& d) {
            return placeOverlaid(d.base, d.decoration, d.alignment, p, frame, env);
          },
          [&](const ContainerBackgroundNode& c) -> std::vector<LayoutNode> {
            // The content is placed in the node's frame, but the background is sized and aligned
            // against the whole canvas, so padding around this node does not shrink it.
            LayoutNode content = place(c.child, p, frame.origin, env);
            LayoutNode background = placeAligned(c.background, ProposedSize::of(canvas_.size),
                                                 canvas_, c.alignment, env);
            return placedList(std::move(content), std::move(background));
          },
          [&](const GeometryReaderNode& reader) -> std::vector<LayoutNode> {
            // The content is built here, from the final frame size, and is then offered exactly
            // that size.
            return placedList(
                place(reader.content(frame.size), ProposedSize::of(frame.size), frame.origin, env));
          },
          [&](const MaskNode& m) {
            return placeOverlaid(m.child, m.mask, m.alignment, p, frame, env);
          },
          [&](const AspectRatioNode& aspect) -> std::vector<LayoutNode> {
            return placedList(
                place(aspect.child, childProposal(aspect, p, env), frame.origin, env));
          },
          [&](const ViewThatFitsNode& fits) -> std::vector<LayoutNode> {
            const View* chosen = chooseFit(fits, p, env);
            // When chooseFit yields no candidate the node simply has no children.
            if (!chosen) return {};
            return placedList(place(*chosen, p, frame.origin, env));
          },
          [&](const GridNode& grid) { return placeGrid(grid, p, frame, env); },
          [&](const StackNode& stack) { return placeStack(stack, p, frame, env); },
          [&](const GroupNode& group) { return placeStack(groupAsStack(group), p, frame, env); },
          // Any other modifier places its child where it stands itself, in the environment it
          // sets; leaves have no children.
          [&](const auto&) -> std::vector<LayoutNode> {
            // This is the only case that passes the stack axis on, so wrappers between a stack and
            // a view that depends on the axis do not hide it.
            if (const View* child = wrappedChild(node))
              return placedList(place(*child, p, frame.origin, environmentBelow(view, env), axis));
            return {};
          },
      },
      node.kind);
}

}  // namespace platform::ui
