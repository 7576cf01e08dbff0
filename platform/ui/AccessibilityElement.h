#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/LayoutNode.h"

namespace platform::ui {

// What a screen reader meets: an element with its role, label, value and frame, and (for a
// container) the elements inside it in reading order.
struct AccessibilityElement {
  enum class Role { Container, StaticText, Link, Button, Toggle, Image };
  Role role = Role::Container;
  std::string label{};
  std::optional<std::string> value = std::nullopt;
  bool isSelected = false;
  // For toggles: the on state drawn.
  bool isOn = false;
  Rect frame{};
  std::vector<AccessibilityElement> children{};
  bool operator==(const AccessibilityElement&) const = default;
};

// The accessibility tree of a laid-out tree: a container for the root holding, in order, the
// texts (their whole text, also where the picture cuts it), the controls (labelled by their own
// accessibility label, else by the texts in their label) and the views given a label. Hidden
// subtrees are left out; a combining element speaks its children's labels as one, joined by
// ", "; a containing element keeps them as children.
[[nodiscard]] AccessibilityElement accessibilityTree(const LayoutNode& root);

}  // namespace platform::ui
