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

// The byte offset `count` code points after `at` (or the end of `text`).
std::size_t advance(std::string_view text, std::size_t at, std::size_t count) {
  for (; count > 0 && at < text.size(); --count)
    at += sequenceLength(static_cast<unsigned char>(text[at]));
  return std::min(at, text.size());
}

bool isIdeograph(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t'; }

std::string_view trimTrailingSpaces(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The first byte offset after `from` where a line may start: after spaces and around ideographs;
// the end of the paragraph when there is none.
std::size_t nextBreak(std::string_view paragraph, std::size_t from) {
  std::size_t at = from;
  bool previousSpace = false, previousIdeograph = false;
  while (at < paragraph.size()) {
    const std::size_t length = sequenceLength(static_cast<unsigned char>(paragraph[at]));
    const char32_t cp = decodeAt(paragraph, at, length);
    if (at > from && !isSpace(cp) && (previousSpace || isIdeograph(cp) || previousIdeograph))
      return at;
    previousSpace = isSpace(cp);
    previousIdeograph = isIdeograph(cp);
    at += length;
  }
  return paragraph.size();
}

// Every step below measures at most one line and the word after it, so a long text costs in
// proportion to what is shown, never to its whole length per line.
struct LineBreaker {
  const TextMeasurer& measurer;
  const Font& font;
  std::optional<double> maxWidth;

  [[nodiscard]] double widthOf(std::string_view text) const {
    return measurer.width(trimTrailingSpaces(text), font);
  }
  [[nodiscard]] bool fits(std::string_view text) const {
    return !maxWidth || widthOf(text) <= *maxWidth;
  }

  // The byte length of the longest prefix of `text` that `accepts` (at least one code point),
  // found by doubling and then halving the number of code points.
  template <class Accepts>
  [[nodiscard]] std::size_t longestPrefix(std::string_view text, std::size_t minimum,
                                          Accepts accepts) const {
    std::size_t good = minimum, bad = 0;
    for (std::size_t count = std::max<std::size_t>(minimum, 1);; count *= 2) {
      const std::size_t end = advance(text, 0, count);
      if (!accepts(text.substr(0, end))) {
        bad = count;
        break;
      }
      good = count;
      if (end == text.size()) return end;
    }
    while (bad - good > 1) {
      const std::size_t middle = good + (bad - good) / 2;
      if (accepts(text.substr(0, advance(text, 0, middle))))
        good = middle;
      else
        bad = middle;
    }
    return advance(text, 0, good);
  }

  // The end of the line that starts `rest`, and where the first break that did not fit lies.
  [[nodiscard]] std::pair<std::size_t, std::size_t> lineEnd(std::string_view rest) const {
    std::size_t end = 0;
    std::size_t candidate = nextBreak(rest, 0);
    while (fits(rest.substr(0, candidate))) {
      end = candidate;
      if (candidate == rest.size()) return {end, end};
      candidate = nextBreak(rest, candidate);
    }
    if (end > 0) return {end, candidate};
    // One word wider than the line: break it between characters.
    const std::string_view word = rest.substr(0, candidate);
    return {longestPrefix(word, 1, [&](std::string_view prefix) { return fits(prefix); }),
            candidate};
  }

  // `text` cut so that it and a trailing "…" fit.
  [[nodiscard]] std::string truncated(std::string_view text) const {
    const auto withEllipsis = [](std::string_view prefix) {
      return std::string(trimTrailingSpaces(prefix)) + std::string(kEllipsis);
    };
    const std::size_t end =
        longestPrefix(text, 0, [&](std::string_view prefix) { return fits(withEllipsis(prefix)); });
    return withEllipsis(text.substr(0, end));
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
    std::string_view paragraph = text.substr(start, newline - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    result.push_back(paragraph);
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
                     std::optional<double> maxWidth, std::optional<std::int64_t> lineLimit,
                     Truncation truncation) {
  TextBlock block;
  block.font = font;
  block.metrics = measurer.metrics(font);
  if (text.empty()) return block;
  const LineBreaker breaker{measurer, font, maxWidth};
  const std::size_t limit = lineLimit
                                ? static_cast<std::size_t>(std::max<std::int64_t>(*lineLimit, 1))
                                : static_cast<std::size_t>(-1);
  std::vector<std::string> lines;
  const auto parts = paragraphs(text);
  for (std::size_t p = 0; p < parts.size() && !block.truncated; ++p) {
    std::string_view rest = parts[p];
    do {
      const bool lastAllowed = lines.size() + 1 == limit;
      const auto [end, overflow] = breaker.lineEnd(rest);
      const bool moreFollows = end < rest.size() || p + 1 < parts.size();
      if (lastAllowed && moreFollows) {
        if (truncation == Truncation::flagged) {
          block.truncated = true;
          return block;
        }
        // What can show before the "…" never reaches past the first word that did not fit.
        const std::size_t window =
            end < rest.size() ? std::max(end, advance(rest, overflow, 1)) : end;
        lines.push_back(breaker.truncated(rest.substr(0, window)));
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
    block.lines.push_back(TextLine{.text = std::move(lines[i]),
                                   .width = width,
                                   .baseline = i * lineHeight + block.metrics.ascender});
    block.size.width = std::max(block.size.width, width);
  }
  block.size.height = lineHeight * static_cast<double>(block.lines.size());
  return block;
}

Size boundingSize(const TextMeasurer& measurer, std::string_view text, const Font& font,
                  double width) {
  return layoutText(measurer, text, font, width, std::nullopt).size;
}

}  // namespace platform::ui
