/*
 * Chooses one status line from the template's input mode, gets the day's data through the ledger
 * functions and puts it into a localized text. Ratings, timers, notes and latest values have their
 * own wording for nothing logged, while counts and increment totals simply show their number.
 * `entry.snapshot` is dereferenced without a check, so it must be set.
 */
#include "views/quicklog/QuickLogStatusText.h"

#include "ledger/RecordValues.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/DurationFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "views/quicklog/QuickLogNumberText.h"

namespace orvel {

using platform::foundation::Calendar;
using platform::foundation::DurationFormatter;
using platform::foundation::DurationStyle;
using platform::foundation::DurationUnits;
using platform::foundation::localized;
using platform::foundation::localizedFormat;

namespace {

std::string ratingStatus(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                         const OrvelWidgetEntry& entry, const Calendar& calendar) {
  const auto record = latestRatingRecord(*entry.snapshot, quickTemplate, entry.date, calendar);
  // A rating's name wins over its number. A record with neither falls through to the same text as
  // no record at all.
  if (record && record->ratingName) return localizedFormat("Today %@", {*record->ratingName});
  if (record && record->rating) {
    return localizedFormat("Today %@", {std::to_string(*record->rating) + "/5"});
  }
  return localized("Not rated today");
}

std::string noteStatus(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                       const OrvelWidgetEntry& entry, const Calendar& calendar) {
  const auto record = latestNoteRecord(*entry.snapshot, quickTemplate, entry.date, calendar);
  if (!record) return localized("No note today");
  // A record that does not say whether it lasts all day counts as timed and shows its time.
  const std::string when =
      record->isAllDay.value_or(false)
          ? localized("All day")
          : platform::foundation::DateFormatter::shortTime(calendar).string(record->occurredAt);
  return localizedFormat("Last %@", {when});
}

}  // namespace

std::string quickLogTimerDurationText(std::int64_t seconds, const Calendar& calendar) {
  DurationUnits units{.hour = true, .minute = true};
  // Integer division drops the odd seconds: 3725 becomes 62 * 60 = 3720, which is 1 hour and 2
  // minutes.
  std::int64_t shown = seconds / 60 * 60;
  if (seconds < 60) {
    // Rounding down to minutes would give 0 here, so the seconds are kept as they are: 45 stays
    // 45.
    units = {.second = true};
    shown = seconds;
  } else if (seconds < 3600) {
    units = {.minute = true};
  }
  return DurationFormatter::make(calendar, units, DurationStyle::abbreviated)
      .string(static_cast<double>(shown))
      .value_or("");
}

std::string quickLogStatusText(const OrvelWidgetSnapshot::QuickTemplate& quickTemplate,
                               const OrvelWidgetEntry& entry, const Calendar& calendar,
                               const platform::foundation::Clock& clock) {
  const OrvelWidgetSnapshot& snapshot = *entry.snapshot;
  const std::string& mode = quickTemplate.inputMode;
  if (mode == "rating") return ratingStatus(quickTemplate, entry, calendar);
  if (mode == "timer") {
    const std::int64_t seconds =
        timerSecondsOnDay(snapshot, quickTemplate, entry.date, calendar, clock);
    // Leaves only positive seconds for the duration text, which is written for n > 0.
    if (seconds <= 0) return localized("No time today");
    return localizedFormat("Today %@", {quickLogTimerDurationText(seconds, calendar)});
  }
  if (mode == "note") return noteStatus(quickTemplate, entry, calendar);
  if (mode == "number") {
    // Increments are added up for the entry's day. Any other meaning shows the template's latest
    // value, with no check here of the day it belongs to.
    if (quickTemplate.numberMeaning == "increment") {
      const double total = numberTotal(snapshot, quickTemplate, entry.date, calendar);
      return localizedFormat("Today %@",
                             {quickLogNumberText(quickTemplate.numberUnit, total, calendar)});
    }
    if (!quickTemplate.latestNumberValue) return localized("No value yet");
    return localizedFormat(
        "Current %@",
        {quickLogNumberText(quickTemplate.numberUnit, *quickTemplate.latestNumberValue, calendar)});
  }
  // Reached by each mode not matched above, such as "oneTap". The cast gives the signed 64-bit
  // type that `%lld` stands for.
  const auto count = recordsOfTemplateOnDay(snapshot, quickTemplate, entry.date, calendar).size();
  return localizedFormat("%lld today", {static_cast<std::int64_t>(count)});
}

}  // namespace orvel
