#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/appintents/AppIntent.h"
#include "platform/ui/DrawOp.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextService.h"
#include "platform/ui/View.h"
#include "tests/support/PinnedTextService.h"

namespace platform::ui::test_support {

// An intent for controls in tests; `name` tells them apart.
struct NamedIntent {
  static constexpr std::string_view kTypeName = "NamedIntent";
  static constexpr appintents::IntentMetadata kMetadata{.title = "Named"};
  std::string name;
  static constexpr auto parameters() { return std::tuple<>{}; }
  bool operator==(const NamedIntent&) const = default;
};

using orvel::test_support::pinnedTextService;

// A drawn picture's pixels, straight (not premultiplied) 8-bit components.
struct PixelColor {
  std::uint8_t a = 0, r = 0, g = 0, b = 0;
};

class Picture {
 public:
  Picture(int width, int height, std::vector<std::uint32_t> pixels)
      : width_(width), height_(height), pixels_(std::move(pixels)) {}
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] PixelColor at(int x, int y) const;
  // The number of pixels inside `pixels` (a rectangle in pixels) whose alpha is above `alpha`.
  [[nodiscard]] int inked(Rect pixels, std::uint8_t alpha = 0) const;

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
};

// Lays `view` out in `canvas` with the pinned text service, paints it and draws it at `scale`.
[[nodiscard]] Picture draw(const View& view, Size canvas, double scale = 1,
                           const EnvironmentValues& environment = EnvironmentValues(),
                           Layers layers = Layers::BackgroundAndContent);
[[nodiscard]] Picture draw(const DrawList& list, Size canvas, double scale = 1,
                           Layers layers = Layers::BackgroundAndContent);

// Writes a sample picture of `view` for a person to look at: `name`.png in the working folder,
// through orvel::test_support::writeSamplePicture (a picture not written fails the test).
void writeSample(const View& view, Size canvas, const std::string& name, double scale = 2,
                 const EnvironmentValues& environment = EnvironmentValues(),
                 Layers layers = Layers::BackgroundAndContent);

}  // namespace platform::ui::test_support
