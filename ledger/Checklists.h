#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/OrvelWidgetSnapshot.h"
#include "model/WidgetOptions.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Uuid.h"

// What the checklist widget shows for its configuration: a checklist selection (a checklist
// identity "<page>|<plan>" or an all-checklists selection "<page>|all"), an optional page (the
// all-pages identifier stands for every page) and a time range. A to-do whose `isAllDay` is
// absent counts as all-day.
namespace orvel {

// The page whose checklists are all shown: for an all-checklists selection the configured page,
// else the selection's; without a selection the all-pages identifier when it is configured.
// Absent otherwise, and for a selection whose page is no UUID.
[[nodiscard]] std::optional<platform::foundation::Uuid> allChecklistsPageID(
    const std::optional<std::string>& selection,
    const std::optional<platform::foundation::Uuid>& page);

// The one checklist the configuration names: the selected identity when it is on the configured
// page (or no single page is configured), else the configured page's first checklist. Absent for
// an all-checklists configuration.
[[nodiscard]] std::optional<OrvelWidgetSnapshot::Checklist> selectedChecklist(
    const OrvelWidgetSnapshot& snapshot, const std::optional<std::string>& selection,
    const std::optional<platform::foundation::Uuid>& page);

// The to-dos to show, done ones included, in display order: every checklist of the page (each
// id once), the selected checklist, or without selection and page the snapshot's `checklist`;
// then kept by the time range. "today" means the ledger day of `now`.
[[nodiscard]] std::vector<OrvelWidgetSnapshot::ChecklistItem> checklistItems(
    const OrvelWidgetSnapshot& snapshot, const std::optional<std::string>& selection,
    const std::optional<platform::foundation::Uuid>& page, WidgetChecklistTimeRange range,
    platform::foundation::Date now, const platform::foundation::Calendar& calendar);

// The moments at which the to-do's row changes by itself: the end of an open timed to-do, and
// unless completed to-dos are shown, the linger ends of the to-do and of its done steps. In that
// order; past moments and repeats are the caller's to drop.
[[nodiscard]] std::vector<platform::foundation::Date> checklistItemReloadDates(
    const OrvelWidgetSnapshot::ChecklistItem& item, bool showsCompleted);

// The moments at which the checklist widget changes by itself: now, the next midnight when it
// comes before the end of now's ledger day, that ledger day's end, and the moments of
// `checklistItemReloadDates` of the shown to-dos between now and that end; ascending, each once.
[[nodiscard]] std::vector<platform::foundation::Date> checklistReloadDates(
    const OrvelWidgetSnapshot& snapshot, const std::optional<std::string>& selection,
    const std::optional<platform::foundation::Uuid>& page, WidgetChecklistTimeRange range,
    bool showsCompleted, platform::foundation::Date now,
    const platform::foundation::Calendar& calendar);

}  // namespace orvel
