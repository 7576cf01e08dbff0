/*
 * Flattens a laid-out node tree into the elements an accessibility client sees. collect picks a
 * rule by node kind and appends to the caller's list; modifier and control nodes first gather
 * their subtree into a list of their own through collectChildren and then decide what becomes of
 * it. Nodes without a rule add nothing themselves and pass their children through, so elements
 * come out in child order.
 */
#include "platform/ui/AccessibilityElement.h"

#include "platform/foundation/Fatal.h"
#include "platform/ui/Node.h"

namespace platform::ui {
namespace {

using Elements = std::vector<AccessibilityElement>;

// Empty labels are skipped without leaving a separator: "A", "" and "B" give "A, B".
std::string joinedLabels(const Elements& elements) {
  std::string joined;
  for (const AccessibilityElement& e : elements) {
    if (e.label.empty()) continue;
    if (!joined.empty()) joined += ", ";
    joined += e.label;
  }
  return joined;
}

AccessibilityElement::Role roleOf(const ControlNode& control) {
  switch (control.kind) {
    case ControlNode::Kind::Link:
      return AccessibilityElement::Role::Link;
    case ControlNode::Kind::Button:
      return AccessibilityElement::Role::Button;
    case ControlNode::Kind::Toggle:
      return AccessibilityElement::Role::Toggle;
  }
  foundation::fatal("roleOf: a control kind outside its cases");
}

void collect(const LayoutNode& node, Elements& out);

Elements collectChildren(const LayoutNode& node) {
  Elements inside;
  for (const LayoutNode& child : node.children) collect(child, inside);
  return inside;
}

// Applies the modifiers of one node to whatever its subtree produced. The cases are tested in
// order: a container, a single element changed in place, nothing at all, and last one element that
// stands for the whole subtree.
void collectModified(const AccessibilityNode& a, const LayoutNode& node, Elements& out) {
  Elements inside = collectChildren(node);
  const auto behavior = a.children;
  // A container is added even when nothing is inside, and it keeps the inner elements as its
  // children.
  if (behavior == AccessibilityChildBehavior::Contain) {
    AccessibilityElement container{
        .label = a.label.value_or(""), .frame = node.frame, .children = std::move(inside)};
    container.value = a.value;
    container.isSelected = a.selected.value_or(false);
    out.push_back(std::move(container));
    return;
  }
  // With one element and no explicit behavior, only the modifiers that are set overwrite it; its
  // role, frame and other fields stay.
  if (inside.size() == 1 && !behavior) {
    AccessibilityElement& only = inside.front();
    if (a.label) only.label = *a.label;
    if (a.value) only.value = a.value;
    if (a.selected) only.isSelected = *a.selected;
    out.push_back(std::move(only));
    return;
  }
  // Without a label or a behavior there is nothing to announce, even if a value or selection is
  // set.
  if (inside.empty() && !a.label && !behavior) return;
  AccessibilityElement element;
  // A single inner element reaches this point only with an explicit behavior, and lends its role.
  // A labeled node with nothing inside becomes an Image.
  element.role = inside.size() == 1 ? inside.front().role
                 : inside.empty()   ? AccessibilityElement::Role::Image
                                    : AccessibilityElement::Role::StaticText;
  // An explicit label wins. Otherwise Ignore leaves the label empty, and the rest join the inner
  // labels.
  element.label =
      a.label.value_or(behavior == AccessibilityChildBehavior::Ignore ? "" : joinedLabels(inside));
  element.value = a.value;
  element.isSelected = a.selected.value_or(false);
  element.frame = node.frame;
  out.push_back(std::move(element));
}

// The lambda taking const auto& is chosen only for kinds without a lambda of their own, so a new
// node kind compiles without a rule and just passes its children through.
void collect(const LayoutNode& node, Elements& out) {
  std::visit(
      Overloaded{
          [&](const TextNode& text) {
            out.push_back(AccessibilityElement{.role = AccessibilityElement::Role::StaticText,
                                               .label = text.content,
                                               .frame = node.frame});
          },
          [&](const TextRunsNode& runs) {
            std::string label;
            // Runs are parts of one text, so they are joined without a separator: "12" and "%"
            // read "12%".
            for (const TextRun& run : runs.runs) label += run.text;
            out.push_back(AccessibilityElement{.role = AccessibilityElement::Role::StaticText,
                                               .label = std::move(label),
                                               .frame = node.frame});
          },
          [&](const TimerTextNode&) {
            // The label is the first line as laid out, or empty when the node has no laid-out
            // text.
            out.push_back(AccessibilityElement{
                .role = AccessibilityElement::Role::StaticText,
                .label = node.text && !node.text->lines.empty() ? node.text->lines[0].text : "",
                .frame = node.frame});
          },
          [&](const AccessibilityNode& a) {
            // Returning before the children are visited hides the whole subtree.
            if (a.hidden.value_or(false)) return;
            collectModified(a, node, out);
          },
          [&](const ControlNode& control) {
            // The inner elements serve only to make the label; they are not added themselves, so a
            // control is one element.
            AccessibilityElement element{.role = roleOf(control),
                                         .label = joinedLabels(collectChildren(node)),
                                         .frame = node.frame};
            element.isOn = control.isOn;
            out.push_back(std::move(element));
          },
          [&](const ContainerBackgroundNode&) {
            // Only the first child is read; any others stay out of the tree.
            if (!node.children.empty()) collect(node.children.front(), out);
          },
          [&](const auto&) {
            for (const LayoutNode& child : node.children) collect(child, out);
          },
      },
      node.node->kind);
}

}  // namespace

// The returned element is a wrapper with the root's frame; whatever the root itself yields becomes
// its children.
AccessibilityElement accessibilityTree(const LayoutNode& root) {
  AccessibilityElement tree;
  tree.frame = root.frame;
  collect(root, tree.children);
  return tree;
}

}  // namespace platform::ui
