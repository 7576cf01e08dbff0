#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ledger/LanguagePreferences.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/SharedDefaults.h"
#include "platform/ui/TextRun.h"
#include "platform/ui/View.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

// The line under the agenda's date that names the day in the lunar calendar (festivals, solar
// term, or lunar month and day) and, where statutory holidays are shown, whether it is a day off
// or a shifted working day. The host app supplies the marks in `calendarDays`; the line picks
// and joins them. The two switches come from the shared defaults in the environment
// (`SharedDefaultsKey`), which win over the snapshot's settings. A day without marks draws
// nothing and takes no space.
struct AgendaLunarHolidayLine {
  struct Segment {
    std::string text{};
    bool isCoral = false;
    bool isEmphasized = false;
    bool operator==(const Segment&) const = default;
  };

  platform::foundation::Date date{};
  std::shared_ptr<const OrvelWidgetSnapshot> snapshot =
      std::make_shared<const OrvelWidgetSnapshot>();
  double fontSize = 11;
  WidgetPalette palette{};

  // One text of runs, on one line, shrinking to 0.78 before it is cut. Built from the environment
  // of the view that places it (its calendar and the shared defaults), so that a day without
  // segments is an empty view: it takes neither space nor spacing in the enclosing stack.
  [[nodiscard]] platform::ui::View body(const platform::ui::EnvironmentValues& env) const;
};

// Which parts of the line are on.
struct LunarHolidaySwitches {
  bool showsLunar = false;
  bool showsHolidays = false;
  bool operator==(const LunarHolidaySwitches&) const = default;
};

// The host app's switches in the shared defaults; they win over the snapshot's settings.
inline constexpr std::string_view kShowLunarDefaultsKey = "orvel.ledgerCalendar.showLunar.v1";
inline constexpr std::string_view kShowStatutoryHolidaysDefaultsKey =
    "orvel.ledgerCalendar.showStatutoryHolidays.v1";

// The switches: each the Boolean stored under its key in `defaults` (absent when the suite
// cannot be opened; a stored value that is no Boolean counts as none), resolved by
// `resolvedShowsLunarCalendar` and `resolvedShowsStatutoryHolidays`.
[[nodiscard]] LunarHolidaySwitches lunarHolidaySwitches(
    const OrvelWidgetSnapshot& snapshot,
    const std::optional<platform::foundation::SharedDefaults>& defaults,
    const LanguagePreferences& languages);

// The segments of the day of `date` in `calendar`: the festivals (coral, emphasized), then the
// solar term (emphasized), or, with neither, the lunar month and day (plain); then a holiday
// mark (emphasized; coral for "holiday"), short ("休"/"班") after a lunar segment, long
// ("放假"/"调休上班") alone. None for a day missing from `calendarDays`, and none for a
// moment that names no day (`calendarDayKey` is absent).
[[nodiscard]] std::vector<AgendaLunarHolidayLine::Segment> lunarHolidaySegments(
    platform::foundation::Date date, const OrvelWidgetSnapshot& snapshot,
    const platform::foundation::Calendar& calendar, LunarHolidaySwitches switches);

// The runs of the drawn line: each segment's text, with " · " before every segment but the
// first. Coral segments in `coralColor`, the rest in the muted text colour; a separator is coral
// when both its neighbours are, muted otherwise. Emphasized segments are medium; every other run
// keeps the line's weight.
[[nodiscard]] std::vector<platform::ui::TextRun> lunarHolidayRuns(
    const std::vector<AgendaLunarHolidayLine::Segment>& segments, const WidgetPalette& palette);

}  // namespace orvel
