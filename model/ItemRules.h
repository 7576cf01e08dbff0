#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/snapshot/AgendaItem.h"
#include "model/snapshot/ChecklistItem.h"
#include "model/snapshot/ChecklistStep.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"

// Rules on single agenda and checklist items that every widget applies alike: when a ticked to-do
// leaves a list, when an item lasts a day, how its time is written, how its steps are cut, and
// when it is overdue. Pure functions; the calendar is the caller's.
namespace orvel {

// How long a to-do ticked done in a widget stays in the lists that hide completed entries.
inline constexpr double kLingerSeconds = 3.0;

// The steps a checklist row draws under its to-do, and how many open steps it leaves out.
struct VisibleSteps {
  std::vector<snapshot::ChecklistStep> steps{};
  std::int64_t hiddenCount = 0;

  bool operator==(const VisibleSteps&) const = default;
};

// `scheduledAt` plus `durationMinutes` minutes, for a timed item whose duration is at least 1;
// none for an all-day item or one without a length.
[[nodiscard]] std::optional<platform::foundation::Date> itemEnd(const snapshot::AgendaItem& item);

// `widgetCompletedAt` plus the linger, for a done to-do ticked in a widget; else none.
[[nodiscard]] std::optional<platform::foundation::Date> lingerEnd(const snapshot::AgendaItem& item);
[[nodiscard]] std::optional<platform::foundation::Date> lingerEnd(
    const snapshot::ChecklistItem& item);

// Open, or done in a widget at most the linger before `moment` (its completion not after it).
[[nodiscard]] bool isOpenOrLingering(const snapshot::AgendaItem& item,
                                     platform::foundation::Date moment);
[[nodiscard]] bool isOpenOrLingering(const snapshot::ChecklistItem& item,
                                     platform::foundation::Date moment);

// A timed item whose end is at or after the same wall-clock time one calendar day later.
[[nodiscard]] bool timedLastsDayOrMore(const snapshot::AgendaItem& item,
                                       const platform::foundation::Calendar& calendar);
// The same test, true for every all-day item.
[[nodiscard]] bool lastsDayOrMore(const snapshot::AgendaItem& item,
                                  const platform::foundation::Calendar& calendar);

// "3/30", or "3/30–3/31" for a timed item with an end (both ends even on one day).
[[nodiscard]] std::string dateRangeText(const snapshot::AgendaItem& item,
                                        const platform::foundation::Calendar& calendar);
// "09:00", "09:00–10:30", or "22:00–3/31 01:30" when the end falls on another day.
[[nodiscard]] std::string timeRangeText(const snapshot::AgendaItem& item,
                                        const platform::foundation::Calendar& calendar);

// "2/5": completed over total steps, as the host app counts them; none without steps.
[[nodiscard]] std::optional<std::string> stepSummary(const snapshot::ChecklistItem& item);

// The first `limit` steps to draw at `moment` (open ones, lingering ones, and done ones when
// `showCompleted`), and how many open steps, listed or only counted by the host app, are left out.
[[nodiscard]] VisibleSteps visibleSteps(const snapshot::ChecklistItem& item,
                                        platform::foundation::Date moment, bool showCompleted,
                                        std::int64_t limit);

// An open dated to-do whose end has passed: by calendar days for an all-day to-do (also when
// `isAllDay` is absent), at the end's moment for a timed one.
[[nodiscard]] bool isOverdue(const snapshot::ChecklistItem& item, platform::foundation::Date moment,
                             const platform::foundation::Calendar& calendar);

}  // namespace orvel
