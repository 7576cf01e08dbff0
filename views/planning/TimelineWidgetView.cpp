/*
 * Builds the timeline widget in two stages. The scene comes first, from the entry, widget family
 * and calendar: which mode applies, which day is meant, the window and the items. Once the size is
 * known, makePlan splits the height between strip and cards, and content stacks header, strip,
 * cards and calendar by that plan. Both take their spacing from metrics, so the heights reserved
 * and the heights drawn have to be changed together. lanePackingExtent tells the lane layout how
 * much time a drawn mark covers.
 */
#include "views/planning/TimelineWidgetView.h"

#include <algorithm>
#include <cmath>

#include "intents/ShowTimelineDayIntents.h"
#include "ledger/LedgerDay.h"
#include "ledger/Timeline.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/LayoutMeasurer.h"
#include "views/planning/TimelineCalendarGrid.h"
#include "views/planning/TimelineCard.h"
#include "views/planning/TimelineStrip.h"
#include "views/planning/TimelineText.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetDateLabel.h"
#include "widgets/WidgetPlus.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateInterval;
using platform::widgetkit::WidgetFamily;
using Item = OrvelWidgetSnapshot::AgendaItem;
using TimelinePlan = TimelineWidgetView::TimelinePlan;

namespace {

constexpr double kLargeRoomyHeight = 370;
constexpr double kMediumRoomyHeight = 154;
// Card rows are 44 high with 8 between them: n rows take 52 n - 8.
constexpr double kCardRowPitch = TimelineWidgetView::kCardHeight + TimelineWidgetView::kCardSpacing;
// Below this a second row of cards is not worth it.
constexpr double kMinimumTwoRowCardHeight = 40;
// Each row holds two cards, so one or two items never need a second row.
constexpr std::size_t kTwoRowItemCount = 3;
// Lane packing: a bar needs 6 points; a moment its dot and gap, 13 points, and at most 28 of
// its title.
constexpr double kBarPackingWidth = 6;
constexpr double kMomentPackingWidth = 13;
constexpr double kMomentPackingTitleLimit = 28;
constexpr std::int64_t kNextLabelDays = 7;
constexpr double kTitleSize = 17;
constexpr double kWeekdaySize = 12;
constexpr double kTodayButtonSize = 13;
constexpr double kHitSize = 44;
constexpr double kPlusSize = 28;
constexpr double kEmptyTextSize = 12;

// The card row count and height outside list mode, for `rest` points under the strip.
struct CardFit {
  std::int64_t rows = 1;
  double cardHeight = TimelineWidgetView::kCardHeight;
};

std::optional<CardFit> twoRows(std::size_t count, double rest) {
  // Two rows share the rest less the gap between them: 100 points give cards of 44, 88 give
  // exactly 40 and pass, 87 give 39.5 and do not.
  const double candidate =
      std::min((rest - TimelineWidgetView::kCardSpacing) / 2, TimelineWidgetView::kCardHeight);
  if (count >= kTwoRowItemCount && candidate >= kMinimumTwoRowCardHeight) {
    return CardFit{.rows = 2, .cardHeight = candidate};
  }
  return std::nullopt;
}

// The rows of 44-point cards that fit into `rest`, at least 1 (also for a rest that is no
// number).
std::int64_t maximumRows(double rest) {
  // The last row needs no gap after it, so one gap is added before dividing: 150 points give 158 /
  // 52, cut to 3 rows. The cap keeps the cast to an integer in range when the rest is huge or
  // infinite.
  const double rows = std::trunc((rest + TimelineWidgetView::kCardSpacing) / kCardRowPitch);
  if (!(rows >= 1)) return 1;
  return static_cast<std::int64_t>(std::min(rows, 1e6));
}

Date itemDayOf(const Item& item, const OrvelWidgetSnapshot& snapshot, const Calendar& calendar) {
  // An all-day item takes the calendar's own start of day, or its time as it stands when that
  // cannot be found; a timed one takes the day ledgerDay gives it.
  if (item.isAllDay) return calendar.startOfDay(item.scheduledAt).value_or(item.scheduledAt);
  return ledgerDay(snapshot, item.scheduledAt, calendar);
}

}  // namespace

double lanePackingExtent(const Item& item, const DateInterval& window, double width,
                         const TextMeasurer& measurer) {
  // Converts points to seconds: a 6-hour window over 300 points has 72 seconds to a point, so a
  // bar is given 432 seconds and a moment with a 50-point title (28 + 13) * 72 = 2952. The width
  // must be above 0.
  if (!isMoment(item)) return window.duration * kBarPackingWidth / width;
  const double title =
      monospacedTextWidth(item.title, TimelineStrip::kTextSize, FontWeight::Medium, measurer);
  return window.duration * (std::min(title, kMomentPackingTitleLimit) + kMomentPackingWidth) /
         width;
}

std::optional<std::string> nextLabelText(const OrvelWidgetSnapshot& snapshot,
                                         const DateInterval& window, Date referenceDay,
                                         const std::optional<platform::foundation::Uuid>& page,
                                         const Calendar& calendar) {
  const auto item = nextItemAfterWindow(snapshot, window, page, calendar);
  if (!item) return std::nullopt;
  const Date itemDay = ledgerDay(snapshot, item->scheduledAt, calendar);
  const std::string time = hourMinuteText(item->scheduledAt, calendar);
  if (calendar.isSameDay(itemDay, referenceDay)) return time;
  const auto weekLater = calendar.addingDays(referenceDay, kNextLabelDays);
  // Within a week the weekday is unambiguous. The day exactly seven days on has the reference
  // day's own weekday, so it and later days get no label.
  if (!weekLater || !(itemDay < *weekLater)) return std::nullopt;
  return abbreviatedWeekdayText(item->scheduledAt, calendar) + " " + time;
}

TimelineWidgetView::Scene TimelineWidgetView::scene(const OrvelWidgetEntry& entry,
                                                    WidgetFamily family, const Calendar& calendar) {
  // The entry has to hold a snapshot by the time a scene is made.
  const OrvelWidgetSnapshot& snapshot = *entry.snapshot;
  Scene s;
  s.isLarge = family == WidgetFamily::systemLarge;
  s.listMode = s.isLarge && entry.timelineShowsList;
  s.calendarMode = s.isLarge && !entry.timelineShowsList;
  s.today = ledgerDay(snapshot, entry.date, calendar);
  // Picking today counts as picking nothing, so the widget shows the upcoming items and no Today
  // button. Outside calendar mode a selected day is ignored.
  if (s.calendarMode && entry.timelineSelectedDay &&
      !calendar.isSameDay(*entry.timelineSelectedDay, s.today)) {
    s.selectedDay = entry.timelineSelectedDay;
  }
  s.window = timelineWindow(snapshot, entry.timelineHours, entry.date, s.selectedDay, entry.pageID,
                            calendar);
  s.items = s.selectedDay
                ? ledgerDayItems(snapshot, *s.selectedDay, entry.pageID, calendar)
                : upcomingItems(snapshot, entry.date, entry.pageID, kUpcomingLimit, calendar);
  s.referenceDay = s.selectedDay.value_or(s.today);
  return s;
}

TimelineWidgetView::Metrics TimelineWidgetView::metrics(bool isLarge, double height) {
  // The threshold itself is roomy: a large widget 370 high gets 36-point rows, one of 369 gets 32.
  const bool roomy = height >= (isLarge ? kLargeRoomyHeight : kMediumRoomyHeight);
  if (roomy) return Metrics{.roomy = true, .rowHeight = 36, .padding = 12, .spacing = 8};
  return Metrics{.roomy = false, .rowHeight = 32, .padding = 10, .spacing = 6};
}

TimelinePlan TimelineWidgetView::makePlan(const OrvelWidgetEntry& entry, const Scene& scene,
                                          Size size, const TextMeasurer& measurer,
                                          const Calendar& calendar) {
  const Metrics m = metrics(scene.isLarge, size.height);
  // This must match the horizontal padding content applies, since lanes are packed for this width.
  // The floor of 1 keeps lanePackingExtent from dividing by zero or by a negative width.
  const double contentWidth = std::max(size.width - 2 * kHorizontalPadding, 1.0);
  // Sums what is neither strip nor cards: the top and bottom padding and the gap between the two,
  // 2 * 12 + 8 = 32 in a roomy widget. The header and the calendar each add their own gap, as in
  // the column content builds.
  double reserved = 2 * m.padding + m.spacing;
  if (scene.isLarge) reserved += kHeaderHeight + m.spacing;
  if (scene.calendarMode) {
    reserved += TimelineCalendarGrid::kDayCount / TimelineCalendarGrid::kColumnCount * m.rowHeight +
                TimelineCalendarGrid::kWeekdayLineHeight + m.spacing;
  }

  const TimelineExtent extent = [&](const Item& item) {
    return lanePackingExtent(item, scene.window, contentWidth, measurer);
  };
  const auto layoutFor = [&](std::int64_t lanes) {
    return timelineLayout(*entry.snapshot, scene.window, entry.pageID, lanes, extent, calendar);
  };
  // The hidden count matters because "+N" makes the strip 10 points higher, so the rest has to be
  // worked out from each layout.
  const auto restFor = [&](std::int64_t lanes, const TimelineLayout& layout) {
    return size.height - reserved - TimelineStrip::height(lanes, layout.hiddenCount);
  };

  TimelinePlan plan;
  plan.laneLimit = scene.isLarge && m.roomy ? 3 : 2;
  plan.layout = layoutFor(plan.laneLimit);
  const double rest = restFor(plan.laneLimit, plan.layout);
  const std::size_t count = scene.items.size();

  if (scene.listMode) {
    // An odd item takes a row to itself, so 5 items need 3 rows. With no items one row stays for
    // the message. List mode keeps the lanes it has and leaves the card height at the plan's
    // default.
    const auto pairs = static_cast<std::int64_t>((count + 1) / 2);
    plan.rows = count == 0 ? 1 : std::min(pairs, maximumRows(rest));
    return plan;
  }
  if (const auto fit = twoRows(count, rest)) {
    plan.rows = fit->rows;
    plan.cardHeight = fit->cardHeight;
    return plan;
  }
  if (plan.laneLimit == 3) {
    // Two lanes leave more room: worth it when that makes two rows of cards fit.
    TimelineLayout twoLanes = layoutFor(2);
    // Dropping a lane frees 22 points, or 12 if that newly hides an item. With a rest of 70 and
    // nothing hidden either way, two lanes give 92, and two rows of 42-point cards fit.
    if (const auto fit = twoRows(count, restFor(2, twoLanes))) {
      return TimelinePlan{.laneLimit = 2,
                          .layout = std::move(twoLanes),
                          .rows = fit->rows,
                          .cardHeight = fit->cardHeight};
    }
  }
  return plan;
}

namespace {

View header(const OrvelWidgetEntry& entry, const TimelineWidgetView::Scene& scene,
            const WidgetPalette& palette, const Calendar& calendar) {
  const View title =
      HStack(VerticalAlignment::FirstTextBaseline, 7,
             {Text(platform::foundation::DateFormatter::withSkeleton("MMMMd", calendar)
                       .string(scene.referenceDay))
                  .font(Font::system(kTitleSize, FontWeight::Semibold))
                  .foregroundStyle(palette.inkColor()),
              Text(wideWeekdayText(scene.referenceDay, calendar))
                  .font(Font::system(kWeekdaySize, FontWeight::Medium))
                  .foregroundStyle(palette.accentColor())
                  .widgetAccentable()})
          .lineLimit(1);
  const View today = If(scene.selectedDay.has_value(), [&] {
    return Button(ShowTimelineDayIntent(std::nullopt, entry.pageID),
                  LocalizedText("Today")
                      .font(Font::system(kTodayButtonSize, FontWeight::Medium))
                      .foregroundStyle(palette.accentColor())
                      .widgetAccentable()
                      .frame(FlexibleFrame{.minWidth = kHitSize, .minHeight = kHitSize})
                      .contentShape(Rectangle()))
        .buttonStyle(ButtonStyle::Plain);
  });
  const View plus =
      WidgetPlus{.destination = deepLink("new-task", std::nullopt, std::nullopt, entry.pageID),
                 .size = kPlusSize,
                 .hitSize = kHitSize}
          .body();
  // The plus is 28 points in a 44-point hit area, 8 to spare on each side. The negative padding
  // lets that spare room run past the edge, so the plus itself lines up with the content.
  return HStack(VerticalAlignment::Center, 0, {title, Spacer(8), today, plus})
      .frame(std::nullopt, TimelineWidgetView::kHeaderHeight)
      .padding(Edges::Trailing, -8);
}

View cardRows(const OrvelWidgetEntry& entry, const TimelineWidgetView::Scene& scene,
              const TimelinePlan& plan, const WidgetPalette& palette, const Calendar& calendar) {
  if (scene.items.empty()) {
    // The message takes the height of one full card, matching the single row the plan counts for
    // an empty scene.
    return LocalizedText(scene.selectedDay ? "No to-dos on this day" : "No upcoming to-dos")
        .font(Font::system(kEmptyTextSize))
        .foregroundStyle(palette.mutedTextColor())
        .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
        .frame(std::nullopt, TimelineWidgetView::kCardHeight);
  }
  const auto slot = [&](std::size_t index) {
    // A clear filler keeps a lone card at half the width: with 3 items in two rows, index 3 is
    // empty.
    if (index >= scene.items.size()) {
      return View(Color::clear())
          .frame(FlexibleFrame{.maxWidth = kInfinity, .maxHeight = plan.cardHeight});
    }
    const Item& item = scene.items[index];
    return TimelineCard{.item = item,
                        .referenceDay = scene.referenceDay,
                        .itemDay = itemDayOf(item, *entry.snapshot, calendar),
                        .height = plan.cardHeight,
                        .palette = palette}
        .body();
  };
  std::vector<View> rows;
  for (std::int64_t r = 0; r < plan.rows; ++r) {
    const auto first = static_cast<std::size_t>(r * 2);
    rows.push_back(HStack(VerticalAlignment::Center, TimelineWidgetView::kCardSpacing,
                          {slot(first), slot(first + 1)}));
  }
  return VStack(HorizontalAlignment::Center, TimelineWidgetView::kCardSpacing, std::move(rows));
}

View content(const OrvelWidgetEntry& entry, const TimelineWidgetView::Scene& scene, Size size,
             const WidgetPalette& palette, const TextMeasurer& measurer, const Calendar& calendar) {
  // Plan and metrics are taken from the same size, so the padding, gaps and row height drawn below
  // are those the plan subtracted.
  const TimelinePlan plan = TimelineWidgetView::makePlan(entry, scene, size, measurer, calendar);
  const TimelineWidgetView::Metrics m = TimelineWidgetView::metrics(scene.isLarge, size.height);

  std::vector<View> column;
  if (scene.isLarge) column.push_back(header(entry, scene, palette, calendar));
  // Layout and lane limit have to come from one plan: the limit sets the strip's height and the
  // layout places marks in its lanes.
  column.push_back(TimelineStrip{
      .date = entry.date,
      .window = scene.window,
      .layout = plan.layout,
      .nextLabel =
          nextLabelText(*entry.snapshot, scene.window, scene.referenceDay, entry.pageID, calendar),
      .laneLimit = plan.laneLimit,
      .palette = palette}
                       .body());
  column.push_back(cardRows(entry, scene, plan, palette, calendar));
  if (scene.calendarMode) {
    // The spacer pushes the calendar to the foot. It shares the calendar's place in the column,
    // so the column has the one gap above the calendar that `makePlan` reserves.
    const View grid = TimelineCalendarGrid{.date = entry.date,
                                           .snapshot = entry.snapshot,
                                           .pageID = entry.pageID,
                                           .selectedDay = scene.selectedDay,
                                           .rowHeight = m.rowHeight,
                                           .palette = palette}
                          .body();
    column.push_back(VStack(HorizontalAlignment::Leading, 0, {Spacer(0), grid}));
  }
  return VStack(HorizontalAlignment::Leading, m.spacing, std::move(column))
      .padding(Edges::Horizontal, TimelineWidgetView::kHorizontalPadding)
      .padding(Edges::Vertical, m.padding)
      .frame(
          FlexibleFrame{.maxWidth = kInfinity,
                        .maxHeight = kInfinity,
                        .alignment = scene.isLarge ? Alignment::topLeading : Alignment::leading});
}

}  // namespace

View TimelineWidgetView::body() const {
  const OrvelWidgetEntry shown = entry;
  return EnvironmentReader([shown](const EnvironmentValues& env) {
    const Calendar& calendar = env.get<CalendarKey>();
    const Scene scene = TimelineWidgetView::scene(shown, env.get<WidgetFamilyKey>(), calendar);
    const auto drawn = [&](const WidgetPalette& palette) {
      // This closure runs once a size is known, so it owns copies of what it needs and reads the
      // calendar again from its own environment copy.
      return GeometryReader([shown, scene, palette, env](Size size) {
        return content(shown, scene, size, palette, layoutMeasurer(env), env.get<CalendarKey>());
      });
    };
    return widgetChrome(env, shown.snapshot->theme, shown.appearance, drawn)
        .widgetURL(ledgerLink());
  });
}

View timelineWidgetView(const OrvelWidgetEntry& entry) {
  return TimelineWidgetView{.entry = entry}.body();
}

}  // namespace orvel
