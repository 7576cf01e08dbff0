/*
 * Works out the end, linger, length, texts, visible steps and overdue state of a single agenda or
 * checklist item. Both item kinds go through the same linger helpers, so a ticked to-do leaves
 * either list by one rule. The end derived from start and duration feeds the day-length test and
 * both range texts: without it a timed item fails that test, and the texts show the start alone.
 */
#include "model/ItemRules.h"

#include <algorithm>
#include <limits>

#include "platform/foundation/DateFormatter.h"

namespace orvel {
namespace {

using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateFormatter;
using snapshot::AgendaItem;
using snapshot::ChecklistItem;
using snapshot::ChecklistStep;

constexpr double kSecondsPerMinute = 60.0;
constexpr const char* kRangeSeparator = "\u2013";

// The interval is half-open: ticked at second 10, an item lingers at 10 and 12.9 but not at 13,
// the moment lingerEnd reports, so a redraw planned there finds it gone.
bool isLingering(const std::optional<Date>& completedAt, Date moment) {
  return completedAt && *completedAt <= moment && moment < *completedAt + kLingerSeconds;
}

std::optional<Date> lingerEndOf(bool isDone, const std::optional<Date>& completedAt) {
  if (!isDone || !completedAt) return std::nullopt;
  return *completedAt + kLingerSeconds;
}

// The end lies at or past the same wall time one day on; with `allDayCounts` every all-day item
// passes.
bool lastsDay(const AgendaItem& item, const Calendar& calendar, bool allDayCounts) {
  if (item.isAllDay) return allDayCounts;
  const std::optional<Date> end = itemEnd(item);
  if (!end) return false;
  // Stepping by a calendar day instead of 86400 seconds lets 1380 minutes suffice when a clock
  // change shortens the day to 23 hours. If the calendar gives no next day, the answer is false.
  const std::optional<Date> nextDay = calendar.addingDays(item.scheduledAt, 1);
  return nextDay && *end >= *nextDay;
}

// a − b, held to zero below and to the largest count above: the host's counts are not trusted.
std::int64_t nonNegativeDifference(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  // Overflow with a negative b went past the top and gives the maximum; with any other b it fell
  // below the bottom and gives 0.
  if (__builtin_sub_overflow(a, b, &difference)) {
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  }
  return std::max<std::int64_t>(difference, 0);
}

}  // namespace

std::optional<Date> itemEnd(const AgendaItem& item) {
  if (item.isAllDay || !item.durationMinutes || *item.durationMinutes < 1) return std::nullopt;
  // The minutes become a double before the multiplication, so a huge count cannot overflow an
  // integer; 90 minutes add 5400 seconds.
  return item.scheduledAt + static_cast<double>(*item.durationMinutes) * kSecondsPerMinute;
}

std::optional<Date> lingerEnd(const AgendaItem& item) {
  return lingerEndOf(item.isDone, item.widgetCompletedAt);
}

std::optional<Date> lingerEnd(const ChecklistItem& item) {
  return lingerEndOf(item.isDone, item.widgetCompletedAt);
}

bool isOpenOrLingering(const AgendaItem& item, Date moment) {
  // A done item without widgetCompletedAt has no linger and drops out at once.
  return !item.isDone || isLingering(item.widgetCompletedAt, moment);
}

bool isOpenOrLingering(const ChecklistItem& item, Date moment) {
  return !item.isDone || isLingering(item.widgetCompletedAt, moment);
}

bool timedLastsDayOrMore(const AgendaItem& item, const Calendar& calendar) {
  return lastsDay(item, calendar, false);
}

bool lastsDayOrMore(const AgendaItem& item, const Calendar& calendar) {
  return lastsDay(item, calendar, true);
}

std::string dateRangeText(const AgendaItem& item, const Calendar& calendar) {
  const DateFormatter formatter = DateFormatter::withPattern("M/d", calendar);
  std::string text = formatter.string(item.scheduledAt);
  // An end the calendar cannot write (beyond its range) leaves the start alone.
  const std::optional<Date> end = itemEnd(item);
  const std::string endText = end ? formatter.string(*end) : std::string();
  if (!endText.empty()) text.append(kRangeSeparator).append(endText);
  return text;
}

std::string timeRangeText(const AgendaItem& item, const Calendar& calendar) {
  std::string text = DateFormatter::withPattern("HH:mm", calendar).string(item.scheduledAt);
  const std::optional<Date> end = itemEnd(item);
  if (!end) return text;
  // A 22:00 start with 210 minutes ends at 01:30 the next day, so the end needs its date.
  const char* endPattern = calendar.isSameDay(item.scheduledAt, *end) ? "HH:mm" : "M/d HH:mm";
  const std::string endText = DateFormatter::withPattern(endPattern, calendar).string(*end);
  if (!endText.empty()) text.append(kRangeSeparator).append(endText);
  return text;
}

std::optional<std::string> stepSummary(const ChecklistItem& item) {
  if (!item.stepCount || *item.stepCount < 1) return std::nullopt;
  // A missing completed count is written as 0, so a total of 5 alone gives "0/5".
  return std::to_string(item.completedStepCount.value_or(0)) + "/" +
         std::to_string(*item.stepCount);
}

VisibleSteps visibleSteps(const ChecklistItem& item, Date moment, bool showCompleted,
                          std::int64_t limit) {
  if (limit < 1 || item.isDone || !item.steps || item.steps->empty()) return {};
  const std::vector<ChecklistStep>& steps = *item.steps;

  VisibleSteps result;
  std::int64_t shownOpen = 0;
  for (const ChecklistStep& step : steps) {
    // The limit counts steps taken, not steps scanned, so skipped done steps use up no place.
    if (static_cast<std::int64_t>(result.steps.size()) >= limit) break;
    if (showCompleted || !step.isDone || isLingering(step.widgetCompletedAt, moment)) {
      result.steps.push_back(step);
      // Done steps that are shown take a place but must not lower the count of open steps left
      // out.
      if (!step.isDone) ++shownOpen;
    }
  }

  const auto listedDone = std::count_if(steps.begin(), steps.end(),
                                        [](const ChecklistStep& step) { return step.isDone; });
  // The host's counts win over the listed steps, which may be fewer than the total.
  const std::int64_t total = item.stepCount.value_or(static_cast<std::int64_t>(steps.size()));
  const std::int64_t done = item.completedStepCount.value_or(listedDone);
  // With total 8, done 3 and 2 open steps shown, 8 − 3 = 5 and 5 − 2 = 3 are hidden. Clamping the
  // inner difference too makes a done count above the total yield 0.
  result.hiddenCount = nonNegativeDifference(nonNegativeDifference(total, done), shownOpen);
  return result;
}

bool isOverdue(const ChecklistItem& item, Date moment, const Calendar& calendar) {
  if (item.isDone || !item.scheduledAt) return false;
  const Date start = *item.scheduledAt;
  // An end before the start is replaced by the start.
  const Date end = std::max(item.scheduledEndAt.value_or(start), start);
  if (!item.isAllDay.value_or(true)) return end <= moment;
  const std::optional<Date> lastDay = calendar.startOfDay(end);
  const std::optional<Date> today = calendar.startOfDay(moment);
  // An all-day to-do ending today becomes overdue only tomorrow; without either day start it is
  // not overdue.
  return lastDay && today && *lastDay < *today;
}

}  // namespace orvel
