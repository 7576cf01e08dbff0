/*
 * Works out which days and which month a sticker calendar shows, and keeps the chosen month in the
 * shared defaults. `stickerMonthChoice` turns a request into a value, `storeStickerMonthChoice`
 * writes it under the template's key, and `freshStickerMonthChoice` reads it back under the same
 * key. `displayedStickerMonth` then turns a choice into a month start, working the current month
 * out anew from `now`, so a choice is limited again each time it is shown.
 */
#include "model/StickerCalendar.h"

#include <algorithm>

#include "model/ReadBounds.h"
#include "platform/foundation/Json.h"

namespace orvel {

using platform::foundation::Calendar;
using platform::foundation::CalendarUnit;
using platform::foundation::Date;
using platform::foundation::SharedDefaults;
using platform::foundation::Uuid;
using Choice = OrvelStickerCalendarSelection::Value;

namespace {

std::optional<Date> monthStart(Date date, const Calendar& calendar) {
  const auto month = calendar.dateInterval(CalendarUnit::month, date);
  if (!month) return std::nullopt;
  return month->start;
}

}  // namespace

std::vector<OrvelStickerCalendarSummary::Day> stickerDays(
    const OrvelStickerCalendarSummary& summary, const Uuid& templateID, Date date,
    const Calendar& calendar) {
  const auto wanted = calendar.dateComponents(date);
  std::vector<OrvelStickerCalendarSummary::Day> out;
  // Two missing values compare equal in the test below, so without this return days lacking a year
  // or month would match.
  if (!wanted.year || !wanted.month) return out;
  for (const auto& day : summary.days) {
    if (day.templateID != templateID) continue;
    const auto parts = calendar.dateComponents(day.date);
    if (parts.year == wanted.year && parts.month == wanted.month) out.push_back(day);
  }
  return out;
}

Date displayedStickerMonth(const std::optional<Choice>& choice, Date now,
                           const Calendar& calendar) {
  const Date current = monthStart(now, calendar).value_or(now);
  if (!choice) return current;
  // With `now` on 10 May, a choice in March gives 1 March, while one in July, or one the calendar
  // cannot place, gives 1 May.
  const Date candidate = monthStart(choice->month, calendar).value_or(current);
  return candidate <= current ? candidate : current;
}

std::optional<snapshot::QuickTemplate> defaultStickerTemplate(
    const std::vector<snapshot::QuickTemplate>& templates) {
  auto found = std::find_if(templates.begin(), templates.end(),
                            [](const auto& t) { return t.isBuiltIn && t.kind == "note"; });
  // Runs only when the first search found nothing, so a built-in late in the list still wins over
  // an earlier template in this input mode.
  if (found == templates.end()) {
    found = std::find_if(templates.begin(), templates.end(),
                         [](const auto& t) { return t.inputMode == "note"; });
  }
  if (found == templates.end()) return std::nullopt;
  return *found;
}

std::optional<Choice> stickerMonthChoice(Date requestedMonth, Date now, const Calendar& calendar) {
  const Date current = monthStart(now, calendar).value_or(now);
  // The raw request is compared, not its month start: on 15 May a request for 1 May passes and one
  // for 2 May is refused.
  if (requestedMonth > current) return std::nullopt;
  return Choice{.month = displayedStickerMonth(Choice{.month = requestedMonth, .selectedAt = now},
                                               now, calendar),
                .selectedAt = now};
}

platform::foundation::Status storeStickerMonthChoice(const SharedDefaults& defaults,
                                                     const Uuid& templateID, const Choice& choice) {
  const std::string key = OrvelStickerCalendarSelection::key(templateID);
  const auto bytes = platform::foundation::json::encodeDocument(choice);
  // Only a moment that is not finite fails to encode. No data removes the key, so an earlier
  // choice does not go on showing in place of the one asked for.
  if (!bytes) return defaults.remove(key);
  return defaults.setData(key, *bytes);
}

std::optional<Choice> freshStickerMonthChoice(const std::optional<SharedDefaults>& defaults,
                                              const Uuid& templateID, Date now) {
  if (!defaults) return std::nullopt;
  const auto bytes =
      defaults->data(OrvelStickerCalendarSelection::key(templateID), kMaxRecordBytes);
  if (!bytes) return std::nullopt;
  const auto choice = platform::foundation::json::decodeDocument<Choice>(*bytes);
  // A stale or undecodable choice is only ignored here; the stored value stays until a later store
  // replaces or removes it.
  if (!choice || !choice->isFresh(now)) return std::nullopt;
  return *choice;
}

}  // namespace orvel
