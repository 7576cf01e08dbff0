#pragma once

// The providers of the quick-log widget and the week widget. Their timelines share
// `quickRecordTimeline`; neither consults the tap-reload marker, since the quick-log intents
// reload both kinds themselves.

#include <optional>
#include <vector>

#include "intents/QuickLogConfigurationIntents.h"
#include "intents/Services.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/WidgetOptions.h"
#include "platform/foundation/Uuid.h"
#include "platform/widgetkit/Timeline.h"
#include "platform/widgetkit/TimelineContext.h"
#include "widgets/OrvelWidgetEntry.h"
#include "widgets/WidgetAppearance.h"

namespace orvel {

// How long the undo control of a logged record or a started timer stays.
inline constexpr double kQuickActionUndoSeconds = 5;

// The templates of the legacy week selection for `page` (its default templates when the page has
// none of its own); empty when the snapshot has no effective legacy selection.
[[nodiscard]] std::vector<platform::foundation::Uuid> legacyTemplateIDs(
    const OrvelWidgetSnapshot& snapshot, const std::optional<platform::foundation::Uuid>& page);

// Entries at now, at the end of each record's or start's undo window that is still ahead, and at
// the end of a running countdown that is still ahead. From the countdown's end on, entries draw
// from a copy in which the timer has stopped at that end (when it names its record); all other
// entries share the snapshot as loaded. Without `templateIDs` the legacy selection of `page`
// gives them. Reloads at `nextRefreshDate` of now.
[[nodiscard]] platform::widgetkit::Timeline<OrvelWidgetEntry> quickRecordTimeline(
    const std::optional<platform::foundation::Uuid>& page,
    const std::optional<std::vector<platform::foundation::Uuid>>& templateIDs,
    WidgetHeatCellShape cellShape, bool showsValues, const WidgetAppearance& appearance,
    const Services& services);

struct QuickRecordWidgetProvider {
  using Entry = OrvelWidgetEntry;
  using Intent = QuickRecordWidgetIntent;

  [[nodiscard]] Entry placeholder(const platform::widgetkit::TimelineContext& context,
                                  const Services& services) const;
  // The page of the context's family, with the legacy templates of that page.
  [[nodiscard]] Entry snapshot(const Intent& intent,
                               const platform::widgetkit::TimelineContext& context,
                               const Services& services) const;
  [[nodiscard]] platform::widgetkit::Timeline<Entry> timeline(
      const Intent& intent, const platform::widgetkit::TimelineContext& context,
      const Services& services) const;
};

struct QuickRecordWeekWidgetProvider {
  using Entry = OrvelWidgetEntry;
  using Intent = QuickRecordWeekWidgetIntent;

  [[nodiscard]] Entry placeholder(const platform::widgetkit::TimelineContext& context,
                                  const Services& services) const;
  // The chosen records (even none), else the legacy templates of the page; the page itself is
  // not carried.
  [[nodiscard]] Entry snapshot(const Intent& intent,
                               const platform::widgetkit::TimelineContext& context,
                               const Services& services) const;
  [[nodiscard]] platform::widgetkit::Timeline<Entry> timeline(
      const Intent& intent, const platform::widgetkit::TimelineContext& context,
      const Services& services) const;
};

}  // namespace orvel
