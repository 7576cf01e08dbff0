#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "intents/PlanningIntents.h"
#include "intents/Services.h"
#include "intents/TimelineDaySelection.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/WidgetOptions.h"
#include "platform/foundation/Date.h"
#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineContext.h"
#include "widgets/OrvelWidgetEntry.h"

namespace orvel {

// The hours of a timeline span: 4, 6, 8 or 12.
[[nodiscard]] std::int64_t timelineSpanHours(WidgetTimelineSpan span);

// The ledger timeline widget's entries: a grid of moments over the coming hours (every 10
// minutes up to the next refresh for the large widget, capped at 8 entries; every 5 minutes up
// to the next refresh and every half hour after it for the medium one), the items' own moments,
// and the end of a day picked in the large widget's calendar.
struct TimelineWidgetProvider {
  using Entry = OrvelWidgetEntry;
  using Intent = TimelineWidgetIntent;

  // The large widget keeps only this many of its earliest moments.
  static constexpr std::size_t kLargeEntryLimit = 8;
  // A pick in the calendar counts for at most this long.
  static constexpr double kSelectionSeconds = 600;

  [[nodiscard]] Entry placeholder(const platform::widgetkit::TimelineContext& context,
                                  const Services& services) const;
  // One entry now, never with a selected day.
  [[nodiscard]] Entry snapshot(const Intent& intent,
                               const platform::widgetkit::TimelineContext& context,
                               const Services& services) const;
  // Fires a due tap reload first; reloads at `nextRefreshDate` of now.
  [[nodiscard]] platform::widgetkit::Timeline<Entry> timeline(
      const Intent& intent, const platform::widgetkit::TimelineContext& context,
      const Services& services) const;

  // The entry of `intent` at `date` drawing from `snapshot`, with `selectedDay`.
  [[nodiscard]] static Entry entry(const Intent& intent, platform::foundation::Date date,
                                   std::shared_ptr<const OrvelWidgetSnapshot> snapshot,
                                   std::optional<platform::foundation::Date> selectedDay);

  // When a pick made at `selection.selectedAt` stops counting: ten minutes later, or at the end
  // of the ledger day it was made in when that comes first.
  [[nodiscard]] static platform::foundation::Date selectionEnd(
      const TimelineDaySelection::Value& selection, const OrvelWidgetSnapshot& snapshot,
      const platform::foundation::Calendar& calendar);
};

}  // namespace orvel
