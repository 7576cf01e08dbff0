#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <utility>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/widgetkit/TimelineReloadPolicy.h"

namespace platform::widgetkit {

// An entry of a timeline: a value that says from when it is shown.
template <class E>
concept TimelineEntry = requires(const E& entry) {
  { entry.date } -> std::convertible_to<foundation::Date>;
};

// The entries a provider hands the host, each shown from its `date` until the next one's, and
// when to ask for the next timeline.
//
// The entries are kept in ascending date order whatever order they were given in; entries with
// equal dates keep their given order. A date that is not a number sorts last, so it can never
// break the order of the others.
template <TimelineEntry Entry>
class Timeline {
 public:
  Timeline(std::vector<Entry> entries, TimelineReloadPolicy policy)
      : entries_(std::move(entries)), policy_(policy) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return isEarlier(a.date, b.date); });
  }

  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  [[nodiscard]] const TimelineReloadPolicy& policy() const { return policy_; }

  // The entry the host shows at `moment`: the last one dated at or before it, or the first one
  // when all are later; nothing for an empty timeline.
  [[nodiscard]] const Entry* entryAt(foundation::Date moment) const {
    if (entries_.empty()) return nullptr;
    const Entry* shown = &entries_.front();
    for (const Entry& entry : entries_) {
      if (entry.date <= moment) shown = &entry;
    }
    return shown;
  }

  bool operator==(const Timeline&) const = default;

 private:
  static bool isEarlier(foundation::Date a, foundation::Date b) {
    const double x = a.timeIntervalSinceReferenceDate();
    const double y = b.timeIntervalSinceReferenceDate();
    if (std::isnan(x)) return false;
    if (std::isnan(y)) return true;
    return x < y;
  }

  std::vector<Entry> entries_;
  TimelineReloadPolicy policy_;
};

}  // namespace platform::widgetkit
