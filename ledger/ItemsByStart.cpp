/*
 * Sorts and copies agenda items through pointers that the caller must keep valid; sorting
 * rearranges only the pointers, and copying leaves the source items untouched.
 */
#include "ledger/ItemsByStart.h"

#include <algorithm>

namespace orvel {

using AgendaItem = OrvelWidgetSnapshot::AgendaItem;

void sortByStart(std::vector<const AgendaItem*>& items) {
  // The starts travel with the pointers, so that comparing reads no item.
  struct Keyed {
    platform::foundation::Date start;
    const AgendaItem* item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(items.size());
  for (const AgendaItem* item : items) keyed.push_back({item->scheduledAt, item});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const Keyed& a, const Keyed& b) { return a.start < b.start; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].item;
}

std::vector<AgendaItem> copiesOf(const std::vector<const AgendaItem*>& items, std::size_t limit) {
  std::vector<AgendaItem> copies;
  // The smaller of the two is reserved because the default limit is the largest `size_t`, which no
  // vector could reserve.
  copies.reserve(std::min(items.size(), limit));
  for (const AgendaItem* item : items) {
    if (copies.size() >= limit) break;
    copies.push_back(*item);
  }
  return copies;
}

}  // namespace orvel
