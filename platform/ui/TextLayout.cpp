#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutEngine.h"

namespace platform::ui {
namespace {

// Tolerance for heights and widths that equal the offer but for rounding.
constexpr double kSlack = 1e-9;

// Lines that fit an offered height: at least one, so a text always shows something.
std::optional<std::int64_t> linesForHeight(std::optional<double> height, double lineHeight,
                                           std::optional<std::int64_t> lineLimit) {
  if (!height || !std::isfinite(*height) || lineHeight <= 0) return lineLimit;
  // Capped before the conversion, so a huge offer cannot overflow the integer.
  const double lines = std::clamp(std::floor(*height / lineHeight + kSlack), 1.0, 1e9);
  const auto fitting = static_cast<std::int64_t>(lines);
  return lineLimit ? std::min(*lineLimit, fitting) : fitting;
}

}  // namespace

TextBlock LayoutEngine::fitText(const TextNode& node, ProposedSize p, const EnvironmentValues& env) {
  const Font font = env.get<FontKey>().value_or(Font::body()).resolved(env.get<DynamicTypeSizeKey>());
  const std::optional<double> width =
      p.width && std::isfinite(*p.width) ? std::optional<double>(std::max(0.0, *p.width)) : std::nullopt;
  const auto lineLimit = env.get<LineLimitKey>();
  const auto setAt = [&](double scale) {
    const Font scaled = scale == 1 ? font : font.scaledBy(scale);
    const auto limit = linesForHeight(p.height, measurer_.metrics(scaled).lineHeight(), lineLimit);
    return layoutText(measurer_, node.content, scaled, width, limit);
  };
  TextBlock block = setAt(1);
  const double minimumScale = std::clamp(env.get<MinimumScaleFactorKey>(), 0.01, 1.0);
  if (!block.truncated || minimumScale >= 1) return block;
  // Shrink first: find the largest scale at which nothing is cut; only at the minimum scale
  // does the text truncate.
  TextBlock smallest = setAt(minimumScale);
  if (smallest.truncated) return smallest;
  double fits = minimumScale, cuts = 1;
  for (int step = 0; step < 12; ++step) {
    const double middle = (fits + cuts) / 2;
    TextBlock candidate = setAt(middle);
    if (candidate.truncated) {
      cuts = middle;
    } else {
      fits = middle;
      smallest = std::move(candidate);
    }
  }
  return smallest;
}

}  // namespace platform::ui
