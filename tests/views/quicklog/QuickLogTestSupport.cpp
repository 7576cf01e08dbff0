/*
 * Draws laid-out widgets into bitmaps and reads colours back, so that tests can judge what a host
 * would show. hostPicture paints, encodes and decodes one picture; opaquePixel samples it and
 * channelDistance compares two samples. builtCatalog supplies one catalog shared by its callers.
 */
#include "QuickLogTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/ui/Painter.h"
#include "platform/ui/PngDecoder.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/RenderingMode.h"

namespace orvel::test_support {

namespace {

// The path starts at the working directory, so the tests must run where bundle/ lies.
std::filesystem::path builtBundle() { return std::filesystem::current_path() / "bundle"; }

}  // namespace

std::shared_ptr<const MingcuteCatalog> builtCatalog() {
  static const auto catalog =
      std::make_shared<const MingcuteCatalog>(platform::foundation::Bundle(builtBundle()));
  return catalog;
}

platform::ui::Bitmap hostPicture(const platform::ui::LayoutNode& root, platform::ui::Size canvas,
                                 double scale, platform::widgetkit::WidgetRenderingMode mode,
                                 platform::ui::Color backdrop) {
  using namespace platform::ui;
  DrawList list = renderedForMode(paint(root), mode);
  const Layers layers = layersForRenderingMode(mode);
  auto& bottom = layers == Layers::BackgroundAndContent ? list.background : list.content;
  // The backdrop must be the first operation of the lowest layer drawn, or it would cover the
  // widget.
  bottom.insert(bottom.begin(), DrawOp{FillShapeOp{Rectangle(), {{0, 0}, canvas}, backdrop}});
  const std::string png = Renderer(pinnedTextService(), canvas, scale).png(list, layers);
  return decodePng(png, scale).value_or(Bitmap{});
}

std::uint32_t opaquePixel(const platform::ui::Bitmap& picture, platform::ui::Point at) {
  const auto x = static_cast<std::int64_t>(std::floor(at.x * picture.scale));
  const auto y = static_cast<std::int64_t>(std::floor(at.y * picture.scale));
  // A point outside the picture reads as 0, the same as black.
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
  std::uint32_t argb = 0;
  std::memcpy(&argb, picture.pixels.data() + y * picture.stride + x * 4, 4);
  return argb & 0xFFFFFF;
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
  int distance = 0;
  // 0x102030 and 0x112034 differ by 1, 0 and 4, which gives 4.
  for (int shift : {0, 8, 16}) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    distance = std::max(distance, std::abs(d));
  }
  return distance;
}

}  // namespace orvel::test_support
