#include "views/planning/AgendaLunarHolidayLine.h"

#include "ledger/CalendarDays.h"
#include "platform/ui/EnvironmentKeys.h"
#include "widgets/RenderContextKeys.h"
#include "widgets/RoleColor.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using Segment = AgendaLunarHolidayLine::Segment;

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";
constexpr double kMinimumScaleFactor = 0.78;

// The separator as drawn: each run is a text of its own, and a line drops the spaces at its
// ends, so the separator's spaces are no-break spaces there.
constexpr std::string_view kDrawnSeparator = "\u00A0\u00B7\u00A0";

std::string drawnText(const LunarHolidayRun& run) {
  return run.text == kSeparator ? std::string(kDrawnSeparator) : run.text;
}

Segment holidaySegment(const std::string& status, bool afterLunar) {
  const bool isHoliday = status == "holiday";
  std::string text;
  if (isHoliday) {
    text = afterLunar ? "\u4F11" : "\u653E\u5047";
  } else {
    text = afterLunar ? "\u73ED" : "\u8C03\u4F11\u4E0A\u73ED";
  }
  return Segment{.text = std::move(text), .isCoral = isHoliday, .isEmphasized = true};
}

}  // namespace

std::vector<Segment> lunarHolidaySegments(Date date, const OrvelWidgetSnapshot& snapshot,
                                          const Calendar& calendar, LunarHolidaySwitches switches) {
  if (!snapshot.calendarDays) return {};
  const auto found = snapshot.calendarDays->find(calendarDayKey(date, calendar));
  if (found == snapshot.calendarDays->end()) return {};
  const OrvelWidgetSnapshot::CalendarDayDecoration& day = found->second;

  std::vector<Segment> segments;
  if (switches.showsLunar) {
    for (const std::string& festival : day.festivals) {
      segments.push_back({.text = festival, .isCoral = true, .isEmphasized = true});
    }
    if (day.solarTerm) segments.push_back({.text = *day.solarTerm, .isCoral = false, .isEmphasized = true});
    if (segments.empty() && day.lunarMonthDay) segments.push_back({.text = *day.lunarMonthDay});
  }
  if (switches.showsHolidays && day.statutoryStatus) {
    segments.push_back(holidaySegment(*day.statutoryStatus, !segments.empty()));
  }
  return segments;
}

std::vector<LunarHolidayRun> lunarHolidayRuns(const std::vector<Segment>& segments,
                                              const WidgetPalette& palette) {
  const Color muted = roleColor(palette, palette.theme.mutedInk, WidgetPalette::kMutedTextOpacity);
  const Color coral = palette.coralColor();
  std::vector<LunarHolidayRun> runs;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    if (i > 0) {
      const bool coralSeparator = segments[i - 1].isCoral && segment.isCoral;
      runs.push_back({.text = std::string(kSeparator), .color = coralSeparator ? coral : muted});
    }
    runs.push_back({.text = segment.text,
                    .color = segment.isCoral ? coral : muted,
                    .weight = segment.isEmphasized ? FontWeight::Medium : FontWeight::Regular});
  }
  return runs;
}

View AgendaLunarHolidayLine::body(const EnvironmentValues& env) const {
    const AgendaLunarHolidayLine& line = *this;
    const OrvelWidgetSnapshot& snapshot = *line.snapshot;
    const auto& defaults = env.get<SharedDefaultsKey>();
    const auto& languages = env.get<LanguagePreferencesKey>();
    const LunarHolidaySwitches switches{
        .showsLunar = resolvedShowsLunarCalendar(snapshot, defaults, languages),
        .showsHolidays = resolvedShowsStatutoryHolidays(snapshot, defaults, languages)};
    const auto segments = lunarHolidaySegments(line.date, snapshot, env.get<CalendarKey>(), switches);
    if (segments.empty()) return EmptyView();

    std::vector<View> runs;
    for (const LunarHolidayRun& run : lunarHolidayRuns(segments, line.palette)) {
      // Each run is a plain text of its own: snapshot texts never pass through markup.
      runs.push_back(Text(drawnText(run)).font(Font::system(line.fontSize, run.weight)).foregroundStyle(run.color));
    }
    std::string spoken;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (i > 0) spoken += kSeparator;
      spoken += segments[i].text;
    }
    return HStack(VerticalAlignment::FirstTextBaseline, 0, std::move(runs))
        .lineLimit(1)
        .minimumScaleFactor(kMinimumScaleFactor)
        .accessibilityElement(AccessibilityChildBehavior::Ignore)
        .accessibilityLabel(spoken);
}

}  // namespace orvel
