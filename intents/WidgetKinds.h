#pragma once

#include <string_view>

namespace orvel {

// The kinds under which the widget bundle declares its widgets; reloads name them.
inline constexpr std::string_view kChecklistWidgetKind = "orvel.checklist";
inline constexpr std::string_view kAgendaWidgetKind = "orvel.agenda";
inline constexpr std::string_view kTimelineWidgetKind = "orvel.timeline";
inline constexpr std::string_view kQuickRecordEntryWidgetKind = "orvel.quickRecordEntry";
inline constexpr std::string_view kQuickRecordWeekWidgetKind = "orvel.quickRecordWeek";
inline constexpr std::string_view kStickerCalendarWidgetKind = "orvel.stickerCalendar";

}  // namespace orvel
