/*
 * Draws a grid of quick-log templates under a small header link, with each cell acting as a button
 * or a link. At layout time `body` reads the family, calendar and clock from the environment,
 * picks the templates, derives the grid shape and cell metrics from their number, and then builds
 * the rows once the size is known. Two views of the running timer are kept apart: `activeTimer`
 * decides what is drawn as running and what can be undone, while `timerSeenByTap` decides whether
 * a timer cell gets a button. The entry must carry a snapshot, since nearly every step reads it.
 */
#include "views/quicklog/QuickRecordEntryView.h"

#include <algorithm>
#include <cmath>

#include "ledger/RecordPages.h"
#include "model/AllPagesID.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/quicklog/QuickLogClock.h"
#include "views/quicklog/QuickLogStatusText.h"
#include "views/quicklog/QuickLogUndo.h"
#include "views/quicklog/RunningTimerText.h"
#include "views/quicklog/WidgetRecordSymbol.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::localizedFormat;
using platform::foundation::Uuid;
using platform::widgetkit::WidgetFamily;
using Template = OrvelWidgetSnapshot::QuickTemplate;
using Timer = OrvelWidgetSnapshot::RunningTimer;

namespace {

constexpr double kStackSpacing = 4;
constexpr double kHeaderHeight = 18;
constexpr double kRowSpacing = 2;
constexpr double kMinimumScale = 0.75;

// A countdown that has ended at `moment`; a timer without a start or a countdown never ends.
bool countdownHasEnded(const Timer& timer, platform::foundation::Date moment) {
  const auto end = timer.countdownEnd();
  // An end equal to `moment` counts as ended: a countdown to 10:00 is over in an entry dated
  // 10:00.
  return end && !(*end > moment);
}

// The running timer as the tap handler will see it: the snapshot's, unless the load stops it,
// which it does for a countdown that has ended and has a record to fill. A timer the handler
// still sees keeps other templates from starting one and, without a record, cannot be stopped.
std::optional<Timer> timerSeenByTap(const OrvelWidgetEntry& entry) {
  const auto& timer = entry.snapshot->runningTimer;
  // This differs from `activeTimer` only for an ended countdown without a record: that one is
  // still returned here, so timer cells become links although no cell is drawn as running.
  if (!timer || (timer->recordID && countdownHasEnded(*timer, entry.date))) return std::nullopt;
  return timer;
}

View header(const QuickRecordEntryView& view, WidgetFamily family, const WidgetPalette& palette) {
  const bool small = family == WidgetFamily::systemSmall;
  const View label =
      HStack(VerticalAlignment::Center, 3, {SystemImage("plus"), LocalizedText("New")})
          .font(Font::system(small ? 11 : 13, FontWeight::Medium))
          .foregroundStyle(palette.accentColor())
          .widgetAccentable(true);
  // The spacer pushes the link to the trailing edge; only the height is fixed, so the row takes
  // the width it is offered.
  return HStack({Spacer(), Link(view.newRecordLink(), label)}).frame(std::nullopt, kHeaderHeight);
}

View emptyGrid(const QuickRecordEntryView& view, const WidgetPalette& palette) {
  // The flexible frame is inside the link, so the link spans the whole grid area and not just the
  // words.
  return Link(view.newRecordLink(),
              LocalizedText("Add quick logs")
                  .font(Font::system(14))
                  .foregroundStyle(palette.mutedTextColor())
                  .frame(FlexibleFrame{.maxWidth = kInfinity, .maxHeight = kInfinity}));
}

// What all cells of one layout pass share. Apart from the family and the cell size these are
// references, so a context must not outlive the layout call that builds it.
struct CellContext {
  const QuickRecordEntryView& view;
  WidgetFamily family;
  const WidgetPalette& palette;
  const QuickRecordEntryView::CellMetrics& metrics;
  const std::optional<Timer>& activeTimer;
  const platform::foundation::Calendar& calendar;
  const platform::foundation::Clock& clock;
  Size cell;
};

// The third line of a cell. `isRunning` may be true only when `activeTimer` holds a value, because
// the timer is dereferenced without another check; `cell` derives the flag that way.
View statusLine(const CellContext& context, const Template& quickTemplate, bool isRunning) {
  const double size = context.metrics.statusSize;
  if (isRunning) {
    // Monospaced digits keep the text from changing width as the time counts on.
    return timerText(*context.activeTimer)
        .font(Font::system(size, FontWeight::Medium).withMonospacedDigits())
        .foregroundStyle(context.palette.accentColor())
        .widgetAccentable(true)
        .multilineTextAlignment(TextAlignment::Center)
        .frame(FlexibleFrame{.maxWidth = kInfinity})
        .lineLimit(1)
        .minimumScaleFactor(kMinimumScale);
  }
  // In the small family only a running timer gets a status line; idle cells show just symbol and
  // title.
  if (context.family == WidgetFamily::systemSmall) return EmptyView();
  return Text(
             quickLogStatusText(quickTemplate, context.view.entry, context.calendar, context.clock))
      .font(Font::system(size))
      .foregroundStyle(context.palette.mutedTextColor())
      .lineLimit(1)
      .minimumScaleFactor(kMinimumScale);
}

View cell(const CellContext& context, const Template& quickTemplate) {
  const auto& metrics = context.metrics;
  // Ids are compared only when a timer is active, so with none no cell is running.
  const bool isRunning = context.activeTimer && context.activeTimer->templateID == quickTemplate.id;
  const bool canUndo = context.view.canUndo(quickTemplate);
  const View content = VStack(HorizontalAlignment::Center, metrics.spacing,
                              {WidgetRecordSymbol{.quickTemplate = quickTemplate,
                                                  .size = metrics.symbolSize,
                                                  .badgeSize = metrics.badgeSize,
                                                  .isRunning = isRunning,
                                                  .canUndo = canUndo,
                                                  .palette = context.palette}
                                   .body()
                                   .frame(std::nullopt, metrics.symbolFrameHeight),
                               Text(quickTemplate.title)
                                   .font(Font::system(metrics.titleSize))
                                   .foregroundStyle(context.palette.inkColor())
                                   .lineLimit(1)
                                   .minimumScaleFactor(kMinimumScale),
                               statusLine(context, quickTemplate, isRunning)})
                           .frame(context.cell.width, context.cell.height)
                           .contentShape(Rectangle());

  // `templateButton` fills at most one of the two intents, and the link is the fallback when both
  // are empty.
  const auto control = context.view.templateButton(quickTemplate);
  View tappable;
  if (control.record) {
    tappable = Button(*control.record, content).buttonStyle(ButtonStyle::Plain);
  } else if (control.timer) {
    tappable = Button(*control.timer, content).buttonStyle(ButtonStyle::Plain);
  } else {
    tappable = Link(control.link, content);
  }
  // Link controls come with an empty label, which is skipped so that it does not replace what the
  // cell's own texts say.
  if (!control.accessibilityLabel.empty()) {
    tappable = tappable.accessibilityLabel(control.accessibilityLabel);
  }
  // The frame and content shape are repeated on the finished control, so the tap area matches the
  // grid cell and gaps between symbol and texts respond too.
  return tappable.frame(context.cell.width, context.cell.height).contentShape(Rectangle());
}

}  // namespace

std::size_t QuickRecordEntryView::templateLimit(WidgetFamily family) {
  switch (family) {
    case WidgetFamily::systemSmall:
      return 4;
    case WidgetFamily::systemMedium:
      return 8;
    case WidgetFamily::systemLarge:
      return 16;
  }
  // Reached only by a value outside the three families, since each case above returns.
  platform::foundation::fatal("QuickRecordEntryView: unknown family");
}

QuickRecordEntryView::GridShape QuickRecordEntryView::gridShape(WidgetFamily family,
                                                                std::size_t templateCount) {
  const std::size_t maxColumns = family == WidgetFamily::systemSmall ? 2 : 4;
  // At least one column even without templates, which keeps the division below from dividing by
  // zero.
  const std::size_t columns = std::min(std::max<std::size_t>(templateCount, 1), maxColumns);
  // Rounds up: 5 templates in a medium widget give 4 columns and (5 + 3) / 4 = 2 rows; none give 1
  // column and 1 row.
  const std::size_t rows = std::max<std::size_t>(1, (templateCount + columns - 1) / columns);
  // Only a large widget with one or two rows gets the roomy metrics: 8 templates fill 2 rows and
  // stay roomy, while 9 need a third and turn compact.
  return {.columns = columns,
          .rows = rows,
          .compact = !(family == WidgetFamily::systemLarge && rows <= 2)};
}

QuickRecordEntryView::CellMetrics QuickRecordEntryView::cellMetrics(WidgetFamily family,
                                                                    bool compact) {
  if (family == WidgetFamily::systemSmall) return {};
  if (compact) {
    // The status size and spacing are not named here and keep the defaults of `CellMetrics`.
    return {.symbolSize = 22, .badgeSize = 12, .symbolFrameHeight = 28, .titleSize = 11};
  }
  return {.symbolSize = 26,
          .badgeSize = 11.96,
          .symbolFrameHeight = 32,
          .titleSize = 13,
          .statusSize = 10,
          .spacing = 7};
}

std::vector<Template> QuickRecordEntryView::templates(WidgetFamily family) const {
  // Asks for the page's templates without a limit, then cuts the list to the family's, keeping the
  // first ones in their order.
  auto all = recordPageTemplates(*entry.snapshot, entry.pageID, kNoTemplateLimit);
  if (all.size() > templateLimit(family)) all.resize(templateLimit(family));
  return all;
}

std::optional<Uuid> QuickRecordEntryView::templatePage(const Template& quickTemplate) const {
  // With all pages shown, the entry's id names no single page, so the template's own page is
  // looked up; otherwise every template shares the entry's resolved page.
  if (entry.pageID == allPagesID())
    return recordPageIDOfTemplate(*entry.snapshot, quickTemplate.id);
  return resolvedRecordPage(*entry.snapshot, entry.pageID);
}

std::optional<Timer> QuickRecordEntryView::activeTimer() const {
  const auto& timer = entry.snapshot->runningTimer;
  // An ended countdown counts as not running even while the snapshot still holds it, so its cell
  // falls back to the ordinary status text.
  if (!timer || countdownHasEnded(*timer, entry.date)) return std::nullopt;
  return timer;
}

bool QuickRecordEntryView::canUndo(const Template& quickTemplate) const {
  return undoableQuickAction(quickTemplate, entry, activeTimer()).has_value();
}

QuickRecordEntryView::CellControl QuickRecordEntryView::templateButton(
    const Template& quickTemplate) const {
  const auto page = templatePage(quickTemplate);
  const std::string& title = quickTemplate.title;
  if (quickTemplate.actsFromWidget()) {
    if (quickTemplate.inputMode == "oneTap") {
      // The intent is the same for both labels; `canUndo` changes only the wording.
      return {.record = RecordQuickTemplateIntent(quickTemplate.id.uuidString(), page),
              .accessibilityLabel =
                  localizedFormat(canUndo(quickTemplate) ? "Undo %@" : "Log %@ once", {title})};
    }
    if (quickTemplate.inputMode == "timer") {
      // A button only where the tap handler will act: it starts a timer when it sees none and
      // stops only the template's own timer that has a record to fill.
      const auto seen = timerSeenByTap(entry);
      // No timer is in the way, so this template may start one; `true` asks for a start and
      // `false` below for a stop.
      if (!seen) {
        return {.timer = QuickTimerIntent(quickTemplate.id, true, page),
                .accessibilityLabel = localizedFormat("Start %@", {title})};
      }
      if (seen->templateID == quickTemplate.id && seen->recordID) {
        return {.timer = QuickTimerIntent(quickTemplate.id, false, page),
                .accessibilityLabel =
                    localizedFormat(canUndo(quickTemplate) ? "Undo %@" : "Stop %@", {title})};
      }
    }
  }
  // Also reached by a timer template while another template's timer is seen, or while its own has
  // no record: the tap then opens the record link instead.
  return {.link = deepLink("record", quickTemplate.id, std::nullopt, page)};
}

std::string QuickRecordEntryView::newRecordLink() const {
  return deepLink("new-record", std::nullopt, std::nullopt,
                  resolvedRecordPage(*entry.snapshot, entry.pageID));
}

View QuickRecordEntryView::body() const {
  // The reader below runs later, when this object may be gone (`quickRecordEntryView` calls `body`
  // on a temporary), so it captures a copy.
  const QuickRecordEntryView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const OrvelWidgetEntry& entry = view.entry;
    const WidgetFamily family = env.get<WidgetFamilyKey>();
    const auto clock = quickLogClock(env, entry.date);
    const auto templates = view.templates(family);
    const GridShape shape = gridShape(family, templates.size());
    const CellMetrics metrics = cellMetrics(family, shape.compact);
    const auto active = view.activeTimer();
    const platform::foundation::Calendar calendar = env.get<CalendarKey>();

    const auto drawn = [&](const WidgetPalette& palette) {
      // Captures by value, so the grid's layout relies on nothing from the enclosing call; the
      // copied pointer also keeps the clock alive for the contexts.
      const View grid = GeometryReader([=](Size size) {
        if (templates.empty()) return emptyGrid(view, palette);
        const double columns = static_cast<double>(shape.columns);
        const double rows = static_cast<double>(shape.rows);
        // The gaps come off first: 100 points and 2 rows give (100 - 2) / 2 = 49 points a row.
        double cellHeight = (size.height - kRowSpacing * (rows - 1)) / rows;
        // Written as a negation so that it catches NaN as well as a negative height from a very
        // small widget.
        if (!(cellHeight >= 0)) cellHeight = 0;
        const CellContext context{view,   family,   palette, metrics,
                                  active, calendar, *clock,  {size.width / columns, cellHeight}};
        std::vector<View> gridRows;
        for (std::size_t row = 0; row < shape.rows; ++row) {
          std::vector<View> cells;
          // The last row may be short: with 5 templates in 4 columns it covers only index 4.
          const std::size_t end = std::min((row + 1) * shape.columns, templates.size());
          for (std::size_t i = row * shape.columns; i < end; ++i) {
            cells.push_back(cell(context, templates[i]));
          }
          // The leading alignment keeps a short row's cells under the first columns instead of
          // centring them.
          gridRows.push_back(
              HStack(VerticalAlignment::Top, 0, std::move(cells))
                  .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
                  .frame(std::nullopt, cellHeight));
        }
        return VStack(HorizontalAlignment::Leading, kRowSpacing, std::move(gridRows));
      });
      return VStack(HorizontalAlignment::Leading, kStackSpacing,
                    {header(view, family, palette), grid})
          .padding(Edges::Horizontal, family == WidgetFamily::systemSmall ? 10 : 18)
          .padding(Edges::Vertical, family == WidgetFamily::systemLarge ? 14 : 10);
    };
    // Passes the chosen clock down, so views inside that read `ClockKey` measure with the same one
    // as the status texts, also when the host gave none.
    return widgetChrome(env, entry.snapshot->theme, entry.appearance, drawn)
        .environment<ClockKey>(clock);
  });
}

View quickRecordEntryView(const OrvelWidgetEntry& entry) {
  return QuickRecordEntryView{.entry = entry}.body();
}

}  // namespace orvel
