#pragma once

#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/LayoutNode.h"
#include "platform/ui/ProposedSize.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/View.h"

namespace platform::ui {

// Lays `root` out in a canvas of `size` (a widget's size): the root is offered the whole canvas
// and centred in it, as a widget's content is. Texts are measured with `measurer`, which the
// tree also finds under TextMeasurerKey.
[[nodiscard]] LayoutNode layout(const View& root, Size size, const EnvironmentValues& environment,
                                const TextMeasurer& measurer);

// The size `view` chooses for `proposal`, without placing anything.
[[nodiscard]] Size sizeThatFits(const View& view, ProposedSize proposal,
                                const EnvironmentValues& environment, const TextMeasurer& measurer);

}  // namespace platform::ui
