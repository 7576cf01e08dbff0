#include "ledger/TimelineReloadDates.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ledger/AscendingUnique.h"
#include "ledger/LedgerDay.h"
#include "model/ItemRules.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;

constexpr double kCoarseStepSeconds = 1800.0;
constexpr double kSecondsPerMinute = 60.0;
// The most grid points the look-ahead holds at the finest step, one minute.
constexpr std::int64_t kMaxGridPoints =
    static_cast<std::int64_t>(kTimelineLookAheadSeconds / kSecondsPerMinute) + 1;

// Multiples of `step` from the first at or after `from`, strictly before `until`. Counted by index
// and capped, so that no step too small for the magnitude of the moments can loop for ever.
void appendGrid(std::vector<Date>& moments, Date from, Date until, double step) {
  const double first = std::ceil(from.timeIntervalSinceReferenceDate() / step);
  for (std::int64_t k = 0; k < kMaxGridPoints; ++k) {
    const Date point((first + static_cast<double>(k)) * step);
    if (!(point < until)) break;
    moments.push_back(point);
  }
}

}  // namespace

std::vector<Date> timelineReloadDates(const OrvelWidgetSnapshot& snapshot, Date now,
                                      std::optional<Date> limit, std::optional<Date> denseEnd,
                                      std::int64_t fineStepMinutes, const Calendar& calendar) {
  const Date horizon = std::min(now + kTimelineLookAheadSeconds,
                                limit.value_or(Date(std::numeric_limits<double>::max())));
  const Date dense = std::min(denseEnd.value_or(horizon), horizon);
  const double fineStep =
      static_cast<double>(std::max<std::int64_t>(fineStepMinutes, 1)) * kSecondsPerMinute;

  std::vector<Date> moments = {now};
  appendGrid(moments, now, dense, fineStep);
  // A dense end before now would start the half-hour grid in the past.
  appendGrid(moments, std::max(dense, now), horizon, kCoarseStepSeconds);

  const auto keep = [&](std::optional<Date> moment) {
    if (moment && now < *moment && *moment < horizon) moments.push_back(*moment);
  };
  for (const OrvelWidgetSnapshot::AgendaItem& item : snapshot.agenda) {
    keep(item.scheduledAt);
    keep(itemEnd(item));
    keep(lingerEnd(item));
  }
  keep(ledgerDayEnd(now, snapshot.ledgerDayStartHour.value_or(0), calendar));
  return ascendingUnique(std::move(moments));
}

}  // namespace orvel
