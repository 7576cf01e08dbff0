#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/WidgetOptions.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// The timeline entry of the quick-log, week, agenda, timeline and checklist widgets: the moment
// from which it is shown (also the present moment its view computes with), the snapshot it draws
// from, and the settings of all five widgets. Each provider fills its own widget's fields and
// leaves the rest at their defaults.
//
// The entries of one timeline share one immutable snapshot; an entry that needs a changed
// snapshot holds a changed copy of its own. The snapshot is never null: by default it is a
// shared `OrvelWidgetSnapshot::empty()`.
struct OrvelWidgetEntry {
  platform::foundation::Date date{};
  std::shared_ptr<const OrvelWidgetSnapshot> snapshot = sharedEmptySnapshot();
  // The configured page; the all-pages identifier means all pages.
  std::optional<platform::foundation::Uuid> pageID{};
  // The checklist identity: "<page UUID>|<plan UUID>", or "<page UUID>|all". Checklist only.
  std::optional<std::string> checklistID{};
  WidgetChecklistTimeRange checklistTimeRange = WidgetChecklistTimeRange::all;
  bool showCompleted = false;
  bool showSteps = true;
  // The quick-log widgets' templates, in order.
  std::vector<platform::foundation::Uuid> weekTemplateIDs{};
  WidgetHeatCellShape weekCellShape = WidgetHeatCellShape::plus;
  bool weekShowsValues = false;
  WidgetAppearance appearance{};
  // The timeline strip's length in hours: 4, 6, 8 or 12.
  std::int64_t timelineHours = 8;
  bool timelineShowsList = false;
  // The day picked in the timeline widget's calendar, while the pick is valid.
  std::optional<platform::foundation::Date> timelineSelectedDay{};

  // One `OrvelWidgetSnapshot::empty()` shared by every entry that was given no snapshot.
  [[nodiscard]] static std::shared_ptr<const OrvelWidgetSnapshot> sharedEmptySnapshot();

  // Equal fields, the snapshots compared by value.
  bool operator==(const OrvelWidgetEntry& other) const;
};

// The entry every provider of `OrvelWidgetEntry` shows before it has a configuration: dated now,
// with the snapshot as `loadSnapshot` gives it (never failing) and every other field at its
// default, so no page and the default appearance.
[[nodiscard]] OrvelWidgetEntry placeholderEntry(const Services& services);

}  // namespace orvel
