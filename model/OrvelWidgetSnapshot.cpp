#include "model/OrvelWidgetSnapshot.h"

namespace orvel {

using namespace platform::foundation::json;

OrvelWidgetSnapshot OrvelWidgetSnapshot::empty() {
  OrvelWidgetSnapshot snapshot;
  snapshot.weekSelectionVersion = 1;
  return snapshot;
}

void from_json(const Json& j, OrvelWidgetSnapshot& out) {
  required(j, "templates", out.templates);
  optional(j, "stickerCalendar", out.stickerCalendar);
  required(j, "records", out.records);
  required(j, "agenda", out.agenda);
  required(j, "checklistTitle", out.checklistTitle);
  optional(j, "checklistPlanID", out.checklistPlanID);
  required(j, "checklist", out.checklist);
  optional(j, "theme", out.theme);
  optional(j, "pages", out.pages);
  optional(j, "checklists", out.checklists);
  optional(j, "recordPages", out.recordPages);
  optional(j, "defaultRecordPageID", out.defaultRecordPageID);
  optional(j, "runningTimer", out.runningTimer);
  optional(j, "activeTimer", out.activeTimer);
  optional(j, "quickActions", out.quickActions);
  optional(j, "weekSelectionVersion", out.weekSelectionVersion);
  optional(j, "legacyWeekSelection", out.legacyWeekSelection);
  optional(j, "ledgerDayStartHour", out.ledgerDayStartHour);
  optional(j, "ledgerFirstWeekday", out.ledgerFirstWeekday);
  optional(j, "showsLunarCalendar", out.showsLunarCalendar);
  optional(j, "showsStatutoryHolidays", out.showsStatutoryHolidays);
  optional(j, "calendarDays", out.calendarDays);
}

void to_json(Json& j, const OrvelWidgetSnapshot& value) {
  put(j, "templates", value.templates);
  put(j, "stickerCalendar", value.stickerCalendar);
  put(j, "records", value.records);
  put(j, "agenda", value.agenda);
  put(j, "checklistTitle", value.checklistTitle);
  put(j, "checklistPlanID", value.checklistPlanID);
  put(j, "checklist", value.checklist);
  put(j, "theme", value.theme);
  put(j, "pages", value.pages);
  put(j, "checklists", value.checklists);
  put(j, "recordPages", value.recordPages);
  put(j, "defaultRecordPageID", value.defaultRecordPageID);
  put(j, "runningTimer", value.runningTimer);
  put(j, "activeTimer", value.activeTimer);
  put(j, "quickActions", value.quickActions);
  put(j, "weekSelectionVersion", value.weekSelectionVersion);
  put(j, "legacyWeekSelection", value.legacyWeekSelection);
  put(j, "ledgerDayStartHour", value.ledgerDayStartHour);
  put(j, "ledgerFirstWeekday", value.ledgerFirstWeekday);
  put(j, "showsLunarCalendar", value.showsLunarCalendar);
  put(j, "showsStatutoryHolidays", value.showsStatutoryHolidays);
  put(j, "calendarDays", value.calendarDays);
}

platform::foundation::Expected<OrvelWidgetSnapshot, DecodingError> decodeSnapshot(
    std::string_view bytes) {
  return decodeDocument<OrvelWidgetSnapshot>(bytes);
}

}  // namespace orvel
