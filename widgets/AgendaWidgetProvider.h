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

// The ledger agenda widget's entries: one at now, one at the next calendar day's start, and one
// at each start, end and linger end of today's items between them.
struct AgendaWidgetProvider {
  using Entry = OrvelWidgetEntry;
  using Intent = AgendaWidgetIntent;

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

  // The entry of `intent` at `date` drawing from `snapshot`.
  [[nodiscard]] static Entry entry(const Intent& intent, platform::foundation::Date date,
                                   std::shared_ptr<const OrvelWidgetSnapshot> snapshot);
};

}  // namespace orvel
