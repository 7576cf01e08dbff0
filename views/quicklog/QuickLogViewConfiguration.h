#pragma once

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/EnvironmentValues.h"
#include "platform/ui/View.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The content function that both quick-log widgets declare. Their views have the same fields in
// the same order (the entry, then the colour scheme, the rendering mode and the family), so one
// function builds either from a copy of the entry and the environment at layout time:
// `.content = quickLogViewContent<QuickRecordWeekView>`.
template <class QuickLogView>
[[nodiscard]] platform::ui::View quickLogViewContent(const OrvelWidgetEntry& entry) {
  return platform::ui::EnvironmentReader([entry](const platform::ui::EnvironmentValues& env) {
    return QuickLogView{entry, env.get<platform::ui::ColorSchemeKey>(),
                        env.get<platform::ui::WidgetRenderingModeKey>(),
                        env.get<platform::ui::WidgetFamilyKey>()}
        .body();
  });
}

// The clock that the quick-log views measure a running timer's live stretch with: the host's
// (ClockKey), else one that stands still at the entry's date, so a drawing without a host clock
// still agrees with its entry.
[[nodiscard]] inline std::shared_ptr<const platform::foundation::Clock> quickLogClock(
    const platform::ui::EnvironmentValues& env, platform::foundation::Date entryDate) {
  if (auto clock = env.get<platform::ui::ClockKey>()) return clock;
  return std::make_shared<const platform::foundation::ManualClock>(entryDate);
}

}  // namespace orvel
