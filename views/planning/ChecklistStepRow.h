#pragma once

#include <cstdint>
#include <string_view>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

namespace orvel {

// A small-step line under its to-do, exactly `rowHeight` high and indented 22 points: an
// 11-point check box that ticks the step when the step `ticksInPlace` (else a 4-point bullet
// that nothing can tick), then a link to the to-do (not the step) holding the step's title, its
// progress label and, when `moreCount` is at least 1, "%lld more steps". The label takes its
// whole width while the row has room for it; a label too long for the row is cut with "…" so
// that the title keeps at least `stepTitleMinimumWidth` and the more-steps text stays whole.
// Rebuilds the widget's palette from the environment.
struct ChecklistStepRow {
  static constexpr double kIndent = 22;
  static constexpr double kMarkColumnWidth = 11;
  static constexpr double kBoxSize = 11;
  static constexpr double kHitWidth = 24;
  static constexpr double kBulletSize = 4;
  static constexpr double kMarkSpacing = 5;
  static constexpr double kTextSpacing = 6;
  static constexpr double kOpenTitleOpacity = 0.8;

  OrvelWidgetSnapshot::ChecklistItem item{};
  OrvelWidgetSnapshot::ChecklistStep step{};
  std::int64_t moreCount = 0;
  double rowHeight = 19;
  platform::ui::ScaledMetric titleSize{12, platform::ui::TextStyle::Footnote};
  platform::ui::ScaledMetric labelSize{11, platform::ui::TextStyle::Caption};

  [[nodiscard]] platform::ui::View body() const;
};

// The narrowest a step's title is cut to when its progress label wants the row: its first
// character and "…", in `font` (nothing for an empty title).
[[nodiscard]] double stepTitleMinimumWidth(std::string_view title, const platform::ui::Font& font,
                                           const platform::ui::TextMeasurer& measurer);

}  // namespace orvel
