#pragma once

#include "platform/ui/DrawOp.h"
#include "platform/ui/LayoutNode.h"

namespace platform::ui {

// Turns a laid-out tree into drawing operations: backgrounds before and overlays after their
// base, opacities multiplied down the tree, shapes and texts without a style of their own in the
// environment's foreground style (else the colour scheme's primary colour). Motion traits draw
// nothing; an unknown symbol draws nothing.
[[nodiscard]] DrawList paint(const LayoutNode& root);

}  // namespace platform::ui
