/*
 * Narrows the snapshot's records by template, then by calendar day, then by input mode, and
 * reduces what is left to a sum or a single latest record. The first step copies the matching
 * records out of the snapshot, and the later steps filter that copy in place. Timer seconds take
 * another path: they start from all of the template's records, because an interval can reach into
 * a day on which its record did not occur. Values from the host may be absent, not finite or very
 * large, so they are tested or held in range before use.
 */
#include "ledger/RecordValues.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

namespace orvel {

using platform::foundation::Calendar;
using platform::foundation::CalendarUnit;
using platform::foundation::Clock;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using QuickRecord = OrvelWidgetSnapshot::QuickRecord;
using QuickTemplate = OrvelWidgetSnapshot::QuickTemplate;

namespace {

using Records = std::vector<QuickRecord>;

// The text, or `fallback` when absent, without a copy.
std::string_view textOr(const std::optional<std::string>& text, std::string_view fallback) {
  // The view borrows from `text`, so the optional must stay alive and unchanged while the view is
  // in use.
  return text ? std::string_view(*text) : fallback;
}

bool hasModeOrNone(const QuickRecord& record, std::string_view mode) {
  return !record.inputMode || *record.inputMode == mode;
}

// The records `keep` keeps, in order: a list of the caller's own is filtered in place, and one
// that is only looked at (a snapshot's thousands of records) gives copies of the kept ones alone.
template <class Keep>
Records filtered(Records&& records, Keep keep) {
  // `Records` is a fixed type here, so this overload takes only temporaries and moved lists; a
  // named list such as `snapshot.records` goes to the copying overload and stays whole.
  std::erase_if(records, [&](const QuickRecord& r) { return !keep(r); });
  return std::move(records);
}

template <class Keep>
Records filtered(const Records& records, Keep keep) {
  Records out;
  std::copy_if(records.begin(), records.end(), std::back_inserter(out), keep);
  return out;
}

// The record with the greatest `occurredAt`; of equal moments the first.
std::optional<QuickRecord> latest(const Records& candidates) {
  const QuickRecord* pick = nullptr;
  for (const auto& r : candidates) {
    // The strict comparison keeps the earlier stored record on a tie; `>=` would let the last one
    // win.
    if (!pick || r.occurredAt > pick->occurredAt) pick = &r;
  }
  if (!pick) return std::nullopt;
  return *pick;
}

// Toward zero; NaN gives 0 and values beyond the range the nearest end, so no host value can make
// the conversion undefined.
std::int64_t wholeSeconds(double seconds) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // NaN must be caught first: it fails both range tests below and would reach the cast.
  if (std::isnan(seconds)) return 0;
  // The largest 64-bit integer, 2^63 - 1, has no exact double, so the test uses 2^63 itself and
  // must include it. At the lower end -2^63 is exactly the smallest integer.
  if (seconds >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (seconds <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(seconds);
}

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum can overflow only when both operands have the same sign, so the sign of `b` alone tells
  // which end was passed.
  return b > 0 ? std::numeric_limits<std::int64_t>::max()
               : std::numeric_limits<std::int64_t>::min();
}

// The running stretch of the snapshot's timer when it fills `record`: from `startedAt` plus the
// paused seconds to the earlier of now and the countdown end, when that end comes after the start.
std::optional<DateInterval> runningSegment(const OrvelWidgetSnapshot& snapshot,
                                           const QuickRecord& record, Date now) {
  const auto& timer = snapshot.runningTimer;
  if (!timer || timer->recordID != record.id || !timer->startedAt) return std::nullopt;
  // With a start at 09:00 and 600 paused seconds the stretch begins at 09:10, so at 09:30 it is 20
  // minutes long.
  const Date start = *timer->startedAt + static_cast<double>(timer->pausedElapsedSeconds);
  Date end = now;
  if (timer->countdownSeconds) {
    // The countdown is measured from `startedAt` itself: 1500 seconds from 09:00 end at 09:25,
    // whatever the paused seconds are.
    end = std::min(end, *timer->startedAt + static_cast<double>(*timer->countdownSeconds));
  }
  // Drops an empty or backward stretch, for instance when now is still before the shifted start,
  // so the duration below is positive.
  if (!(end > start)) return std::nullopt;
  return DateInterval{.start = start, .duration = end - start};
}

// The seconds of `intervals` that lie within `day`, summed and then cut.
std::int64_t secondsWithin(const std::vector<DateInterval>& intervals, const DateInterval& day) {
  double total = 0.0;
  for (const auto& interval : intervals) {
    // For an interval from 23:30 to 00:30 and the day that begins at that midnight, this is 00:30
    // minus 00:00, or 1800 seconds. An interval that misses the day gives zero or less and is not
    // added. Intervals that overlap one another each count in full.
    const double overlap =
        std::min(interval.end(), day.end()) - std::max(interval.start, day.start);
    if (overlap > 0.0) total += overlap;
  }
  return wholeSeconds(total);
}

}  // namespace

Records recordsOfTemplate(const OrvelWidgetSnapshot& snapshot, const QuickTemplate& quickTemplate) {
  return filtered(snapshot.records, [&](const QuickRecord& r) {
    // A record that names a template is judged by that ID alone; its `kind` is not looked at, even
    // for a built-in template.
    if (r.templateID) return *r.templateID == quickTemplate.id;
    return quickTemplate.isBuiltIn && r.kind == quickTemplate.kind;
  });
}

Records recordsOfTemplateOnDay(const OrvelWidgetSnapshot& snapshot,
                               const QuickTemplate& quickTemplate, Date day,
                               const Calendar& calendar) {
  return filtered(recordsOfTemplate(snapshot, quickTemplate),
                  [&](const QuickRecord& r) { return calendar.isSameDay(r.occurredAt, day); });
}

std::int64_t timerSecondsOnDay(const OrvelWidgetSnapshot& snapshot,
                               const QuickTemplate& quickTemplate, Date day,
                               const Calendar& calendar, const Clock& clock) {
  const auto dayInterval = calendar.dateInterval(CalendarUnit::day, day);
  if (!dayInterval) return 0;
  // Read once, so that all records are measured against the same moment.
  const Date now = clock.now();
  std::int64_t total = 0;
  // Not limited to the day's own records: one that occurred yesterday may have an interval that
  // runs past midnight into `day`.
  for (const auto& record : recordsOfTemplate(snapshot, quickTemplate)) {
    auto intervals = record.timeIntervals;
    if (const auto segment = runningSegment(snapshot, record, now)) {
      // The running stretch gives the record an interval list, so its `durationSeconds` is then
      // not read. A list that is present but empty likewise counts as 0 seconds.
      if (!intervals) intervals.emplace();
      intervals->push_back(*segment);
    }
    std::int64_t seconds = 0;
    if (intervals) {
      seconds = secondsWithin(*intervals, *dayInterval);
    } else if (calendar.isSameDay(record.occurredAt, day)) {
      // Without intervals there is nothing to cut, so the whole duration goes to the day on which
      // the record occurred.
      seconds = record.durationSeconds.value_or(0);
    }
    // Each record was already cut to whole seconds: two records of 59.6 seconds add up to 118, not
    // 119.
    total = saturatingAdd(total, seconds);
  }
  return total;
}

Records numberRecordsOnDay(const OrvelWidgetSnapshot& snapshot, const QuickTemplate& quickTemplate,
                           Date day, const Calendar& calendar) {
  // The same defaults are applied to the template and to the records below, so a template without
  // a meaning matches records that say "current" as well as those that say nothing.
  const std::string_view meaning = textOr(quickTemplate.numberMeaning, "current");
  const std::string_view unit = textOr(quickTemplate.numberUnit, "");
  return filtered(
      recordsOfTemplateOnDay(snapshot, quickTemplate, day, calendar), [&](const QuickRecord& r) {
        // `numberTotal` dereferences `numberValue` without a test of its own and relies on this
        // filter. Leaving out infinities and NaN also keeps one such record from spoiling the
        // whole sum.
        return hasModeOrNone(r, "number") && r.numberValue && std::isfinite(*r.numberValue) &&
               textOr(r.numberMeaning, "current") == meaning && textOr(r.numberUnit, "") == unit;
      });
}

double numberTotal(const OrvelWidgetSnapshot& snapshot, const QuickTemplate& quickTemplate,
                   Date day, const Calendar& calendar) {
  double total = 0.0;
  for (const auto& r : numberRecordsOnDay(snapshot, quickTemplate, day, calendar)) {
    total += *r.numberValue;
  }
  return total;
}

std::optional<double> latestNumberValue(const OrvelWidgetSnapshot& snapshot,
                                        const QuickTemplate& quickTemplate, Date day,
                                        const Calendar& calendar) {
  const auto pick = latest(numberRecordsOnDay(snapshot, quickTemplate, day, calendar));
  if (!pick) return std::nullopt;
  return pick->numberValue;
}

std::optional<QuickRecord> latestRatingRecord(const OrvelWidgetSnapshot& snapshot,
                                              const QuickTemplate& quickTemplate, Date day,
                                              const Calendar& calendar) {
  return latest(filtered(recordsOfTemplateOnDay(snapshot, quickTemplate, day, calendar),
                         [](const QuickRecord& r) {
                           // Records with neither a rating nor a name are dropped before the
                           // latest is picked, so a later empty one cannot hide an earlier rating.
                           return hasModeOrNone(r, "rating") && (r.rating || r.ratingName);
                         }));
}

std::optional<QuickRecord> latestNoteRecord(const OrvelWidgetSnapshot& snapshot,
                                            const QuickTemplate& quickTemplate, Date day,
                                            const Calendar& calendar) {
  return latest(filtered(recordsOfTemplateOnDay(snapshot, quickTemplate, day, calendar),
                         [](const QuickRecord& r) { return hasModeOrNone(r, "note"); }));
}

}  // namespace orvel
