#include "widgets/RefreshDate.h"

namespace orvel {

using platform::foundation::Date;

namespace {

constexpr double kLatestRefreshSeconds = 1800;
constexpr double kNoMidnightFallbackSeconds = 3600;

}  // namespace

Date nextRefreshDate(Date now, const platform::foundation::Calendar& calendar) {
  // The next day's start is the next 00:00 after `now`: a midnight at `now` itself is not
  // "next", a skipped one moves to the first existing time, and of a repeated midnight only the
  // first counts.
  const Date midnight = calendar.startOfNextDay(now).value_or(now + kNoMidnightFallbackSeconds);
  const Date latest = now + kLatestRefreshSeconds;
  return midnight < latest ? midnight : latest;
}

}  // namespace orvel
