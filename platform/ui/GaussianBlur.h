#pragma once

#include <cstdint>

namespace platform::ui {

// What lies beyond the picture's edges while blurring: nothing (edges fade out) or the edge
// pixels repeated (edges stay opaque).
enum class BlurEdges { Transparent, Clamped };

// Blurs premultiplied ARGB32 pixels in place with three box blurs, which come within a few
// per cent of a Gaussian of standard deviation `sigma` pixels. A sigma that is not positive (or
// not a number) changes nothing.
void gaussianBlur(std::uint8_t* pixels, int width, int height, int stride, double sigma,
                  BlurEdges edges);

}  // namespace platform::ui
