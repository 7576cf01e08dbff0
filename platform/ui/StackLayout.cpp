/*
 * Measures and places the children of horizontal, vertical and depth stacks. Planning flattens the
 * children, offers each one a size and records what it takes; placing makes that plan again from
 * the proposal and turns it into positioned nodes. Linear stacks share out a known main length by
 * priority and flexibility, then align across it in a second pass. Depth stacks offer every child
 * the same proposal and align it in the whole frame.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/ui/LayoutEngine.h"

namespace platform::ui {
namespace {

// Groups and ForEach join the stack child by child; empty and absent views drop out, so they
// take neither space nor spacing.
void flatten(const std::vector<View>& views, std::vector<View>& into) {
  for (const View& view : views) {
    if (view.isEmpty()) continue;
    if (const auto* group = std::get_if<GroupNode>(&view.node().kind)) {
      // Recursion keeps the written order, and a group with only empty children adds nothing.
      flatten(group->children, into);
    } else {
      into.push_back(view);
    }
  }
}

// A layout priority set on a view holds through the modifiers wrapped around it.
double layoutPriority(const View& view) {
  const Node* node = &view.node();
  while (true) {
    // The walk goes from the outside in, so with nested priorities the outermost wins; a view with
    // none counts as 0.
    if (const auto* p = std::get_if<LayoutPriorityNode>(&node->kind)) return p->priority;
    const View* next = wrappedChild(*node);
    if (!next) return 0;
    node = &next->node();
  }
}

double mainOf(Size s, StackAxis axis) { return axis == StackAxis::Horizontal ? s.width : s.height; }
double crossOf(Size s, StackAxis axis) {
  return axis == StackAxis::Horizontal ? s.height : s.width;
}

ProposedSize proposalOf(std::optional<double> main, std::optional<double> cross, StackAxis axis) {
  return axis == StackAxis::Horizontal ? ProposedSize{main, cross} : ProposedSize{cross, main};
}

bool isBaseline(VerticalAlignment alignment) {
  return alignment == VerticalAlignment::FirstTextBaseline ||
         alignment == VerticalAlignment::LastTextBaseline;
}

double baselineOf(const LayoutNode& node, VerticalAlignment alignment) {
  const auto& baseline =
      alignment == VerticalAlignment::FirstTextBaseline ? node.firstBaseline : node.lastBaseline;
  // A child without a baseline stands on the line with its bottom edge.
  return baseline.value_or(node.frame.height());
}

}  // namespace

std::vector<View> flattenedChildren(const std::vector<View>& views) {
  std::vector<View> children;
  flatten(views, children);
  return children;
}

StackNode groupAsStack(const GroupNode& group) {
  return StackNode{StackAxis::Vertical, Alignment::center, std::nullopt, group.children};
}

// Shares the main axis as the original does: every child is first sure of its minimum; then,
// from the highest layout priority down, each group gets what is left minus the minimums of the
// groups below it. Inside a group the least flexible child is offered its share first, so what a
// rigid child does not take goes to the flexible ones after it. Spacers come last in their
// group: the others are offered what the spacers' minimum lengths leave, and the spacers share
// the rest.
void LayoutEngine::distributeMainAxis(StackPlan& plan, StackAxis axis, double main,
                                      std::optional<double> cross, const EnvironmentValues& env) {
  const std::size_t n = plan.children.size();
  std::vector<double> minimum(n), flexibility(n), priority(n);
  std::vector<bool> spacer(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The length taken at a zero offer counts as the minimum, and the growth from there to an
    // infinite offer as the flexibility.
    minimum[i] = mainOf(size(plan.children[i], proposalOf(0.0, cross, axis), env, axis), axis);
    flexibility[i] =
        mainOf(size(plan.children[i], proposalOf(kInfinity, cross, axis), env, axis), axis) -
        minimum[i];
    priority[i] = layoutPriority(plan.children[i]);
    spacer[i] = std::holds_alternative<SpacerNode>(plan.children[i].node().kind);
  }
  const double spacing = std::accumulate(plan.spacingBefore.begin(), plan.spacingBefore.end(), 0.0);
  // Gaps come off first, so only the children's own lengths are shared out.
  double remaining = main - spacing;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (priority[a] != priority[b]) return priority[a] > priority[b];
    // The cast makes this return a plain bool like the others; a `vector<bool>` element is a
    // proxy, and the lambda's return types would not agree.
    if (spacer[a] != spacer[b]) return static_cast<bool>(spacer[b]);
    return flexibility[a] < flexibility[b];
  });
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start;
    while (end < n && priority[order[end]] == priority[order[start]]) ++end;
    // Within the group only the spacers' minimums are held back; of the lower groups, every
    // child's minimum is.
    double reserved = 0;
    for (std::size_t k = start; k < end; ++k) reserved += spacer[order[k]] ? minimum[order[k]] : 0;
    for (std::size_t k = end; k < n; ++k) reserved += minimum[order[k]];
    double available = remaining - reserved;
    // Sorting put the group's spacers at its end; without spacers this stops at `end`, and the
    // branch below never runs.
    std::size_t firstSpacer = start;
    while (firstSpacer < end && !spacer[order[firstSpacer]]) ++firstSpacer;
    for (std::size_t k = start; k < end; ++k) {
      const std::size_t i = order[k];
      if (k == firstSpacer) {
        // The spacers' turn: their minimums are no longer held back.
        for (std::size_t j = k; j < end; ++j) available += minimum[order[j]];
      }
      // The share is split among the unserved children of the same sort. With 100 points, a gap of
      // 8, a rigid child of 30 and a fully flexible one, 92 are available: the rigid child is
      // offered 46 and takes 30, and the flexible one is then offered 62.
      const std::size_t left = (k < firstSpacer ? firstSpacer : end) - k;
      // When minimums exceed the space the offer stops at zero, never negative; children may still
      // take more, so the stack can outgrow its main length.
      const double share =
          std::isinf(available) ? available : std::max(0.0, available / double(left));
      plan.proposals[i] = proposalOf(share, cross, axis);
      plan.sizes[i] = size(plan.children[i], plan.proposals[i], env, axis);
      // An infinite length is not used up, so the group's later children are offered infinity too.
      if (!std::isinf(available)) available -= mainOf(plan.sizes[i], axis);
      // The length really taken is subtracted, not the share, so unused space passes to the lower
      // groups.
      remaining -= mainOf(plan.sizes[i], axis);
    }
    start = end;
  }
}

LayoutEngine::StackPlan LayoutEngine::planStack(const StackNode& stack, ProposedSize p,
                                                const EnvironmentValues& env) {
  StackPlan plan;
  flatten(stack.children, plan.children);
  const std::size_t n = plan.children.size();
  plan.proposals.assign(n, p);
  plan.sizes.resize(n);
  plan.spacingBefore.assign(n, stack.spacing.value_or(kDefaultStackSpacing));
  // Must come before the write to the first gap, which needs at least one child.
  if (n == 0) return plan;
  // Gaps lie between children, so n children have n - 1 of them.
  plan.spacingBefore[0] = 0;
  if (stack.axis == StackAxis::Depth) {
    for (std::size_t i = 0; i < n; ++i) {
      plan.sizes[i] = size(plan.children[i], p, env);
      plan.size.width = std::max(plan.size.width, plan.sizes[i].width);
      plan.size.height = std::max(plan.size.height, plan.sizes[i].height);
    }
    return plan;
  }
  const StackAxis axis = stack.axis;
  const auto main = axis == StackAxis::Horizontal ? p.width : p.height;
  const auto cross = axis == StackAxis::Horizontal ? p.height : p.width;
  if (main) {
    distributeMainAxis(plan, axis, *main, cross, env);
  } else {
    // With no main length to share, each child is measured without one and priorities play no
    // part.
    for (std::size_t i = 0; i < n; ++i) {
      plan.proposals[i] = proposalOf(std::nullopt, cross, axis);
      plan.sizes[i] = size(plan.children[i], plan.proposals[i], env, axis);
    }
  }
  double mainTotal = 0, crossMax = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mainTotal += plan.spacingBefore[i] + mainOf(plan.sizes[i], axis);
    crossMax = std::max(crossMax, crossOf(plan.sizes[i], axis));
  }
  // Children hung on a common baseline can need more height than the tallest has. Heights 20 and
  // 30 with baselines at 16 and 10 give 16 above and 20 below, so 36. The children are placed here
  // because baselines are read from placed nodes; only heights matter, so the origin is left at
  // its default.
  if (axis == StackAxis::Horizontal && isBaseline(stack.alignment.vertical)) {
    double above = 0, below = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const LayoutNode child = place(plan.children[i], plan.proposals[i], {}, env, axis);
      const double b = baselineOf(child, stack.alignment.vertical);
      above = std::max(above, b);
      below = std::max(below, child.frame.height() - b);
    }
    crossMax = above + below;
  }
  plan.size = axis == StackAxis::Horizontal ? Size{mainTotal, crossMax} : Size{crossMax, mainTotal};
  return plan;
}

std::vector<LayoutNode> LayoutEngine::placeLinear(const StackNode& stack, const StackPlan& plan,
                                                  Rect frame, const EnvironmentValues& env) {
  const bool horizontal = stack.axis == StackAxis::Horizontal;
  std::vector<LayoutNode> placed;
  double cursor = 0;
  // This first pass sets main positions only and leaves every child at the frame's starting cross
  // edge, from which the second pass shifts it.
  for (std::size_t i = 0; i < plan.children.size(); ++i) {
    cursor += plan.spacingBefore[i];
    const Point origin =
        horizontal ? frame.origin.offsetBy(cursor, 0) : frame.origin.offsetBy(0, cursor);
    placed.push_back(place(plan.children[i], plan.proposals[i], origin, env, stack.axis));
    cursor += horizontal ? plan.sizes[i].width : plan.sizes[i].height;
  }
  const VerticalAlignment vertical = stack.alignment.vertical;
  double lineUp = 0;
  if (horizontal && isBaseline(vertical)) {
    // The deepest baseline sets the line, so children move down or stay, never up.
    for (const LayoutNode& child : placed) lineUp = std::max(lineUp, baselineOf(child, vertical));
  }
  for (LayoutNode& child : placed) {
    if (!horizontal) {
      child.translateBy(
          alignedOffset(stack.alignment.horizontal, frame.width(), child.frame.width()), 0);
    } else if (isBaseline(vertical)) {
      // With baselines at 16 and 10, the second child moves down by 6; at height 30 it ends at 36,
      // the height planned for the stack.
      child.translateBy(0, lineUp - baselineOf(child, vertical));
    } else {
      child.translateBy(0, alignedOffset(vertical, frame.height(), child.frame.height()));
    }
  }
  return placed;
}

std::vector<LayoutNode> LayoutEngine::placeStack(const StackNode& stack, ProposedSize p, Rect frame,
                                                 const EnvironmentValues& env) {
  // Main lengths follow from `p`, not from `frame`, which gives linear stacks only their origin
  // and cross extent. A `p` other than the one the frame was measured with would make the two
  // disagree.
  const StackPlan plan = planStack(stack, p, env);
  if (stack.axis != StackAxis::Depth) return placeLinear(stack, plan, frame, env);
  std::vector<LayoutNode> placed;
  // Children are placed in list order; the plan serves here only for its flattened children.
  for (std::size_t i = 0; i < plan.children.size(); ++i) {
    placed.push_back(placeAligned(plan.children[i], p, frame, stack.alignment, env));
  }
  return placed;
}

}  // namespace platform::ui
