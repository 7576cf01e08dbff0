#include "ledger/MomentList.h"

#include <algorithm>
#include <cmath>

namespace orvel {

using platform::foundation::Date;

std::vector<Date> ascendingUnique(std::vector<Date> moments) {
  // Moments that are not numbers go last, so that the ordering stays strict and nothing is lost.
  std::sort(moments.begin(), moments.end(), [](Date a, Date b) {
    const double x = a.timeIntervalSinceReferenceDate();
    const double y = b.timeIntervalSinceReferenceDate();
    return std::isnan(y) ? !std::isnan(x) : x < y;
  });
  moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
  return moments;
}

}  // namespace orvel
