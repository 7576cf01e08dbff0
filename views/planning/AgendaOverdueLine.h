#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The agenda's one-line strip of to-dos whose time is over: one or two chips (colour bar and
// title, each opening its to-do) when each gets at least 24 points, else up to five thin colour
// bars, the whole strip opening the ledger. A to-do ticked a moment ago keeps a muted bar while
// it lingers.
struct AgendaOverdueLine {
  static constexpr double kChipSpacing = 5;
  static constexpr double kMinimumChipWidth = 24;
  static constexpr std::size_t kMaximumBars = 5;

  std::vector<OrvelWidgetSnapshot::AgendaItem> items{};
  WidgetPalette palette{};
  platform::ui::ScaledMetric fontSize{10, platform::ui::TextStyle::Caption};

  [[nodiscard]] platform::ui::View body() const;

 private:
  // Chips or bars for a line `width` wide and `height` high.
  [[nodiscard]] platform::ui::View content(double width, double fontSize, double height,
                                           bool reduceMotion) const;
};

// The line's height for titles of `fontSize`: max(ceil(ascender - descender + leading) + 2, 22).
[[nodiscard]] double overdueLineHeight(double fontSize, const platform::ui::TextMeasurer& measurer);

// The width of each chip when `count` items in a line `width` wide show as chips: one or two
// items whose share, (width - 5 per gap) / count, is at least 24. None means bars.
[[nodiscard]] std::optional<double> overdueChipWidth(std::size_t count, double width);

}  // namespace orvel
