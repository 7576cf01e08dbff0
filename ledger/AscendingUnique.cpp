#include "ledger/AscendingUnique.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvel {

using platform::foundation::Date;

std::vector<Date> ascendingUnique(std::vector<Date> moments) {
  // Lists of moments repeat a lot (items on the same hour, grid points that are also starts):
  // the set removes the repeats first, so that the sort has only the distinct moments to order.
  std::unordered_set<Date> seen(moments.size());
  std::erase_if(moments, [&](Date moment) { return !seen.insert(moment).second; });
  // Moments that are not numbers go last, so that the ordering stays strict and nothing is lost.
  std::sort(moments.begin(), moments.end(), [](Date a, Date b) {
    const double x = a.timeIntervalSinceReferenceDate();
    const double y = b.timeIntervalSinceReferenceDate();
    return std::isnan(y) ? !std::isnan(x) : x < y;
  });
  return moments;
}

}  // namespace orvel
