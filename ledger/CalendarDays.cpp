/*
 * Answers calendar and language questions from the arguments alone, with no state kept between
 * calls. Both switch functions take the first setting that is present, so an explicit false ends
 * the search, and they test the language only when both settings are absent. Calendar failures
 * come back as an absent day key or an empty grid.
 */
#include "ledger/CalendarDays.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace orvel {

using platform::foundation::Calendar;
using platform::foundation::CalendarComponent;
using platform::foundation::CalendarUnit;
using platform::foundation::Date;
using platform::foundation::DateFormatter;

namespace {

std::string lowercased(std::string_view text) {
  std::string out(text);
  // Taking each byte as `unsigned char` keeps it in the range `std::tolower` accepts; a negative
  // `char` would be undefined behaviour.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The first entry of the user's languages, else of the bundle's localizations.
std::optional<std::string> firstLanguage(const LanguagePreferences& languages) {
  if (!languages.preferredLanguages.empty()) return languages.preferredLanguages.front();
  if (!languages.bundleLocalizations.empty()) return languages.bundleLocalizations.front();
  return std::nullopt;
}

// A bare "zh" passes because it carries no marker, while "zh-Hans-HK" fails on its region although
// its script is simplified.
bool isSimplifiedChineseOfTheMainland(std::string_view language) {
  // The script and the regions that write traditional characters.
  constexpr std::array<std::string_view, 4> kTraditional = {"hant", "-tw", "-hk", "-mo"};
  const std::string lower = lowercased(language);
  if (!lower.starts_with("zh")) return false;
  return std::none_of(kTraditional.begin(), kTraditional.end(), [&](std::string_view marker) {
    return lower.find(marker) != std::string::npos;
  });
}

}  // namespace

std::optional<std::string> calendarDayKey(Date date, const Calendar& calendar) {
  const auto parts = calendar.dateComponents(date);
  if (!parts.year || !parts.month || !parts.day) return std::nullopt;
  // Three numbers of up to 20 characters, two hyphens and the terminator need 63 bytes, so the
  // text fits.
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(*parts.year),
                static_cast<long long>(*parts.month), static_cast<long long>(*parts.day));
  return text;
}

bool prefersChineseLanguage(const LanguagePreferences& languages) {
  const std::string language = firstLanguage(languages).value_or(languages.localeIdentifier);
  return lowercased(language).starts_with("zh");
}

bool resolvedShowsLunarCalendar(const OrvelWidgetSnapshot& snapshot, std::optional<bool> stored,
                                const LanguagePreferences& languages) {
  if (stored) return *stored;
  if (snapshot.showsLunarCalendar) return *snapshot.showsLunarCalendar;
  return prefersChineseLanguage(languages);
}

bool resolvedShowsStatutoryHolidays(const OrvelWidgetSnapshot& snapshot, std::optional<bool> stored,
                                    const LanguagePreferences& languages) {
  if (stored) return *stored;
  if (snapshot.showsStatutoryHolidays) return *snapshot.showsStatutoryHolidays;
  // The fallback is "en", not the locale: with both language lists empty, a "zh_CN" locale turns
  // lunar dates on but leaves holidays off.
  return isSimplifiedChineseOfTheMainland(firstLanguage(languages).value_or("en"));
}

std::vector<std::optional<Date>> monthGridCells(Date date, const Calendar& calendar) {
  const auto month = calendar.dateInterval(CalendarUnit::month, date);
  if (!month) return {};
  const Date start = month->start;
  const auto days = calendar.daysInMonth(start);
  const auto weekday = calendar.component(CalendarComponent::weekday, start);
  if (!days || !weekday) return {};
  // Adding 7 keeps the count within 0 to 6: weekday 1 with weeks starting on 2 gives -1, then 6
  // blanks.
  std::vector<std::optional<Date>> cells(
      static_cast<std::size_t>(((*weekday - calendar.firstWeekday()) % 7 + 7) % 7));
  // A day the calendar cannot form stays as a blank cell, so the later days keep their columns.
  for (std::int64_t d = 1; d <= *days; ++d) cells.push_back(calendar.addingDays(start, d - 1));
  // Six blanks and 31 days make 37 cells, remainder 2, so 5 more blanks bring the grid to 42.
  if (const auto remainder = cells.size() % 7; remainder != 0)
    cells.resize(cells.size() + 7 - remainder);
  return cells;
}

DateFormatter makeDayFormatter(const Calendar& current) { return DateFormatter::posixDay(current); }

}  // namespace orvel
