#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/OrvelStickerCalendarSummary.h"
#include "model/OrvelWidgetQuickAction.h"
#include "model/snapshot/ActiveTimer.h"
#include "model/snapshot/AgendaItem.h"
#include "model/snapshot/CalendarDayDecoration.h"
#include "model/snapshot/Checklist.h"
#include "model/snapshot/ChecklistItem.h"
#include "model/snapshot/ChecklistStep.h"
#include "model/snapshot/ColorPair.h"
#include "model/snapshot/LegacyWeekSelection.h"
#include "model/snapshot/Page.h"
#include "model/snapshot/QuickRecord.h"
#include "model/snapshot/QuickTemplate.h"
#include "model/snapshot/RecordPage.h"
#include "model/snapshot/RecurringOccurrence.h"
#include "model/snapshot/RunningTimer.h"
#include "model/snapshot/Theme.h"
#include "platform/foundation/Expected.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/JsonFields.h"
#include "platform/foundation/Uuid.h"

namespace platform::foundation::json {
class Reader;
}  // namespace platform::foundation::json

namespace orvel {

// The host app's published data, decoded afresh for every load. A plain value: copies are
// independent. A default-built snapshot has every optional field absent; `empty()` is the one
// used when no snapshot can be read.
struct OrvelWidgetSnapshot {
  using ActiveTimer = snapshot::ActiveTimer;
  using AgendaItem = snapshot::AgendaItem;
  using CalendarDayDecoration = snapshot::CalendarDayDecoration;
  using Checklist = snapshot::Checklist;
  using ChecklistItem = snapshot::ChecklistItem;
  using ChecklistStep = snapshot::ChecklistStep;
  using ColorPair = snapshot::ColorPair;
  using LegacyWeekSelection = snapshot::LegacyWeekSelection;
  using Page = snapshot::Page;
  using QuickRecord = snapshot::QuickRecord;
  using QuickTemplate = snapshot::QuickTemplate;
  using RecordPage = snapshot::RecordPage;
  using RecurringOccurrence = snapshot::RecurringOccurrence;
  using RunningTimer = snapshot::RunningTimer;
  using Theme = snapshot::Theme;

  std::vector<QuickTemplate> templates{};
  std::optional<OrvelStickerCalendarSummary> stickerCalendar{};
  std::vector<QuickRecord> records{};
  std::vector<AgendaItem> agenda{};
  std::string checklistTitle{};
  std::optional<platform::foundation::Uuid> checklistPlanID{};
  std::vector<ChecklistItem> checklist{};
  std::optional<Theme> theme{};
  std::optional<std::vector<Page>> pages{};
  std::optional<std::vector<Checklist>> checklists{};
  std::optional<std::vector<RecordPage>> recordPages{};
  std::optional<platform::foundation::Uuid> defaultRecordPageID{};
  std::optional<RunningTimer> runningTimer{};
  std::optional<ActiveTimer> activeTimer{};
  std::optional<std::vector<OrvelWidgetQuickAction>> quickActions{};
  // Present (whatever the value): no legacy selection is derived from the record pages.
  std::optional<std::int64_t> weekSelectionVersion{};
  std::optional<LegacyWeekSelection> legacyWeekSelection{};
  std::optional<std::int64_t> ledgerDayStartHour{};
  // 1 Sunday through 7 Saturday, handed to the calendar unchecked.
  std::optional<std::int64_t> ledgerFirstWeekday{};
  std::optional<bool> showsLunarCalendar{};
  std::optional<bool> showsStatutoryHolidays{};
  // Keyed by the day key "%04d-%02d-%02d".
  std::optional<std::map<std::string, CalendarDayDecoration>> calendarDays{};

  // Empty lists and title, `weekSelectionVersion` 1, every other optional field absent.
  [[nodiscard]] static OrvelWidgetSnapshot empty();

  bool operator==(const OrvelWidgetSnapshot&) const = default;
};

// The JSON members, in the order decoding checks them.
constexpr auto jsonFields(std::type_identity<OrvelWidgetSnapshot>) {
  using R = OrvelWidgetSnapshot;
  using platform::foundation::json::field;
  return std::tuple{field("templates", &R::templates),
                    field("stickerCalendar", &R::stickerCalendar),
                    field("records", &R::records),
                    field("agenda", &R::agenda),
                    field("checklistTitle", &R::checklistTitle),
                    field("checklistPlanID", &R::checklistPlanID),
                    field("checklist", &R::checklist),
                    field("theme", &R::theme),
                    field("pages", &R::pages),
                    field("checklists", &R::checklists),
                    field("recordPages", &R::recordPages),
                    field("defaultRecordPageID", &R::defaultRecordPageID),
                    field("runningTimer", &R::runningTimer),
                    field("activeTimer", &R::activeTimer),
                    field("quickActions", &R::quickActions),
                    field("weekSelectionVersion", &R::weekSelectionVersion),
                    field("legacyWeekSelection", &R::legacyWeekSelection),
                    field("ledgerDayStartHour", &R::ledgerDayStartHour),
                    field("ledgerFirstWeekday", &R::ledgerFirstWeekday),
                    field("showsLunarCalendar", &R::showsLunarCalendar),
                    field("showsStatutoryHolidays", &R::showsStatutoryHolidays),
                    field("calendarDays", &R::calendarDays)};
}

// Decodes a whole snapshot document; all or nothing, the first broken rule is the error.
[[nodiscard]] platform::foundation::Expected<OrvelWidgetSnapshot,
                                             platform::foundation::json::DecodingError>
decodeSnapshot(std::string_view bytes);
// The same from the first `size` bytes of the reader's buffer (a file read into it).
[[nodiscard]] platform::foundation::Expected<OrvelWidgetSnapshot,
                                             platform::foundation::json::DecodingError>
decodeSnapshot(platform::foundation::json::Reader& reader, std::size_t size);

}  // namespace orvel
