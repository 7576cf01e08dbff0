#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/appintents/AnyIntent.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/Shape.h"

namespace platform::ui {

// Something a tap can hit: a link with its URL, an intent button or toggle with its intent, or
// the widget-wide URL that takes every tap nothing else takes.
struct TapTarget {
  enum class Kind { Link, Button, Toggle, WidgetUrl };
  Kind kind = Kind::Link;
  // The area that takes the tap: the control's frame, or its content shape within that frame.
  Rect frame{};
  Shape shape{};
  std::string url{};
  std::optional<appintents::AnyIntent> intent = std::nullopt;
  // A toggle's on state as drawn (its intent asks for the change).
  bool isOn = false;

  [[nodiscard]] bool contains(Point point) const;
};

// Every tap target of a laid-out tree, topmost first, the widget-wide URL (if any) last with the
// root's frame. Subtrees that do not allow hit testing give none; the container background
// takes no taps.
[[nodiscard]] std::vector<TapTarget> tapTargets(const LayoutNode& root);

// The target a tap at `point` runs: the topmost that contains it.
[[nodiscard]] std::optional<TapTarget> hitTest(const std::vector<TapTarget>& targets, Point point);

}  // namespace platform::ui
