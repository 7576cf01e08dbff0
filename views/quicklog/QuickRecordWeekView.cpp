/*
 * Draws a week of quick-log templates as a heat map, one row per template under a line of weekday
 * letters. The drawing starts in body(), which takes the calendar and clock from the environment,
 * picks the templates and passes a closure to widgetChrome, which supplies the palette. Once the
 * size is known, that closure works out the week's days and the row height and builds the header
 * and rows through the local helpers. The helpers ask the class's static functions what a symbol
 * does and what a cell shows, so those decisions can be made without drawing. The entry must hold
 * a snapshot, as it is dereferenced without a check.
 */
#include "views/quicklog/QuickRecordWeekView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ledger/RecordPages.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "platform/ui/Shape.h"
#include "views/quicklog/HeatCellStyle.h"
#include "views/quicklog/QuickLogClock.h"
#include "views/quicklog/QuickLogUndo.h"
#include "views/quicklog/RunningTimerText.h"
#include "views/quicklog/WidgetRecordSymbol.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Date;
using platform::foundation::localized;
using platform::foundation::localizedFormat;
using Template = OrvelWidgetSnapshot::QuickTemplate;

namespace {

// Sizes in points that only the drawing helpers need. The column widths and paddings are class
// constants instead, because rowHeight and the header have to agree with the rows on them.
constexpr double kSymbolSize = 18;
constexpr double kBadgeSize = 12;
constexpr double kTimerFontSize = 8;
constexpr double kTitleFontSize = 12;
constexpr double kWeekdayFontSize = 10;
constexpr double kValueFontSize = 9;

// What one drawing works with: the week view's values, the palette and the calendar.
struct WeekDrawing {
  // These are references, so the objects must outlive the WeekDrawing. The closure in body() keeps
  // them as locals and finishes building the rows before it returns.
  const QuickRecordWeekView& view;
  const WeekContext& context;
  const WidgetPalette& palette;
  const WeekDays& days;
  double rowHeight;
};

// Expects `day` to be the start of a day, since it is compared with the start of the entry's day.
// For an entry at 15:00 on 4 March, 4 March 00:00 is not future and 5 March 00:00 is. If the
// calendar can't form today's start, no day counts as future.
bool isFutureDay(Date day, const WeekContext& context) {
  const auto today = context.calendar.startOfDay(context.entry.date);
  return today && day > *today;
}

// Compares template ids only and does not look at the countdown's end; activeTimer adds that test.
// The "Stop" label and the "Timer running" cell text use this plain check.
bool isTimerOfTemplate(const std::optional<OrvelWidgetSnapshot::RunningTimer>& timer,
                       const Template& quickTemplate) {
  return timer && timer->templateID == quickTemplate.id;
}

// A missing day gives an empty text, not an absent view, so that its column keeps an equal share
// of the width and the other letters stay above their cells.
View weekdayLabel(const std::optional<Date>& day, const WeekDrawing& drawing) {
  const WidgetPalette& palette = drawing.palette;
  const bool isToday = day && drawing.context.calendar.isSameDay(*day, drawing.context.entry.date);
  const Color color = isToday ? palette.accentColor() : palette.mutedTextColor();
  const std::string text =
      day ? platform::foundation::DateFormatter::withSkeleton("EEEEE", drawing.context.calendar)
                .string(*day)
          : std::string();
  return Text(text)
      .font(Font::system(kWeekdayFontSize))
      .foregroundStyle(color)
      .widgetAccentable(isToday)
      .frame(FlexibleFrame{.maxWidth = kInfinity});
}

// The clear block is as wide as the symbol and title columns together (44 + 62 = 106 points),
// which places the letters over the cells. It has to change with those columns.
View weekdayHeader(const WeekDrawing& drawing) {
  std::vector<View> labels{
      Fill(Rectangle(), Color::clear())
          .frame(QuickRecordWeekView::kSymbolColumnWidth + QuickRecordWeekView::kTitleColumnWidth,
                 std::nullopt)};
  for (const auto& day : drawing.days) labels.push_back(weekdayLabel(day, drawing));
  return HStack(VerticalAlignment::Center, 0, std::move(labels))
      .frame(std::nullopt, QuickRecordWeekView::kHeaderHeight);
}

// The symbol's picture depends on two separate answers for the same entry: whether the template's
// timer is still active and whether its last action can be undone. The fixed frame with a
// rectangular content shape makes the whole column of the row tappable, including the space around
// the symbol.
View symbolLabel(const Template& quickTemplate, const WeekDrawing& drawing) {
  const OrvelWidgetEntry& entry = drawing.context.entry;
  const WidgetPalette& palette = drawing.palette;
  const auto timer = QuickRecordWeekView::activeTimer(quickTemplate, entry);
  const View symbol =
      WidgetRecordSymbol{
          .quickTemplate = quickTemplate,
          .size = kSymbolSize,
          .badgeSize = kBadgeSize,
          .isRunning = timer.has_value(),
          .canUndo = QuickRecordWeekView::undoableAction(quickTemplate, entry).has_value(),
          .palette = palette}
          .body();
  // The builder dereferences `timer`, so it may run only when the condition holds. Long times
  // shrink to 70 percent at most (8 to 5.6 points), which keeps them on one line inside the
  // 44-point column.
  const View timerLine = If(timer.has_value(), [&] {
    return timerText(*timer)
        .font(Font::system(kTimerFontSize, FontWeight::Medium).withMonospacedDigits())
        .foregroundStyle(palette.accentColor())
        .widgetAccentable()
        .multilineTextAlignment(TextAlignment::Center)
        .lineLimit(1)
        .minimumScaleFactor(0.7)
        .frame(QuickRecordWeekView::kSymbolColumnWidth, std::nullopt);
  });
  return VStack(HorizontalAlignment::Center, 0, {symbol, timerLine})
      .frame(QuickRecordWeekView::kSymbolColumnWidth, drawing.rowHeight)
      .contentShape(Rectangle());
}

// Both forms share one label view, so a template looks the same whether a tap runs the intent or
// opens the app. The intent is dereferenced on the strength of symbolControl setting it for every
// button.
View symbolControlView(const Template& quickTemplate, const WeekDrawing& drawing) {
  const WeekSymbolControl control =
      QuickRecordWeekView::symbolControl(quickTemplate, drawing.context.entry);
  const View label = symbolLabel(quickTemplate, drawing);
  if (control.kind == WeekSymbolControl::Kind::button) {
    return Button(*control.intent, label)
        .buttonStyle(ButtonStyle::Plain)
        .accessibilityLabel(control.accessibilityLabel);
  }
  return Link(control.url, label).accessibilityLabel(control.accessibilityLabel);
}

// Shared by the title and the cells, so both open the same history. The record page is looked up
// in the snapshot by template id.
std::string historyLink(const Template& quickTemplate, const OrvelWidgetEntry& entry) {
  return deepLink("record-history", quickTemplate.id, std::nullopt,
                  recordPageIDOfTemplate(*entry.snapshot, quickTemplate.id));
}

View titleLink(const Template& quickTemplate, const WeekDrawing& drawing) {
  const WidgetPalette& palette = drawing.palette;
  return Link(
      historyLink(quickTemplate, drawing.context.entry),
      Text(quickTemplate.title)
          .font(Font::system(kTitleFontSize))
          .foregroundStyle(palette.inkColor())
          .lineLimit(2)
          .frame(QuickRecordWeekView::kTitleColumnWidth, drawing.rowHeight, Alignment::leading));
}

// With no fixed width, the cells divide evenly what the symbol and title columns leave. Blank and
// drawn cells both ask for unlimited width, which keeps the days under their letters.
View cellView(const Template& quickTemplate, const std::optional<Date>& day,
              const WeekDrawing& drawing) {
  if (!day) {
    // A day the calendar could not form keeps its column, blank.
    return Fill(Rectangle(), Color::clear())
        .frame(FlexibleFrame{.maxWidth = kInfinity,
                             .minHeight = QuickRecordWeekView::kCellMinimumHeight});
  }
  const WeekCell cell =
      QuickRecordWeekView::cell(quickTemplate, *day, drawing.context, drawing.palette);
  return cell.mark.body()
      .widgetAccentable(cell.isAccentable)
      .frame(FlexibleFrame{.minHeight = QuickRecordWeekView::kCellMinimumHeight})
      .accessibilityLabel(cell.accessibilityLabel)
      .accessibilityValue(cell.accessibilityValue)
      .frame(FlexibleFrame{.maxWidth = kInfinity});
}

// One link wraps the seven cells, so a tap on any day opens the template's history as a whole, not
// that day. The content shape makes the gaps between the marks tappable too.
View cellsLink(const Template& quickTemplate, const WeekDrawing& drawing) {
  std::vector<View> cells;
  for (const auto& day : drawing.days) cells.push_back(cellView(quickTemplate, day, drawing));
  return Link(historyLink(quickTemplate, drawing.context.entry),
              HStack(VerticalAlignment::Center, 0, std::move(cells))
                  .frame(std::nullopt, drawing.rowHeight)
                  .contentShape(Rectangle()));
}

// The parts are laid out with no spacing. Any spacing added here would shift the cells away from
// the weekday header, which assumes the two leading columns touch.
View row(const Template& quickTemplate, const WeekDrawing& drawing) {
  return HStack(VerticalAlignment::Center, 0,
                {symbolControlView(quickTemplate, drawing), titleLink(quickTemplate, drawing),
                 cellsLink(quickTemplate, drawing)});
}

}  // namespace

// The header and paddings take 14 + 8 + 4 = 26 points, so a height of 154 with four templates
// gives (154 - 26) / 4 = 32 each. No templates count as one row, which avoids dividing by zero,
// and a height that is not a number gives 0.
double QuickRecordWeekView::rowHeight(double height, std::size_t templateCount) {
  const double rows = static_cast<double>(std::max<std::size_t>(templateCount, 1));
  const double each = (height - kHeaderHeight - kTopPadding - kBottomPadding) / rows;
  if (std::isnan(each)) return 0;
  return std::max(0.0, each);
}

std::optional<OrvelWidgetSnapshot::RunningTimer> QuickRecordWeekView::activeTimer(
    const Template& quickTemplate, const OrvelWidgetEntry& entry) {
  const auto& timer = entry.snapshot->runningTimer;
  if (!isTimerOfTemplate(timer, quickTemplate)) return std::nullopt;
  // A countdown that ends exactly at the entry's date has already run out: with both at 10:00:00
  // the result is empty. A timer without a countdown end passes this test.
  if (const auto end = timer->countdownEnd(); end && !(*end > entry.date)) return std::nullopt;
  return timer;
}

std::optional<OrvelWidgetQuickAction> QuickRecordWeekView::undoableAction(
    const Template& quickTemplate, const OrvelWidgetEntry& entry) {
  // A start is undone only while the snapshot's timer still fills its record.
  return undoableQuickAction(quickTemplate, entry, entry.snapshot->runningTimer);
}

// Templates with another input mode are never blocked, so a one-tap template keeps its button
// while some timer runs. The countdown's end plays no part here, unlike in activeTimer.
bool QuickRecordWeekView::isBlocked(const Template& quickTemplate,
                                    const OrvelWidgetSnapshot& snapshot) {
  if (quickTemplate.inputMode != "timer" || !snapshot.runningTimer) return false;
  const auto& timer = *snapshot.runningTimer;
  return !(timer.templateID == quickTemplate.id && timer.recordID.has_value());
}

std::string QuickRecordWeekView::actionLabel(const Template& quickTemplate,
                                             const OrvelWidgetEntry& entry) {
  const char* key = "Start %@";
  // Undo has to be tested first. A one-tap template logged two seconds ago would otherwise read
  // "Log", and a timer just started would read "Stop", although the tap takes the action back.
  if (undoableAction(quickTemplate, entry)) {
    key = "Undo %@";
  } else if (quickTemplate.inputMode == "oneTap") {
    key = "Log %@ once";
  } else if (isTimerOfTemplate(entry.snapshot->runningTimer, quickTemplate)) {
    key = "Stop %@";
  }
  return localizedFormat(key, {quickTemplate.title});
}

WeekSymbolControl QuickRecordWeekView::symbolControl(const Template& quickTemplate,
                                                     const OrvelWidgetEntry& entry) {
  const auto page = recordPageIDOfTemplate(*entry.snapshot, quickTemplate.id);
  // Both conditions are needed for a button; failing either one falls through to the link, which
  // carries the same template and page. Only one of `intent` and `url` is ever filled in.
  if (quickTemplate.actsFromWidget() && !isBlocked(quickTemplate, *entry.snapshot)) {
    return WeekSymbolControl{.kind = WeekSymbolControl::Kind::button,
                             .intent = WeekQuickRecordIntent(quickTemplate.id, page),
                             .accessibilityLabel = actionLabel(quickTemplate, entry)};
  }
  return WeekSymbolControl{.kind = WeekSymbolControl::Kind::link,
                           .url = deepLink("record", quickTemplate.id, std::nullopt, page),
                           .accessibilityLabel = localizedFormat("Open %@", {quickTemplate.title})};
}

// Future days skip the summary, heat level and value lookups and go to the fill as
// HeatCellDay::future, so they stay without a value and unaccented. For other days the mark and
// the spoken text are derived from the same template, day and context.
WeekCell QuickRecordWeekView::cell(const Template& quickTemplate, Date day,
                                   const WeekContext& context, const WidgetPalette& palette) {
  const OrvelWidgetEntry& entry = context.entry;
  const bool future = isFutureDay(day, context);
  const auto summary = future ? std::nullopt : daySummary(quickTemplate, day, context);
  const bool runningToday = context.calendar.isSameDay(day, entry.date) &&
                            isTimerOfTemplate(entry.snapshot->runningTimer, quickTemplate);
  const auto level = future ? std::nullopt : heatLevel(quickTemplate, day, context);
  // The plus shape never carries a value, even when the entry asks for values.
  const bool showsValue =
      entry.weekShowsValues && entry.weekCellShape != WidgetHeatCellShape::plus && !future;
  const auto value = showsValue ? cellValueText(quickTemplate, day, context) : std::nullopt;
  const HeatCellDay cellDay = future ? HeatCellDay::future : HeatCellDay::todayOrEarlier;
  std::string accessibilityValue = localized("No records");
  // A running timer takes precedence over the day's summary in the spoken value. If neither
  // applies, the text stays "No records".
  if (runningToday) {
    accessibilityValue = localized("Timer running");
  } else if (summary) {
    accessibilityValue = *summary;
  }
  return WeekCell{
      .mark = HeatCellMark{.shape = entry.weekCellShape,
                           .fill = heatCellFill(quickTemplate, level, cellDay, entry, palette),
                           .size = heatCellSize(entry),
                           .value = value,
                           .valueColor = heatCellValueColor(level, palette),
                           .valueSize = kValueFontSize},
      .isAccentable = !future && (summary.has_value() || runningToday),
      .accessibilityLabel =
          platform::foundation::DateFormatter::withSkeleton("MMMd", context.calendar).string(day),
      .accessibilityValue = std::move(accessibilityValue),
  };
}

View QuickRecordWeekView::body() const {
  // The closures below capture this copy rather than `this`, so they do not depend on the view
  // object still existing when they run.
  const QuickRecordWeekView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const OrvelWidgetEntry& entry = view.entry;
    const platform::foundation::Calendar calendar = env.get<CalendarKey>();
    const std::shared_ptr<const platform::foundation::Clock> clock = quickLogClock(env, entry.date);
    const auto templates = weekTemplates(*entry.snapshot, entry.weekTemplateIDs);
    // This closure borrows the surrounding locals by reference and is valid only during the call.
    // The geometry closure inside it copies what it needs, and its shared pointer keeps the clock
    // alive while drawing.
    const auto drawn = [&](const WidgetPalette& palette) {
      return GeometryReader([view, palette, calendar, clock, templates](Size size) {
               const WeekContext context{
                   .entry = view.entry, .calendar = calendar, .clock = *clock};
               const WeekDays days = weekDays(view.entry.date, calendar);
               const WeekDrawing drawing{.view = view,
                                         .context = context,
                                         .palette = palette,
                                         .days = days,
                                         .rowHeight = rowHeight(size.height, templates.size())};
               std::vector<View> rows{weekdayHeader(drawing)};
               for (const Template& quickTemplate : templates) {
                 rows.push_back(row(quickTemplate, drawing));
               }
               // The vertical paddings belong inside the geometry reader because rowHeight
               // subtracts them from the full height. The horizontal padding sits outside, so the
               // measured width already excludes it.
               return VStack(HorizontalAlignment::Center, 0, std::move(rows))
                   .padding(Edges::Top, kTopPadding)
                   .padding(Edges::Bottom, kBottomPadding);
             })
          .padding(Edges::Horizontal, kHorizontalPadding);
    };
    return widgetChrome(env, entry.snapshot->theme, entry.appearance, drawn);
  });
}

View quickRecordWeekView(const OrvelWidgetEntry& entry) {
  return QuickRecordWeekView{.entry = entry}.body();
}

}  // namespace orvel
