#pragma once

namespace platform::ui {

// The text styles whose sizes follow the user's text size.
enum class TextStyle {
  LargeTitle,
  Title,
  Title2,
  Title3,
  Headline,
  Subheadline,
  Body,
  Callout,
  Footnote,
  Caption,
  Caption2
};

// The user's text size; Large is the default, at which every text style has its base size.
enum class DynamicTypeSize {
  XSmall,
  Small,
  Medium,
  Large,
  XLarge,
  XxLarge,
  XxxLarge,
  Accessibility1,
  Accessibility2,
  Accessibility3,
  Accessibility4,
  Accessibility5
};

// The base point size of a text style at the default text size (the desktop's values).
[[nodiscard]] double baseSize(TextStyle style);

// How much a size relative to `style` grows or shrinks at the text size `size` (1 at Large).
// FIXME: one factor serves every style; the desktop has no per-style table to follow.
[[nodiscard]] double scaleFactor(TextStyle style, DynamicTypeSize size);

// A number that follows the text size like the given text style does: equal to `base` at the
// default size.
struct ScaledMetric {
  double base = 0;
  TextStyle relativeTo = TextStyle::Body;

  [[nodiscard]] double value(DynamicTypeSize size) const {
    return base * scaleFactor(relativeTo, size);
  }
  bool operator==(const ScaledMetric&) const = default;
};

}  // namespace platform::ui
