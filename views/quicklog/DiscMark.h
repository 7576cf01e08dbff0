#pragma once

#include "platform/ui/View.h"
#include "platform/widgetkit/WidgetRenderingMode.h"

namespace orvel {

// A small mark (a badge's glyph or number) on the disc behind it, drawn in rendering mode
// `mode`. In full colour the mark is painted over the disc; in the tinting modes, which would
// give the mark and the disc the same tint (or fade a dark mark to nothing), the mark is cut out
// of the disc so that what lies below shows through it. Either way it is laid out as
// `mark.background(disc)`.
[[nodiscard]] platform::ui::View markOnDisc(const platform::ui::View& mark,
                                            const platform::ui::View& disc,
                                            platform::widgetkit::WidgetRenderingMode mode);

}  // namespace orvel
