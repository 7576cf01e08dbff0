#include "platform/ui/CanvasSurface.h"

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace platform::ui {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The mapping a canvas's pixels live in, unmapped with the surface.
struct PixelMapping {
  void* base = nullptr;
  std::size_t length = 0;
};

const cairo_user_data_key_t kPixelMappingKey{};

void unmapPixels(void* data) {
  auto* mapping = static_cast<PixelMapping*>(data);
  ::munmap(mapping->base, mapping->length);
  delete mapping;
}

// The canvas in a mapping of its own; null where it cannot be made so.
CairoSurface mappedCanvas(int width, int height, int stride, std::size_t bytes) {
  // Room to start the pixels on a huge page's boundary; the part before it is never touched.
  const std::size_t length = bytes + kHugePage;
  void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) return nullptr;
  auto* mapping = new PixelMapping{base, length};
  const std::uintptr_t start =
      (reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) & ~(kHugePage - 1);
  // Advice only: without huge pages the canvas takes small ones, as cairo's own would.
  ::madvise(reinterpret_cast<void*>(start), bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
  CairoSurface surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(start), CAIRO_FORMAT_ARGB32, width, height, stride));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface.get(), &kPixelMappingKey, mapping, unmapPixels) !=
          CAIRO_STATUS_SUCCESS) {
    surface.reset();
    unmapPixels(mapping);
    return nullptr;
  }
  return surface;
}

}  // namespace

CairoSurface makeCanvas(int width, int height, CanvasCoverage coverage) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  if (coverage == CanvasCoverage::whole && stride > 0 && height > 0) {
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    if (bytes >= kHugePage) {
      if (CairoSurface mapped = mappedCanvas(width, height, stride, bytes)) return mapped;
    }
  }
  return CairoSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

}  // namespace platform::ui
