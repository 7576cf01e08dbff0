#pragma once

#include "platform/ui/CairoHandles.h"

namespace platform::ui {

// A cleared ARGB32 image surface of `width` by `height` pixels, as cairo_image_surface_create
// makes it, in an error state where that would be. A canvas of a huge page (2 MiB) or more keeps
// its pixels in a mapping of its own, aligned to huge pages and advised to take them: a drawing
// that covers its canvas then faults once for each 2 MiB instead of once for each 4 KiB page, and
// those faults cost it about as much as the painting. The resident size is the same either way.
[[nodiscard]] CairoSurface makeCanvas(int width, int height);

}  // namespace platform::ui
