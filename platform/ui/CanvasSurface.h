#pragma once

#include "platform/ui/CairoHandles.h"

namespace platform::ui {

// How much of a canvas its drawing writes: all of it (it starts by filling the whole canvas), or
// maybe only parts.
enum class CanvasCoverage { partial, whole };

// A cleared ARGB32 image surface of `width` by `height` pixels, as cairo_image_surface_create
// makes it, in an error state where that would be. A canvas of a huge page (2 MiB) or more that
// its drawing writes whole keeps its pixels in a mapping of its own, aligned to huge pages and
// advised to take them: its drawing then faults once for each 2 MiB instead of once for each
// 4 KiB page, and those faults cost it about as much as the painting, for the same resident size.
// A canvas written only in parts keeps small pages: a huge page is resident whole once any byte
// of it is written, where the pages a drawing never writes are never resident.
[[nodiscard]] CairoSurface makeCanvas(int width, int height, CanvasCoverage coverage);

}  // namespace platform::ui
