#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/ui/TextBlock.h"

namespace platform::ui {
namespace {

// The byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

char32_t decodeAt(std::string_view text, std::size_t at, std::size_t length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (length == 1) return lead;
  char32_t cp = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length && at + i < text.size(); ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  }
  return cp;
}

// Byte offsets of every code point start, plus the end.
std::vector<std::size_t> codePointOffsets(std::string_view text) {
  std::vector<std::size_t> offsets;
  for (std::size_t at = 0; at < text.size(); at += sequenceLength(static_cast<unsigned char>(text[at]))) {
    offsets.push_back(at);
  }
  offsets.push_back(text.size());
  return offsets;
}

bool isIdeograph(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

std::string_view trimTrailingSpaces(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Byte offsets where a line may start: after spaces and around ideographs.
std::vector<std::size_t> breakOpportunities(std::string_view paragraph) {
  std::vector<std::size_t> breaks;
  const auto offsets = codePointOffsets(paragraph);
  bool previousSpace = false;
  bool previousIdeograph = false;
  for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
    const char32_t cp = decodeAt(paragraph, offsets[i], offsets[i + 1] - offsets[i]);
    const bool space = cp == ' ' || cp == '\t';
    const bool ideograph = isIdeograph(cp);
    if (i > 0 && !space && (previousSpace || ideograph || previousIdeograph)) breaks.push_back(offsets[i]);
    previousSpace = space;
    previousIdeograph = ideograph;
  }
  breaks.push_back(paragraph.size());
  return breaks;
}

struct LineBreaker {
  const TextMeasurer& measurer;
  const Font& font;
  std::optional<double> maxWidth;

  [[nodiscard]] double widthOf(std::string_view text) const {
    return measurer.width(trimTrailingSpaces(text), font);
  }
  [[nodiscard]] bool fits(std::string_view text) const { return !maxWidth || widthOf(text) <= *maxWidth; }

  // The byte length of the longest prefix of `text` that fits (at least one code point).
  [[nodiscard]] std::size_t fittingPrefix(std::string_view text) const {
    const auto offsets = codePointOffsets(text);
    std::size_t low = 1, high = offsets.size() - 1;
    while (low < high) {
      const std::size_t mid = (low + high + 1) / 2;
      if (fits(text.substr(0, offsets[mid]))) low = mid; else high = mid - 1;
    }
    return offsets[std::min(low, offsets.size() - 1)];
  }

  // The end of the line that starts the rest of the paragraph `rest`.
  [[nodiscard]] std::size_t lineEnd(std::string_view rest) const {
    if (fits(rest)) return rest.size();
    std::size_t end = 0;
    for (std::size_t candidate : breakOpportunities(rest)) {
      if (!fits(rest.substr(0, candidate))) break;
      end = candidate;
    }
    return end > 0 ? end : fittingPrefix(rest);
  }

  // `text` cut so that it and a trailing "…" fit.
  [[nodiscard]] std::string truncated(std::string_view text) const {
    const auto offsets = codePointOffsets(text);
    std::size_t low = 0, high = offsets.size() - 1;
    while (low < high) {
      const std::size_t mid = (low + high + 1) / 2;
      const std::string candidate = std::string(trimTrailingSpaces(text.substr(0, offsets[mid]))) + std::string(kEllipsis);
      if (fits(candidate)) low = mid; else high = mid - 1;
    }
    return std::string(trimTrailingSpaces(text.substr(0, offsets[low]))) + std::string(kEllipsis);
  }
};

std::vector<std::string_view> paragraphs(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) {
      result.push_back(text.substr(start));
      return result;
    }
    result.push_back(text.substr(start, newline - start));
    start = newline + 1;
  }
}

}  // namespace

std::optional<double> TextBlock::firstBaseline() const {
  if (lines.empty()) return std::nullopt;
  return lines.front().baseline;
}

std::optional<double> TextBlock::lastBaseline() const {
  if (lines.empty()) return std::nullopt;
  return lines.back().baseline;
}

TextBlock layoutText(const TextMeasurer& measurer, std::string_view text, const Font& font,
                     std::optional<double> maxWidth, std::optional<std::int64_t> lineLimit) {
  TextBlock block;
  block.font = font;
  block.metrics = measurer.metrics(font);
  if (text.empty()) return block;
  const LineBreaker breaker{measurer, font, maxWidth};
  const std::size_t limit = lineLimit ? static_cast<std::size_t>(std::max<std::int64_t>(*lineLimit, 1))
                                      : static_cast<std::size_t>(-1);
  std::vector<std::string> lines;
  const auto parts = paragraphs(text);
  for (std::size_t p = 0; p < parts.size() && !block.truncated; ++p) {
    std::string_view rest = parts[p];
    do {
      const bool lastAllowed = lines.size() + 1 == limit;
      const std::size_t end = breaker.lineEnd(rest);
      const bool moreFollows = end < rest.size() || p + 1 < parts.size();
      if (lastAllowed && moreFollows) {
        lines.push_back(breaker.truncated(rest));
        block.truncated = true;
        break;
      }
      lines.emplace_back(trimTrailingSpaces(rest.substr(0, end)));
      rest.remove_prefix(end);
    } while (!rest.empty());
  }
  const double lineHeight = block.metrics.lineHeight();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double width = measurer.width(lines[i], font);
    block.lines.push_back(TextLine{.text = std::move(lines[i]), .width = width,
                                   .baseline = i * lineHeight + block.metrics.ascender});
    block.size.width = std::max(block.size.width, width);
  }
  block.size.height = lineHeight * static_cast<double>(block.lines.size());
  return block;
}

Size boundingSize(const TextMeasurer& measurer, std::string_view text, const Font& font, double width) {
  return layoutText(measurer, text, font, width, std::nullopt).size;
}

}  // namespace platform::ui
