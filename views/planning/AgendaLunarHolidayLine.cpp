/*
 * Turns a day's calendar decoration into one line of styled text in three steps: the switches are
 * resolved from shared defaults and snapshot, the segments are picked for the day, and the
 * segments become coloured runs with separators. body chains these with values from the
 * environment and returns an empty view when no segment is left. The order in which segments are
 * added matters, since later choices look at whether earlier ones added something.
 */
#include "views/planning/AgendaLunarHolidayLine.h"

#include "ledger/CalendarDays.h"
#include "platform/ui/EnvironmentKeys.h"
#include "widgets/WidgetEnvironmentKeys.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::SharedDefaults;
using Segment = AgendaLunarHolidayLine::Segment;

namespace {

constexpr std::string_view kSeparator = " \u00B7 ";
constexpr double kMinimumScaleFactor = 0.78;

// A status other than "holiday" takes the working-day branch, whatever its text.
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
  const std::optional<std::string> key = calendarDayKey(date, calendar);
  if (!key) return {};
  const auto found = snapshot.calendarDays->find(*key);
  if (found == snapshot.calendarDays->end()) return {};
  const OrvelWidgetSnapshot::CalendarDayDecoration& day = found->second;

  std::vector<Segment> segments;
  if (switches.showsLunar) {
    for (const std::string& festival : day.festivals) {
      segments.push_back({.text = festival, .isCoral = true, .isEmphasized = true});
    }
    if (day.solarTerm)
      segments.push_back({.text = *day.solarTerm, .isCoral = false, .isEmphasized = true});
    // The list is still empty here if there was neither a festival nor a solar term, so the lunar
    // date is the last resort; it keeps the plain, muted defaults.
    if (segments.empty() && day.lunarMonthDay) segments.push_back({.text = *day.lunarMonthDay});
  }
  if (switches.showsHolidays && day.statutoryStatus) {
    // Evaluated after the lunar part: a day with a festival gets the short mark, while with
    // showsLunar off the list is empty and the long mark is used.
    segments.push_back(holidaySegment(*day.statutoryStatus, !segments.empty()));
  }
  return segments;
}

std::vector<TextRun> lunarHolidayRuns(const std::vector<Segment>& segments,
                                      const WidgetPalette& palette) {
  const Color muted = palette.mutedTextColor();
  const Color coral = palette.coralColor();
  std::vector<TextRun> runs;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& segment = segments[i];
    // n segments give 2n - 1 runs: a festival, a solar term and a holiday mark become five, with
    // no separator at either end.
    if (i > 0) {
      // A festival followed directly by a day-off mark is joined in coral; with a solar term
      // between them, both separators are muted.
      const bool coralSeparator = segments[i - 1].isCoral && segment.isCoral;
      runs.push_back({.text = std::string(kSeparator), .style = coralSeparator ? coral : muted});
    }
    runs.push_back(
        {.text = segment.text,
         .style = segment.isCoral ? coral : muted,
         .weight = segment.isEmphasized ? std::optional(FontWeight::Medium) : std::nullopt});
  }
  return runs;
}

LunarHolidaySwitches lunarHolidaySwitches(const OrvelWidgetSnapshot& snapshot,
                                          const std::optional<SharedDefaults>& defaults,
                                          const LanguagePreferences& languages) {
  // Absent defaults and an absent value both come out as nullopt, which leaves the decision to the
  // resolving function.
  const auto stored = [&](std::string_view key) {
    return defaults ? defaults->boolean(key) : std::nullopt;
  };
  return {
      .showsLunar = resolvedShowsLunarCalendar(snapshot, stored(kShowLunarDefaultsKey), languages),
      .showsHolidays = resolvedShowsStatutoryHolidays(
          snapshot, stored(kShowStatutoryHolidaysDefaultsKey), languages)};
}

View AgendaLunarHolidayLine::body(const EnvironmentValues& env) const {
  // The pointer must not be null here; the member starts out pointing to an empty snapshot.
  const OrvelWidgetSnapshot& snapshot = *this->snapshot;
  const LunarHolidaySwitches switches = lunarHolidaySwitches(snapshot, env.get<SharedDefaultsKey>(),
                                                             env.get<LanguagePreferencesKey>());
  const auto segments = lunarHolidaySegments(date, snapshot, env.get<CalendarKey>(), switches);
  if (segments.empty()) return EmptyView();
  // One text of plain runs: snapshot texts never pass through markup. Read aloud it is the
  // runs' texts in order, the segments joined by " · ".
  return Text(lunarHolidayRuns(segments, palette))
      .font(Font::system(fontSize))
      .lineLimit(1)
      .minimumScaleFactor(kMinimumScaleFactor);
}

}  // namespace orvel
