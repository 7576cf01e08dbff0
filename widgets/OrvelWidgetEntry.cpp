/*
 * Supplies the default snapshot, the value comparison and the placeholder of the widget entry.
 * Equality is split into the plain settings and the snapshot, which is shared by pointer but
 * compared by content.
 */
#include "widgets/OrvelWidgetEntry.h"

#include <tuple>

#include "widgets/ProviderSupport.h"

namespace orvel {

std::shared_ptr<const OrvelWidgetSnapshot> OrvelWidgetEntry::sharedEmptySnapshot() {
  static const auto kEmpty =
      std::make_shared<const OrvelWidgetSnapshot>(OrvelWidgetSnapshot::empty());
  return kEmpty;
}

namespace {

bool sameSnapshot(const std::shared_ptr<const OrvelWidgetSnapshot>& a,
                  const std::shared_ptr<const OrvelWidgetSnapshot>& b) {
  // Entries sharing one snapshot are settled here without a deep comparison.
  if (a == b) return true;
  return a && b && *a == *b;
}

// The tuple holds references, so it must not outlive `e`. A field added to the entry must be
// listed here too, or equality will ignore it.
auto settings(const OrvelWidgetEntry& e) {
  return std::tie(e.date, e.pageID, e.checklistID, e.checklistTimeRange, e.showCompleted,
                  e.showSteps, e.weekTemplateIDs, e.weekCellShape, e.weekShowsValues, e.appearance,
                  e.timelineHours, e.timelineShowsList, e.timelineSelectedDay);
}

}  // namespace

bool OrvelWidgetEntry::operator==(const OrvelWidgetEntry& other) const {
  return settings(*this) == settings(other) && sameSnapshot(snapshot, other.snapshot);
}

OrvelWidgetEntry placeholderEntry(const Services& services) {
  OrvelWidgetEntry entry;
  entry.date = services.clock.now();
  entry.snapshot = loadSharedSnapshot(services);
  return entry;
}

}  // namespace orvel
