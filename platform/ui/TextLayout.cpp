#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Shrink first: the largest scale of `font` down to the environment's minimum scale factor at
// which nothing is cut (found by halving); only at the minimum scale is the text cut. `setIn`
// sets the text in a font, cut where it does not fit or only flagged as truncated: a size that
// cuts the text is never shown, so it is not cut.
template <class SetIn>
auto shrunkToFit(const Font& font, const EnvironmentValues& env, SetIn setIn) {
  const double minimumScale = std::clamp(env.get<MinimumScaleFactorKey>(), 0.01, 1.0);
  const auto setAt = [&](double scale, Truncation truncation) {
    return setIn(scale == 1 ? font : font.scaledBy(scale), truncation);
  };
  const bool shrinks = minimumScale < 1;
  auto block = setAt(1.0, shrinks ? Truncation::flagged : Truncation::cut);
  if (!block.truncated || !shrinks) return block;
  auto smallest = setAt(minimumScale, Truncation::cut);
  if (smallest.truncated) return smallest;
  double fits = minimumScale, cuts = 1;
  for (int step = 0; step < 12; ++step) {
    const double middle = (fits + cuts) / 2;
    auto candidate = setAt(middle, Truncation::flagged);
    if (candidate.truncated) {
      cuts = middle;
    } else {
      fits = middle;
      smallest = std::move(candidate);
    }
  }
  return smallest;
}

// Byte offsets where code points start in `text`, and its end.
std::vector<std::size_t> codePointBoundaries(std::string_view text) {
  std::vector<std::size_t> at{0};
  for (std::size_t i = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) at.push_back(i);
  }
  if (!text.empty()) at.push_back(text.size());
  return at;
}

// The longest start of `text` that, ended with "…", is at most `room` wide; just "…" when no
// start fits, nothing when even that does not.
std::string cutToFit(const TextMeasurer& measurer, std::string_view text, const Font& font,
                     double room) {
  const std::vector<std::size_t> at = codePointBoundaries(text);
  const auto candidate = [&](std::size_t k) {
    std::string_view start = text.substr(0, at[k]);
    while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
    return std::string(start) + std::string(kEllipsis);
  };
  std::size_t low = 0, high = at.size() - 1;
  if (measurer.width(candidate(0), font) > room + kSlack) return {};
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (measurer.width(candidate(middle), font) <= room + kSlack)
      low = middle;
    else
      high = middle - 1;
  }
  return candidate(low);
}

LayoutEngine::FittedRuns setRunsOnOneLine(const TextMeasurer& measurer,
                                          const std::vector<TextRun>& runs, const Font& font,
                                          std::optional<double> maxWidth, Truncation truncation) {
  LayoutEngine::FittedRuns out;
  out.block.font = font;
  out.block.metrics = measurer.metrics(font);
  double x = 0;
  for (const TextRun& run : runs) {
    const Font runFont = run.weight ? font.weighted(*run.weight) : font;
    std::string text = run.text;
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    const double width = measurer.width(text, runFont);
    if (!maxWidth || x + width <= *maxWidth + kSlack) {
      out.runs.push_back(PlacedTextRun{std::move(text), runFont, run.style, x, width});
      x += width;
      continue;
    }
    // The run that overflows ends in "…"; with no room even for that, the runs before it give
    // up their ends instead.
    out.truncated = true;
    if (truncation == Truncation::flagged) {
      out.block.truncated = true;
      return out;
    }
    PlacedTextRun cut{std::move(text), runFont, run.style, x, 0};
    while (true) {
      cut.text = cutToFit(measurer, cut.text, cut.font, *maxWidth - cut.x);
      if (!cut.text.empty() || out.runs.empty()) break;
      cut = std::move(out.runs.back());
      out.runs.pop_back();
    }
    x = cut.x;
    if (!cut.text.empty()) {
      cut.width = measurer.width(cut.text, cut.font);
      x += cut.width;
      out.runs.push_back(std::move(cut));
    }
    break;
  }
  std::string line;
  for (const PlacedTextRun& run : out.runs) line += run.text;
  out.block.lines.push_back(TextLine{line, x, out.block.metrics.ascender});
  out.block.size = {x, out.block.metrics.lineHeight()};
  out.block.truncated = out.truncated;
  return out;
}

// The width lines are set in: the offered one where it is finite, else as wide as they run.
std::optional<double> lineWidth(ProposedSize p) {
  if (!p.width || !std::isfinite(*p.width)) return std::nullopt;
  return std::max(0.0, *p.width);
}

}  // namespace

LayoutEngine::FittedRuns LayoutEngine::fitRuns(const TextRunsNode& node, ProposedSize p,
                                               const EnvironmentValues& env) {
  const std::optional<double> width = lineWidth(p);
  return shrunkToFit(environmentFont(env), env, [&](const Font& font, Truncation truncation) {
    return setRunsOnOneLine(measurer_, node.runs, font, width, truncation);
  });
}

TextBlock LayoutEngine::fitText(const TextNode& node, ProposedSize p,
                                const EnvironmentValues& env) {
  const std::optional<double> width = lineWidth(p);
  const auto lineLimit = env.get<LineLimitKey>();
  return shrunkToFit(environmentFont(env), env, [&](const Font& font, Truncation truncation) {
    const auto limit = linesForHeight(p.height, measurer_.metrics(font).lineHeight(), lineLimit);
    return layoutText(measurer_, node.content, font, width, limit, truncation);
  });
}

}  // namespace platform::ui
