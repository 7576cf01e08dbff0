#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/LanguagePreferences.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/DateFormatter.h"

// Calendar helpers that several widgets share: the key of a day's lunar and holiday marks, the
// two switches for those marks, the cells of a month grid and the day formatter of record-history
// links. Days here are plain calendar days.
namespace orvel {

// "2026-03-05": the date's year, month and day in the calendar's time zone; absent when the
// calendar cannot give one of them, so that such a moment names no day.
[[nodiscard]] std::optional<std::string> calendarDayKey(
    platform::foundation::Date date, const platform::foundation::Calendar& calendar);

// Whether the first preferred language (else the first bundle localization, else the locale's
// identifier) is a Chinese one.
[[nodiscard]] bool prefersChineseLanguage(const LanguagePreferences& languages);

// Lunar dates on: `stored` (the host app's switch, which wins over the snapshot's settings),
// else the snapshot's `showsLunarCalendar`, else `prefersChineseLanguage`.
[[nodiscard]] bool resolvedShowsLunarCalendar(const OrvelWidgetSnapshot& snapshot,
                                              std::optional<bool> stored,
                                              const LanguagePreferences& languages);

// Statutory holidays on: `stored`, else the snapshot's `showsStatutoryHolidays`, else whether the
// first preferred language (else bundle localization, else "en") is simplified-script Chinese
// outside Taiwan, Hong Kong and Macao.
[[nodiscard]] bool resolvedShowsStatutoryHolidays(const OrvelWidgetSnapshot& snapshot,
                                                  std::optional<bool> stored,
                                                  const LanguagePreferences& languages);

// The cells of the month that contains `date`, weeks starting on the calendar's first weekday:
// empty cells up to the first day, one cell per day (its start), empty cells to the end of the
// last week. Empty when the calendar cannot give the month.
[[nodiscard]] std::vector<std::optional<platform::foundation::Date>> monthGridCells(
    platform::foundation::Date date, const platform::foundation::Calendar& calendar);

// A new formatter writing "yyyy-MM-dd" with the Gregorian calendar and the POSIX locale in the
// time zone of `current` (the current calendar), whatever the user's locale and calendar.
[[nodiscard]] platform::foundation::DateFormatter makeDayFormatter(
    const platform::foundation::Calendar& current);

}  // namespace orvel
