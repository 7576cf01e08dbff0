/*
 * Reduces a template's records to one number per day, then places that number in the week's range
 * to get a cell strength. dayValue picks the measure by input mode; heatLevel calls it for the
 * asked day and, through weekValuesSoFar, for the week's days up to today. The text functions go
 * back to the records instead of formatting dayValue, because a rating's fraction or a timer's
 * seconds are not what a reader should see. Nothing is cached, so each heatLevel call reads the
 * week again. The context's entry must hold a snapshot before any record is read.
 */
#include "views/quicklog/WeekDayValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ledger/RecordValues.h"
#include "platform/foundation/DurationFormatter.h"
#include "platform/foundation/NumberFormatter.h"
#include "views/quicklog/QuickLogNumberText.h"

namespace orvel {

using platform::foundation::CalendarComponent;
using platform::foundation::Date;
using Template = OrvelWidgetSnapshot::QuickTemplate;

namespace {

// Used when the range has no width, as when the only value of the week so far is a latest number
// of 5: it is both lowest and highest.
constexpr double kEmptyRangeLevel = 0.64;
// The scale starts below kLowestLevel, so heatLevel lifts the bottom sixth of the range to one
// shared strength: 0.28 + 0.72 / 6 = 0.4.
constexpr double kLowestRawLevel = 0.28;
constexpr double kLowestLevel = 0.4;
// Ratings are fractions of the best rating, which is 1.0.
constexpr double kBestRating = 1.0;
// Counting templates measure a week against at least two records a day.
constexpr double kLeastCountRange = 2;

// A template without a meaning is not an increment, so its latest number counts.
bool isIncrement(const Template& quickTemplate) {
  return quickTemplate.numberMeaning && *quickTemplate.numberMeaning == "increment";
}

// The day's number: the total for an increment template, else the latest; none without records.
std::optional<double> dayNumber(const Template& quickTemplate, Date day,
                                const WeekContext& context) {
  const OrvelWidgetSnapshot& snapshot = *context.entry.snapshot;
  // Checking for records first keeps a day with nothing logged apart from a day whose numbers add
  // up to 0.
  if (numberRecordsOnDay(snapshot, quickTemplate, day, context.calendar).empty()) {
    return std::nullopt;
  }
  if (isIncrement(quickTemplate))
    return numberTotal(snapshot, quickTemplate, day, context.calendar);
  return latestNumberValue(snapshot, quickTemplate, day, context.calendar);
}

std::int64_t timerSeconds(const Template& quickTemplate, Date day, const WeekContext& context) {
  return timerSecondsOnDay(*context.entry.snapshot, quickTemplate, day, context.calendar,
                           context.clock);
}

std::size_t recordCount(const Template& quickTemplate, Date day, const WeekContext& context) {
  return recordsOfTemplateOnDay(*context.entry.snapshot, quickTemplate, day, context.calendar)
      .size();
}

// The rating's name, else "4/5"; none for a day without a rating.
std::optional<std::string> ratingText(const Template& quickTemplate, Date day,
                                      const WeekContext& context) {
  // A name wins over the digits, and a record with neither gives none even though it exists.
  const auto record =
      latestRatingRecord(*context.entry.snapshot, quickTemplate, day, context.calendar);
  if (!record) return std::nullopt;
  if (record->ratingName) return *record->ratingName;
  if (record->rating) return std::to_string(*record->rating) + "/5";
  return std::nullopt;
}

std::optional<std::string> countText(const Template& quickTemplate, Date day,
                                     const WeekContext& context) {
  const std::size_t count = recordCount(quickTemplate, day, context);
  if (count == 0) return std::nullopt;
  return std::to_string(count);
}

// "Today" is the entry's date, not the clock's reading, so an entry drawn for a later moment is
// judged by its own day.
bool isTimerRunningToday(const Template& quickTemplate, Date day, const WeekContext& context) {
  const auto& timer = context.entry.snapshot->runningTimer;
  return timer && timer->templateID == quickTemplate.id &&
         context.calendar.isSameDay(day, context.entry.date);
}

// The finite values of the week's days up to and including today.
std::vector<double> weekValuesSoFar(const Template& quickTemplate, const WeekContext& context) {
  std::vector<double> values;
  // weekDays returns starts of days, so today must be one too: the comparison below then keeps
  // today and drops only later days.
  const auto today = context.calendar.startOfDay(context.entry.date);
  if (!today) return values;
  for (const auto& day : weekDays(context.entry.date, context.calendar)) {
    if (!day || *day > *today) continue;
    // A NaN would break the ordering that minmax_element relies on in heatLevel.
    if (const auto value = dayValue(quickTemplate, *day, context); value && std::isfinite(*value)) {
      values.push_back(*value);
    }
  }
  return values;
}

// Maps lo to 0.28 and hi to 1.0 in a straight line: with lo 0 and hi 10, a value of 5 gives 0.28 +
// 0.72 * 0.5 = 0.64.
double rawLevel(double value, double lo, double hi) {
  // Written as a negation so that equal bounds never reach the division.
  if (!(hi > lo)) return kEmptyRangeLevel;
  const double t = (value - lo) / (hi - lo);
  // A day after today is not part of the range and can lie below lo; the cap in the next line
  // handles one above hi.
  if (!(t >= 0)) return kLowestRawLevel;
  return kLowestRawLevel + (1 - kLowestRawLevel) * std::min(t, 1.0);
}

}  // namespace

WeekDays weekDays(Date date, const platform::foundation::Calendar& calendar) {
  WeekDays days{};
  const auto start = calendar.startOfDay(date);
  if (!start) return days;
  // Stays the given day itself if the calendar cannot tell the weekday or cannot move back.
  Date monday = *start;
  if (const auto weekday = calendar.component(CalendarComponent::weekday, *start)) {
    // Weekdays count 1 (Sunday) to 7 (Saturday): Monday stays, Sunday goes back six days.
    const std::int64_t back = (*weekday + 5) % 7;
    monday = calendar.addingDays(*start, -back).value_or(*start);
  }
  // Each day is counted from Monday, not from the day before it, so one that cannot be formed does
  // not take the later ones with it.
  for (std::size_t i = 0; i < days.size(); ++i) {
    // Moving keeps the wall clock, which is not midnight when the day began late (a skipped
    // midnight), so each day is brought back to its own start.
    if (const auto moved = calendar.addingDays(monday, static_cast<std::int64_t>(i))) {
      days[i] = calendar.startOfDay(*moved);
    }
  }
  return days;
}

std::optional<double> dayValue(const Template& quickTemplate, Date day,
                               const WeekContext& context) {
  const std::string& mode = quickTemplate.inputMode;
  if (mode == "timer") {
    const std::int64_t seconds = timerSeconds(quickTemplate, day, context);
    // Less than one second counts as nothing logged, which also keeps such days out of the week's
    // range.
    if (seconds < 1) return std::nullopt;
    return static_cast<double>(seconds);
  }
  if (mode == "number") return dayNumber(quickTemplate, day, context);
  if (mode == "rating") {
    const auto record =
        latestRatingRecord(*context.entry.snapshot, quickTemplate, day, context.calendar);
    if (!record) return std::nullopt;
    // Goodness goes before the plain rating: 0.5 becomes 0.6, and 0 still gives 0.2. A plain
    // rating of 4 gives 0.8.
    if (record->ratingGoodness) return *record->ratingGoodness * 0.8 + 0.2;
    if (record->rating) return static_cast<double>(*record->rating) / 5;
    return std::nullopt;
  }
  const std::size_t count = recordCount(quickTemplate, day, context);
  if (count == 0) return std::nullopt;
  return static_cast<double>(count);
}

std::optional<double> heatLevel(const Template& quickTemplate, Date day,
                                const WeekContext& context) {
  // Must come before the value check, since a timer that has just started may not have a full
  // second to show yet.
  if (isTimerRunningToday(quickTemplate, day, context)) return 1.0;
  const auto value = dayValue(quickTemplate, day, context);
  if (!value || !std::isfinite(*value)) return std::nullopt;

  const std::vector<double> week = weekValuesSoFar(quickTemplate, context);
  const auto [lowest, highest] = std::minmax_element(week.begin(), week.end());
  // minmax_element returns end iterators for an empty week, which must not be dereferenced. The
  // week can be empty while the asked day has a value if that day is after today.
  double lo = week.empty() ? 0 : *lowest;
  const double largest = week.empty() ? 0 : *highest;
  const std::string& mode = quickTemplate.inputMode;
  // Totals are measured from zero.
  if (mode == "number" && isIncrement(quickTemplate) && lo >= 0) lo = 0;
  double hi = largest;
  // Only the top is fixed here; the bottom stays the week's lowest value. With days of 1 and 2
  // records, the top is 2, so they get 0.4 (raised from 0.28) and 1.0.
  if (mode == "rating") {
    hi = kBestRating;
  } else if (mode == "oneTap" || mode == "note") {
    hi = std::max(largest, kLeastCountRange);
  }
  return std::max(rawLevel(*value, lo, hi), kLowestLevel);
}

std::optional<std::string> cellValueText(const Template& quickTemplate, Date day,
                                         const WeekContext& context) {
  const std::string& mode = quickTemplate.inputMode;
  if (mode == "timer") {
    const std::int64_t seconds = timerSeconds(quickTemplate, day, context);
    if (seconds <= 0) return std::nullopt;
    // Minutes are cut, not rounded: 119 seconds read "1m" and 3599 read "59m".
    if (seconds < 3600) return std::to_string(seconds >= 60 ? seconds / 60 : 1) + "m";
    const double hours = static_cast<double>(seconds) / 3600;
    if (hours < 10) {
      return platform::foundation::NumberFormatter::decimal(context.calendar, 0, 1).string(hours) +
             "h";
    }
    // The cast drops the fraction, so 38700 seconds (10.75 hours) read "10h".
    return std::to_string(static_cast<std::int64_t>(hours)) + "h";
  }
  if (mode == "number") {
    const auto number = dayNumber(quickTemplate, day, context);
    if (!number) return std::nullopt;
    return compactNumberText(*number, context.calendar);
  }
  if (mode == "rating") return ratingText(quickTemplate, day, context);
  return countText(quickTemplate, day, context);
}

std::optional<std::string> daySummary(const Template& quickTemplate, Date day,
                                      const WeekContext& context) {
  const std::string& mode = quickTemplate.inputMode;
  if (mode == "timer") {
    const std::int64_t seconds = timerSeconds(quickTemplate, day, context);
    if (seconds < 1) return std::nullopt;
    const auto formatter = platform::foundation::DurationFormatter::make(
        context.calendar, {.hour = true, .minute = true, .second = true},
        platform::foundation::DurationStyle::full);
    // If the formatter yields no text, the bare count of seconds is spoken, so a day with time
    // logged is never silent.
    return formatter.string(static_cast<double>(seconds)).value_or(std::to_string(seconds));
  }
  if (mode == "number") {
    const auto number = dayNumber(quickTemplate, day, context);
    if (!number) return std::nullopt;
    return quickLogNumberText(quickTemplate.numberUnit, *number, context.calendar);
  }
  if (mode == "rating") return ratingText(quickTemplate, day, context);
  return countText(quickTemplate, day, context);
}

std::string compactNumberText(double value, const platform::foundation::Calendar& calendar) {
  return platform::foundation::NumberFormatter::compact(calendar).string(value);
}

}  // namespace orvel
