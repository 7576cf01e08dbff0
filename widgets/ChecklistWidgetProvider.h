#pragma once

#include <memory>

#include "intents/PlanningIntents.h"
#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Date.h"
#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineContext.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The checklist widget's entries: now, the earlier of the next midnight and the ledger day's end,
// the ledger day's end, and the moments between now and that end at which a listed to-do changes
// (the end of an open timed to-do; unless completed ones are shown, the linger ends of the to-do
// and of its completed steps).
struct ChecklistWidgetProvider {
  using Entry = OrvelWidgetEntry;
  using Intent = ChecklistWidgetIntent;

  [[nodiscard]] Entry placeholder(const platform::widgetkit::TimelineContext& context,
                                  const Services& services) const;
  // One entry now; the tap-reload marker is not consulted.
  [[nodiscard]] Entry snapshot(const Intent& intent,
                               const platform::widgetkit::TimelineContext& context,
                               const Services& services) const;
  // Fires a due tap reload first; reloads at `nextRefreshDate` of now.
  [[nodiscard]] platform::widgetkit::Timeline<Entry> timeline(
      const Intent& intent, const platform::widgetkit::TimelineContext& context,
      const Services& services) const;

  [[nodiscard]] static Entry entry(const Intent& intent, platform::foundation::Date date,
                                   std::shared_ptr<const OrvelWidgetSnapshot> snapshot);
};

}  // namespace orvel
