#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/TextRun.h"

namespace platform::ui {

struct Node;

// One node of a laid-out tree: the view node, the environment it saw and the frame it was given,
// in points from the top-leading corner of the root. Drawing, tap targets and the accessibility
// tree all read this tree, so they agree with each other and with layout.
struct LayoutNode {
  Rect frame{};
  std::shared_ptr<const Node> node{};
  EnvironmentValues environment{};
  std::vector<LayoutNode> children{};
  // For a text: its lines exactly as layout broke, shrank and cut them.
  std::optional<TextBlock> text = std::nullopt;
  // For a text of runs: each run as it shows on its one line (`text` holds the whole line).
  std::vector<PlacedTextRun> runs{};
  // Text baselines from the top of the frame, where a text inside gives one.
  std::optional<double> firstBaseline = std::nullopt;
  std::optional<double> lastBaseline = std::nullopt;

  // Moves this node and everything inside it.
  void translateBy(double dx, double dy);
};

}  // namespace platform::ui
