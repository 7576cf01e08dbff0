/*
 * Turns a widget entry into the agenda view. `body` has `agendaDaySummary` sort the day into
 * overdue and remaining to-dos with their counts, then hands `widgetChrome` a function that draws
 * the content for a given palette. That function builds the four shared parts and places them by
 * widget family: in one column for the small widget, or as a date column beside the task list for
 * the others. The text size, calendar and motion setting are read from the environment once, in
 * `body`.
 */
#include "views/planning/AgendaWidgetView.h"

#include <algorithm>

#include "ledger/Agenda.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/AgendaLunarHolidayLine.h"
#include "views/planning/AgendaOverdueLine.h"
#include "views/planning/AgendaTaskList.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetDateLabel.h"
#include "widgets/WidgetPalette.h"
#include "widgets/WidgetPlus.h"

namespace orvel {

using namespace platform::ui;
using platform::widgetkit::WidgetFamily;

namespace {

constexpr double kColumnSpacing = 3;
constexpr double kSmallPadding = 12;
constexpr double kWidePadding = 16;
constexpr double kWideSpacing = 8;
constexpr Animation kCountsAnimation{.curve = Animation::Curve::EaseInOut, .duration = 0.28};

// Everything the two layouts draw, worked out once per drawing.
struct AgendaParts {
  // Can be an empty view, as can the overdue line, so the layouts place both without testing for
  // them.
  View lunarLine;
  View overdueLine;
  View countsLine;
  View taskList;
};

View smallDateHeader(const OrvelWidgetEntry& entry, const WidgetPalette& palette,
                     const platform::foundation::Calendar& calendar) {
  const View header =
      HStack(VerticalAlignment::FirstTextBaseline, 7,
             {Text(dayOfMonthText(entry.date, calendar))
                  .font(Font::system(32, FontWeight::Semibold))
                  .foregroundStyle(palette.inkColor()),
              Text(wideWeekdayText(entry.date, calendar))
                  .font(Font::system(12, FontWeight::Medium))
                  .foregroundStyle(palette.accentColor())
                  .widgetAccentable()})
          .lineLimit(1)
          .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading});
  return Link(ledgerLink(), header);
}

View smallLayout(const OrvelWidgetEntry& entry, const WidgetPalette& palette,
                 const platform::foundation::Calendar& calendar, const AgendaParts& parts) {
  // The list comes last and gets the height the lines above leave over, so an overdue or lunar
  // line can cost it rows.
  return VStack(HorizontalAlignment::Leading, kColumnSpacing,
                {smallDateHeader(entry, palette, calendar), parts.lunarLine, parts.overdueLine,
                 parts.countsLine, parts.taskList})
      .padding(kSmallPadding);
}

View wideLayout(const OrvelWidgetEntry& entry, bool isLarge, const AgendaParts& parts) {
  // Only the large widget has the plus button; its link carries the entry's page.
  const View plus = If(isLarge, [&] {
    return WidgetPlus{.destination = deepLink("new-task", std::nullopt, std::nullopt, entry.pageID),
                      .size = 36,
                      .hitSize = 44}
        .body();
  });
  // The spacer takes up the free height and so pushes the plus button to the bottom of the column.
  const View column =
      VStack(HorizontalAlignment::Leading, kColumnSpacing,
             {Link(ledgerLink(), WidgetDateLabel{.date = entry.date}.body()), parts.lunarLine,
              parts.overdueLine, parts.countsLine, Spacer(0), plus});
  // The padding is applied outside the reader, so `size.width` is the content width. A widget 340
  // wide leaves 308; the column takes 96, the gap 8 and the list the remaining 204.
  return GeometryReader([column, list = parts.taskList](Size size) {
           return HStack(
               VerticalAlignment::Top, kWideSpacing,
               {column.frame(agendaDateColumnWidth(size.width), std::nullopt, Alignment::leading),
                list});
         })
      .padding(kWidePadding);
}

}  // namespace

double agendaDateColumnWidth(double contentWidth) {
  // A width of 350 gives 105. Below 320 the column stays at 96, and above 400 it stays at 120.
  return std::min(std::max(0.3 * contentWidth, 96.0), 120.0);
}

View agendaCountsLine(const AgendaState& state, const WidgetPalette& palette, double fontSize,
                      bool reduceMotion) {
  // With reduced motion both the digit transition and the animation below are turned off.
  const ContentTransition transition =
      reduceMotion ? ContentTransition::Identity : ContentTransition::NumericText;
  // The animation is keyed on the completed count, so a change in the overdue count alone does not
  // start it. Combining the children makes the three texts one accessibility element.
  return HStack(VerticalAlignment::Center, 3,
                {LocalizedText("Overdue %lld", {state.overdueCount}).contentTransition(transition),
                 Text("\u00B7"),
                 LocalizedText("Completed %lld", {state.completedCount})
                     .contentTransition(transition)})
      .font(Font::system(fontSize).withMonospacedDigits())
      .foregroundStyle(palette.mutedTextColor())
      .lineLimit(1)
      .minimumScaleFactor(0.8)
      .animation(reduceMotion ? std::nullopt : std::optional<Animation>(kCountsAnimation),
                 state.completedCount)
      .accessibilityElement(AccessibilityChildBehavior::Combine);
}

View AgendaWidgetView::body() const {
  const AgendaWidgetView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const OrvelWidgetEntry& entry = view.entry;
    const platform::foundation::Calendar& calendar = env.get<CalendarKey>();
    const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
    const bool reduceMotion = env.get<ReduceMotionKey>();
    // Summed up outside `drawn`, since the result does not depend on the palette.
    const AgendaState state =
        agendaDaySummary(*entry.snapshot, entry.date, entry.pageID, calendar, entry.showCompleted);
    const double countSize = view.countSize.value(typeSize);
    // Captures the locals of this closure by reference, so it must not be kept or called after the
    // closure returns.
    const auto drawn = [&](const WidgetPalette& palette) {
      // The lunar line and the counts share one scaled size. The overdue line is left out when
      // nothing is overdue, because its own body would still take up at least 22 points.
      // `isEmptyDay` goes by the day's total, not by `remaining`, which can be empty on a day that
      // has to-dos.
      const AgendaParts parts{
          .lunarLine = AgendaLunarHolidayLine{.date = entry.date,
                                              .snapshot = entry.snapshot,
                                              .fontSize = countSize,
                                              .palette = palette}
                           .body(env),
          .overdueLine = If(
              !state.overdue.empty(),
              [&] { return AgendaOverdueLine{.items = state.overdue, .palette = palette}.body(); }),
          .countsLine = agendaCountsLine(state, palette, countSize, reduceMotion),
          .taskList =
              AgendaTaskList{
                  .items = state.remaining, .isEmptyDay = state.totalCount == 0, .palette = palette}
                  .body(),
      };
      // Every family but the small one gets the wide layout, so a further family would be drawn
      // like the medium widget, without the plus button.
      const WidgetFamily family = env.get<WidgetFamilyKey>();
      return family == WidgetFamily::systemSmall
                 ? smallLayout(entry, palette, calendar, parts)
                 : wideLayout(entry, family == WidgetFamily::systemLarge, parts);
    };
    return widgetChrome(env, entry.snapshot->theme, entry.appearance, drawn);
  });
}

View agendaWidgetView(const OrvelWidgetEntry& entry) {
  return AgendaWidgetView{.entry = entry}.body();
}

}  // namespace orvel
