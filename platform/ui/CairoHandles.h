/*
 * Wraps Cairo's raw pointers in unique_ptr through stateless deleters, one for each kind of
 * object. A handle takes over the reference it is given, so a borrowed pointer, such as the
 * surface from cairo_get_target, needs a reference of its own first. A null handle never calls its
 * deleter.
 */
#pragma once

#include <memory>

#include <cairo.h>

namespace platform::ui {

// Cairo's objects, owned: each pointer gives up its reference (or frees the font options it holds)
// when it goes.
struct CairoContextRelease {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
struct CairoSurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoPatternRelease {
  void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};
struct CairoScaledFontRelease {
  void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};
struct CairoFontOptionsRelease {
  // Font options have no reference count, so a second owner needs cairo_font_options_copy.
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoPatternRelease>;
using CairoScaledFont = std::unique_ptr<cairo_scaled_font_t, CairoScaledFontRelease>;
using CairoFontOptions = std::unique_ptr<cairo_font_options_t, CairoFontOptionsRelease>;

}  // namespace platform::ui
