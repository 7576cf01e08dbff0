/*
 * Builds a small icon bundle on disk for tests: a JSON catalog, one atlas per drawn category and a
 * separate picture. Cells are plain squares whose alpha depends on their index, so a test can tell
 * from a pixel which cell was cut. The catalog also holds irregular entries for the edge cases of
 * a lookup.
 */
#include "tests/support/IconTestBundle.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <cairo.h>
#include <nlohmann/json.hpp>

#include "platform/ui/CairoHandles.h"

namespace orvel::test_support {

namespace {

constexpr std::int64_t kCell = 72;

// Cairo may call this several times per picture, so each chunk is appended; the explicit length
// keeps zero bytes intact.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string pngOf(cairo_surface_t* surface) {
  std::string bytes;
  cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  return bytes;
}

using platform::ui::CairoContext;
using platform::ui::CairoSurface;

// Cells run left to right, ten a row; whatever falls below height is clipped.
std::string atlasPng(std::int64_t cells, std::int64_t height) {
  const CairoSurface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10 * kCell, static_cast<int>(height)));
  const CairoContext cr(cairo_create(surface.get()));
  for (std::int64_t k = 0; k < cells; ++k) {
    cairo_set_source_rgba(cr.get(), 1, 1, 1, IconTestBundle::alphaOfCell(k) / 255.0);
    cairo_rectangle(cr.get(), static_cast<double>(k % 10 * kCell),
                    static_cast<double>(k / 10 * kCell), kCell, kCell);
    cairo_fill(cr.get());
  }
  return pngOf(surface.get());
}

std::string discPng() {
  const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 48, 48));
  const CairoContext cr(cairo_create(surface.get()));
  cairo_set_source_rgb(cr.get(), 0.9, 0.45, 0.2);
  // Radius 22 around the centre of 48 pixels leaves a transparent margin of 2.
  cairo_arc(cr.get(), 24, 24, 22, 0, 6.283185307179586);
  cairo_fill(cr.get());
  return pngOf(surface.get());
}

nlohmann::json icon(const std::string& name, const std::string& codepoint,
                    std::vector<std::string> categories) {
  return {{"name", name}, {"codepoint", codepoint}, {"categories", std::move(categories)}};
}

}  // namespace

IconTestBundle::IconTestBundle() {
  nlohmann::json icons = nlohmann::json::array();
  char hex[8];
  for (int k = 0; k <= 22; ++k) {
    // Three hex digits after the e: k = 22 gives e016, five bytes with the terminator.
    std::snprintf(hex, sizeof hex, "e%03x", k);
    icons.push_back(icon("a" + std::to_string(k), hex, {"alpha"}));
  }
  for (int k = 0; k <= 10; ++k) icons.push_back(icon("s" + std::to_string(k), "e200", {"short"}));
  int twice = 0;
  // The name dup appears twice, with code points e301 and e302.
  for (const char* name : {"t0", "dup", "dup", "t3"}) {
    icons.push_back(icon(name, "e30" + std::to_string(twice++), {"twice"}));
  }
  // An icon without categories, then two in a category that gets no atlas, the last with a code
  // point that is not hexadecimal.
  icons.push_back(icon("loose", "ecff", {}));
  icons.push_back(icon("ghost", "ecff", {"ghost"}));
  icons.push_back(icon("blank", "xyz", {"ghost"}));
  writeFile("MingcuteFonts/icons.json", nlohmann::json{{"icons", icons}}.dump());
  writeAtlas("alpha", 23, 3 * kCell);
  // 23 cells fill three rows, the last with three cells.
  writeAtlas("short", 11, 100);
  // At height 100 the eleventh cell, starting at y = 72, keeps only 28 of its 72 pixel rows.
  writeAtlas("twice", 4, kCell);
  writeFile("Assets/event-walk.png", discPng());
}

void IconTestBundle::writeAtlas(const std::string& category, std::int64_t cells,
                                std::int64_t height) const {
  writeFile("MingcuteFonts/atlas-regular-" + category + ".png", atlasPng(cells, height));
}

}  // namespace orvel::test_support
