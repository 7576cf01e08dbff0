#pragma once

#include <cstdint>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

namespace orvel {

// A small-step line under its to-do, exactly `rowHeight` high and indented 22 points: an
// 11-point check box that ticks the step when the step `ticksInPlace` (else a 4-point bullet
// that nothing can tick), then a link to the to-do (not the step) holding the step's title, its
// progress label and, when `moreCount` is at least 1, "%lld more steps". Rebuilds the widget's
// palette from the environment.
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

}  // namespace orvel
