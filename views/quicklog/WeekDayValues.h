#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"
#include "widgets/OrvelWidgetEntry.h"

// The numbers behind the week heat map: which days the week shows, one template's value on one
// day, how strong that day's cell is beside the rest of the week so far, and the cell and spoken
// texts. Days are calendar days of the given calendar (the ledger's day start and first weekday
// play no part). Input modes are told apart by exact text; any mode but "timer", "number" and
// "rating" counts records.
namespace orvel {

// What one drawing of the week computes in: the entry (its date is "today"), the current
// calendar, and the clock that a running timer's live stretch is measured to.
struct WeekContext {
  const OrvelWidgetEntry& entry;
  const platform::foundation::Calendar& calendar;
  const platform::foundation::Clock& clock;
};

// The seven days of the Monday-first week that contains `date`, each at the start of its day,
// whatever the calendar's first weekday. A day the calendar cannot form stays in its column as
// none, so the week always has seven columns.
using WeekDays = std::array<std::optional<platform::foundation::Date>, 7>;
[[nodiscard]] WeekDays weekDays(platform::foundation::Date date,
                                const platform::foundation::Calendar& calendar);

// The template's measure on the day: timer seconds, the day's number (total for the meaning
// "increment", else the latest), a rating as a fraction of the best (goodness mapped onto 0.2
// to 1.0, else rating / 5), or the record count. None when nothing was logged.
[[nodiscard]] std::optional<double> dayValue(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, platform::foundation::Date day,
    const WeekContext& context);

// The strength of the day's cell, 0.4 to 1.0, against the values of the week up to today (later
// days never count, so records dated in the future cannot widen the range); 1.0 for today while
// the template's timer runs. None draws the cell empty.
[[nodiscard]] std::optional<double> heatLevel(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, platform::foundation::Date day,
    const WeekContext& context);

// The short text inside a cell: "1m" to "59m" below an hour (any second counts as a minute),
// "1.5h" below ten hours (the locale's separator, at most one fraction digit), then whole hours
// ("10h"); a compact number; the rating's name or "4/5"; the record count.
[[nodiscard]] std::optional<std::string> cellValueText(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, platform::foundation::Date day,
    const WeekContext& context);

// What a screen reader says of the cell: the timer's duration with full unit names, the number
// with the template's unit, or the cell's rating or count text.
[[nodiscard]] std::optional<std::string> daySummary(
    const OrvelWidgetSnapshot::QuickTemplate& quickTemplate, platform::foundation::Date day,
    const WeekContext& context);

// `value` in the locale's short compact notation with 1 to 3 significant digits ("1.23K").
[[nodiscard]] std::string compactNumberText(double value,
                                            const platform::foundation::Calendar& calendar);

}  // namespace orvel
