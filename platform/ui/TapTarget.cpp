/*
 * Turns a laid-out tree into a flat list of tap areas and finds the one under a point. A recursive
 * walk collects controls in back-to-front order and notes a widget-wide URL; the list is then
 * reversed and the URL appended as a fallback. Hit testing takes the first match, so it relies on
 * that order.
 */
#include "platform/ui/TapTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Fatal.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

// Expects `p` to lie within `r` already. The point is clamped to the rectangle of the corner
// centres, so only points in a corner region can fail. With a 100 by 40 rectangle at the origin
// and radii of 10, (2, 2) gives 0.64 + 0.64 = 1.28 and is outside, while (50, 2) gives 0.64 and is
// inside.
bool insideRounded(Point p, Rect r, double radiusX, double radiusY) {
  const double rx = std::clamp(radiusX, 0.0, r.width() / 2),
               ry = std::clamp(radiusY, 0.0, r.height() / 2);
  // Also keeps the divisions below from dividing by zero.
  if (rx <= 0 || ry <= 0) return true;
  const double cx = std::clamp(p.x, r.minX() + rx, r.maxX() - rx);
  const double cy = std::clamp(p.y, r.minY() + ry, r.maxY() - ry);
  const double dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

// The content shape that a control's own frame (or its label's) declares, looked for through the
// modifiers that wrap the label without moving it.
std::optional<std::pair<Shape, Rect>> declaredShape(const LayoutNode& node) {
  const LayoutNode* at = &node;
  while (at) {
    // Tested before descending, so the outermost declared shape wins.
    if (const auto* shaped = std::get_if<ContentShapeNode>(&at->node->kind))
      return std::make_pair(shaped->shape, at->frame);
    at = at->children.empty() ? nullptr : &at->children.front();
  }
  return std::nullopt;
}

struct Collector {
  std::vector<TapTarget> backToFront;
  std::optional<std::string> widgetUrl;

  void control(const ControlNode& control, const LayoutNode& node) {
    TapTarget target;
    target.kind = control.kind == ControlNode::Kind::Link     ? TapTarget::Kind::Link
                  : control.kind == ControlNode::Kind::Button ? TapTarget::Kind::Button
                                                              : TapTarget::Kind::Toggle;
    // A declared shape replaces this with its own node's frame, which the shape test is then
    // measured against.
    target.frame = node.frame;
    if (const auto shape = declaredShape(node)) {
      target.shape = shape->first;
      target.frame = shape->second;
    }
    target.url = control.destination;
    target.intent = control.intent;
    target.isOn = control.isOn;
    backToFront.push_back(std::move(target));
  }

  void visit(const LayoutNode& node) {
    const Node& kind = *node.node;
    // Returns before anything is recorded, so a widget URL inside a disabled subtree is ignored
    // too.
    if (const auto* hits = std::get_if<HitTestingNode>(&kind.kind); hits && !hits->enabled) return;
    if (const auto* url = std::get_if<WidgetUrlNode>(&kind.kind); url && !widgetUrl)
      widgetUrl = url->url;
    // Recorded before its children, so a control nested inside this one ends up in front of it.
    if (const auto* c = std::get_if<ControlNode>(&kind.kind)) control(*c, node);
    // Child 0 is the content and child 1 the decoration; a background is visited first because it
    // lies behind.
    if (const auto* d = std::get_if<DecorationNode>(&kind.kind); d && node.children.size() == 2) {
      const bool behind = d->layer == DecorationNode::Layer::Background;
      visit(node.children[behind ? 1 : 0]);
      visit(node.children[behind ? 0 : 1]);
      return;
    }
    if (std::holds_alternative<ContainerBackgroundNode>(kind.kind)) {
      if (!node.children.empty()) visit(node.children.front());
      return;
    }
    for (const LayoutNode& child : node.children) visit(child);
  }
};

}  // namespace

bool TapTarget::contains(Point p) const {
  if (!frame.contains(p)) return false;
  switch (shape.kind) {
    case Shape::Kind::Rectangle:
    // A path is hit by its whole frame, not its outline.
    case Shape::Kind::Path:
      return true;
    case Shape::Kind::RoundedRectangle:
      return insideRounded(p, frame, shape.cornerSize.width, shape.cornerSize.height);
    case Shape::Kind::Capsule: {
      const double radius = std::min(frame.width(), frame.height()) / 2;
      return insideRounded(p, frame, radius, radius);
    }
    // The circle is centred in the frame: in one of 100 by 40 the radius is 20, so (10, 20)
    // misses.
    case Shape::Kind::Circle: {
      const double radius = std::min(frame.width(), frame.height()) / 2;
      const double dx = p.x - (frame.minX() + frame.width() / 2),
                   dy = p.y - (frame.minY() + frame.height() / 2);
      return dx * dx + dy * dy <= radius * radius;
    }
  }
  foundation::fatal("TapTarget::contains: a shape kind outside its cases");
}

std::vector<TapTarget> tapTargets(const LayoutNode& root) {
  Collector collector;
  collector.visit(root);
  std::vector<TapTarget> targets(collector.backToFront.rbegin(), collector.backToFront.rend());
  if (collector.widgetUrl) {
    TapTarget fallback;
    fallback.kind = TapTarget::Kind::WidgetUrl;
    fallback.frame = root.frame;
    fallback.url = *collector.widgetUrl;
    targets.push_back(std::move(fallback));
  }
  return targets;
}

std::optional<TapTarget> hitTest(const std::vector<TapTarget>& targets, Point point) {
  for (const TapTarget& target : targets) {
    // The widget URL matches without a frame check, so it must stay last or it would hide the
    // targets after it.
    if (target.kind == TapTarget::Kind::WidgetUrl || target.contains(point)) return target;
  }
  return std::nullopt;
}

}  // namespace platform::ui
