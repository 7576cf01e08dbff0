#include "platform/ui/GaussianBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {
namespace {

// The radii of three successive box blurs whose sum of variances is sigma squared
// (W. Jarosz's construction: widths wl and wl + 2, as many of each as fit best).
std::vector<int> boxRadii(double sigma) {
  constexpr int kPasses = 3;
  const double ideal = std::sqrt(12 * sigma * sigma / kPasses + 1);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  const int upper = lower + 2;
  const double m =
      (12 * sigma * sigma - kPasses * lower * lower - 4 * kPasses * lower - 3 * kPasses) /
      (-4 * lower - 4);
  const int smaller = static_cast<int>(std::lround(m));
  std::vector<int> radii;
  for (int i = 0; i < kPasses; ++i) radii.push_back(((i < smaller ? lower : upper) - 1) / 2);
  return radii;
}

// One box blur of `radius` along a line of `count` samples `step` bytes apart, for each of the
// four bytes of a pixel.
void boxLine(std::uint8_t* line, int count, int step, int radius, BlurEdges edges,
             std::vector<std::uint32_t>& copy) {
  copy.resize(static_cast<std::size_t>(count) * 4);
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < 4; ++c) copy[std::size_t(i) * 4 + c] = line[i * step + c];
  }
  const auto sample = [&](int i, int c) -> std::uint32_t {
    if (i < 0 || i >= count) {
      if (edges == BlurEdges::Transparent) return 0;
      i = std::clamp(i, 0, count - 1);
    }
    return copy[std::size_t(i) * 4 + c];
  };
  const std::uint32_t window = 2 * static_cast<std::uint32_t>(radius) + 1;
  for (int c = 0; c < 4; ++c) {
    std::uint32_t sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += sample(i, c);
    for (int i = 0; i < count; ++i) {
      line[i * step + c] = static_cast<std::uint8_t>((sum + window / 2) / window);
      sum += sample(i + radius + 1, c);
      sum -= sample(i - radius, c);
    }
  }
}

}  // namespace

void gaussianBlur(std::uint8_t* pixels, int width, int height, int stride, double sigma,
                  BlurEdges edges) {
  if (!(sigma > 0) || width <= 0 || height <= 0) return;
  // Beyond a few thousand pixels the picture is a wash either way; the cap keeps the sums small.
  const double bounded = std::min(sigma, 2000.0);
  std::vector<std::uint32_t> copy;
  for (const int radius : boxRadii(bounded)) {
    if (radius <= 0) continue;
    for (int y = 0; y < height; ++y)
      boxLine(pixels + std::size_t(y) * stride, width, 4, radius, edges, copy);
    for (int x = 0; x < width; ++x)
      boxLine(pixels + std::size_t(x) * 4, height, stride, radius, edges, copy);
  }
}

}  // namespace platform::ui
