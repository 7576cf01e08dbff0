#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Size.h"
#include "platform/ui/TextMeasurer.h"

namespace platform::ui {

inline constexpr std::string_view kEllipsis = "\u2026";

// One laid-out line: its text (ending in "…" where it was cut), its advance width and the y of
// its baseline from the top of the block.
struct TextLine {
  std::string text{};
  double width = 0;
  double baseline = 0;
  bool operator==(const TextLine&) const = default;
};

// A text broken into lines for a width: what layout sizes by and drawing draws, so the two can
// never disagree.
struct TextBlock {
  std::vector<TextLine> lines{};
  Font font{};
  FontMetrics metrics{};
  // Width of the widest line; height is the line count times the line height.
  Size size{};
  bool truncated = false;

  [[nodiscard]] std::optional<double> firstBaseline() const;
  [[nodiscard]] std::optional<double> lastBaseline() const;
  bool operator==(const TextBlock&) const = default;
};

// How a text that does not fit is set: cut, its last line kept ending in "…"; or only said to be
// truncated, its lines and size left unset, for a caller that only asks whether it fits (which
// then measures nothing to cut it).
enum class Truncation { cut, flagged };

// Breaks `text` into lines no wider than `maxWidth` (none: only at line breaks), at spaces, between
// ideographs, and inside a word only when the word alone is too wide. With a line limit, the last
// line kept ends in "…" when text was left out; a line break in a one-line text ends the line the
// same way, so such a text never grows a second line.
[[nodiscard]] TextBlock layoutText(const TextMeasurer& measurer, std::string_view text,
                                   const Font& font, std::optional<double> maxWidth,
                                   std::optional<std::int64_t> lineLimit,
                                   Truncation truncation = Truncation::cut);

// The size of `text` wrapped for `width`, as a bounding rectangle: every line counts
// ascender minus descender plus leading.
[[nodiscard]] Size boundingSize(const TextMeasurer& measurer, std::string_view text,
                                const Font& font, double width);

}  // namespace platform::ui
