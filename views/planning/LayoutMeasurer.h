#pragma once

#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/TextMeasurer.h"

namespace orvel {

// The text measurer of the layout that resolves a view's environment or geometry reader, which
// layout sets for the whole tree. Readers are only resolved by a layout, so a missing measurer is
// a broken invariant, not a case to draw around: it stops the program.
[[nodiscard]] const platform::ui::TextMeasurer& layoutMeasurer(
    const platform::ui::EnvironmentValues& env);

}  // namespace orvel
