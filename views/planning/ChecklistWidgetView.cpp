/*
 * Draws the checklist widget: a title with its open count, a plus link and a list of to-do and
 * step lines cut to the height available. Data runs one way: the entry's snapshot gives the listed
 * to-dos, these are reduced to the visible ones, turned into lines, and fitted once the geometry
 * reader reports the list's size. The body does the work on the entry once and then builds the
 * views for a palette, while the public methods expose the same stages through the same helpers.
 * The entry must hold a snapshot, since it is dereferenced without a check.
 */
#include "views/planning/ChecklistWidgetView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "ledger/Checklists.h"
#include "model/ItemRules.h"
#include "platform/foundation/Fatal.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/ChecklistRow.h"
#include "views/planning/ChecklistStepRow.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::localized;
using platform::foundation::localizedFormat;
using platform::widgetkit::WidgetFamily;
using Item = OrvelWidgetSnapshot::ChecklistItem;

namespace {

// Small and medium widgets list at most this many to-dos, however much height they have; large
// ones are bounded by height alone.
constexpr std::int64_t kMaxTasksOutsideLarge = 4;
// The two step limits apply to each to-do separately, not to the list as a whole.
constexpr std::int64_t kLargeStepLimit = 3;
constexpr std::int64_t kStepLimit = 2;
constexpr double kMinimumRowHeight = 24;
// Slack in points when adding up line heights. Rows that were sized to fill the height exactly may
// sum to slightly more through floating-point rounding, and without the slack the last one would
// be dropped.
constexpr double kFitTolerance = 0.5;
constexpr double kStepShare = 0.8;
constexpr double kNoItemsTextSize = 12;
constexpr double kPlusHitSize = 44;
constexpr Animation kCountAnimation{.curve = Animation::Curve::EaseInOut, .duration = 0.28};
constexpr Animation kListAnimation{.curve = Animation::Curve::EaseOut, .duration = 0.24};

// The integer part of a non-negative quotient, held to a count a list can have.
std::int64_t wholeCount(double value) {
  constexpr double kMost = 1 << 20;
  // Written as a negation so that a value that is no number gives 0 as well. The cap below keeps
  // an infinite quotient, from a division by zero for instance, out of the integer conversion,
  // where it would be undefined. 4.5 gives 4.
  if (!(value > 0)) return 0;
  return static_cast<std::int64_t>(std::floor(std::min(value, kMost)));
}

std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // A wrapped sum would turn negative and make moreStepCount report no further steps, so overflow
  // yields the largest value instead. Meant for counts, which are not negative.
  if (__builtin_add_overflow(a, b, &sum)) return std::numeric_limits<std::int64_t>::max();
  return sum;
}

std::vector<Item> listedItems(const OrvelWidgetEntry& entry, const Calendar& calendar) {
  return checklistItems(*entry.snapshot, entry.checklistID, entry.pageID, entry.checklistTimeRange,
                        entry.date, calendar);
}

std::vector<Item> visibleOf(std::vector<Item> items, const OrvelWidgetEntry& entry) {
  if (entry.showCompleted) {
    // Open to-dos come first and done ones after, each group in its listed order: done A, open B,
    // done C, open D becomes B, D, A, C. An unstable partition could shuffle them between
    // drawings.
    std::stable_partition(items.begin(), items.end(),
                          [](const Item& item) { return !item.isDone; });
  } else {
    // Whether a done to-do may still show is judged at the entry's date, not at the current time,
    // so the same entry gives the same list each time it is drawn.
    std::erase_if(items, [&](const Item& item) { return !isOpenOrLingering(item, entry.date); });
  }
  return items;
}

std::int64_t openCountOf(const std::vector<Item>& items) {
  return std::count_if(items.begin(), items.end(), [](const Item& item) { return !item.isDone; });
}

// The lines of `visible`, whose to-dos it gives up: each line's to-do comes without its list of
// steps, which only the visible-steps rule reads, so that the lines, the rows and every copy the
// layout makes of them hold a to-do's own fields and the few steps drawn, however many it lists.
std::vector<ChecklistLine> linesOf(std::vector<Item> visible, const OrvelWidgetEntry& entry,
                                   WidgetFamily family) {
  // A limit of 0 asks for no step lines. Small widgets take that path even with steps switched on;
  // their open to-dos are given a step summary in the row instead, in lineRow.
  std::int64_t limit = kStepLimit;
  if (!entry.showSteps || family == WidgetFamily::systemSmall) {
    limit = 0;
  } else if (family == WidgetFamily::systemLarge) {
    limit = kLargeStepLimit;
  }
  std::vector<ChecklistLine> lines;
  for (Item& item : visible) {
    // Has to run before the steps are cleared on the next line, as it picks the steps to show from
    // them. The clearing in turn comes before the copies made for the lines below.
    const VisibleSteps shown = visibleSteps(item, entry.date, entry.showCompleted, limit);
    item.steps.reset();
    const std::int64_t shownOpen =
        std::count_if(shown.steps.begin(), shown.steps.end(),
                      [](const OrvelWidgetSnapshot::ChecklistStep& step) { return !step.isDone; });
    // Two open steps shown and three hidden give 5. The total is stored on every step line of the
    // to-do, because which of them ends up last is known only after fitting.
    const std::int64_t openTotal = saturatingSum(shownOpen, shown.hiddenCount);
    lines.push_back(ChecklistLine::task(item));
    for (const auto& step : shown.steps)
      lines.push_back(ChecklistLine::step(item, step, openTotal));
  }
  return lines;
}

std::int64_t linesIdentity(const std::vector<FittedChecklistLine>& fitted) {
  std::string ids;
  // Only the ids and their order enter the hash, so the list's animation is keyed to lines
  // appearing, leaving or moving, and not to a changed title or tick. The comma marks where one id
  // ends and the next begins.
  for (const FittedChecklistLine& line : fitted) ids += line.line.id() + ",";
  return static_cast<std::int64_t>(std::hash<std::string>{}(ids));
}

// Everything the three layouts place, worked out once per drawing.
struct ChecklistParts {
  View titleAndCount;
  View plus;
  View lineList;
};

// The plus control's look: a symbol of `symbolSize` on a faint disc of `circleSize`, placed by
// `alignment` in a 44-point square that takes the tap.
View plusLabel(const WidgetPalette& palette, double symbolSize, double circleSize,
               Alignment alignment) {
  // The disc is smaller than the square that takes the tap, so `alignment` decides on which side
  // the empty part lies. With a 24-point disc placed trailing, the 20 spare points are on the
  // leading side and the disc meets the content's edge.
  const Color color = palette.accentColor();
  return SystemImage("plus")
      .font(Font::system(symbolSize, FontWeight::Semibold))
      .foregroundStyle(color)
      .frame(circleSize, circleSize)
      .background(Fill(Circle(), color.opacity(palette.isThemed() ? 0.16 : 0.18)))
      .frame(kPlusHitSize, kPlusHitSize, alignment)
      .contentShape(Rectangle())
      .widgetAccentable();
}

// The plus's look in the family: beside the title in small and large widgets, at the foot of
// the header column in medium ones.
View familyPlusLabel(const WidgetPalette& palette, WidgetFamily family) {
  switch (family) {
    case WidgetFamily::systemSmall:
      return plusLabel(palette, 14, 24, Alignment::trailing);
    case WidgetFamily::systemMedium:
      return plusLabel(palette, 20, 30, Alignment::bottomLeading);
    case WidgetFamily::systemLarge:
      return plusLabel(palette, 20, 32, Alignment::trailing);
  }
  // Reached only with a value outside the three cases. Supporting another family takes a case here
  // and one in familyLayout.
  platform::foundation::fatal("ChecklistWidgetView: unknown family");
}

View plusControl(const std::string& destination, const WidgetPalette& palette,
                 WidgetFamily family) {
  return Link(destination, familyPlusLabel(palette, family)).accessibilityLabel(localized("New"));
}

View titleAndCount(const std::string& title, double titleSize, std::int64_t openCount,
                   double countSize, const WidgetPalette& palette, bool reduceMotion) {
  // A long title first shrinks to as little as 85% of its size and is cut after that. The count
  // has a fixed size and a higher priority, so it stays whole beside it.
  const View titleText = Text(title)
                             .font(Font::system(titleSize, FontWeight::Medium))
                             .foregroundStyle(palette.inkColor())
                             .lineLimit(1)
                             .minimumScaleFactor(0.85);
  const View count =
      LocalizedText("%lld", {openCount})
          .font(Font::system(countSize).withMonospacedDigits())
          .foregroundStyle(palette.mutedTextColor())
          .contentTransition(reduceMotion ? ContentTransition::Identity
                                          : ContentTransition::NumericText)
          .animation(reduceMotion ? std::nullopt : std::optional<Animation>(kCountAnimation),
                     openCount)
          .fixedSize()
          .layoutPriority(1)
          .accessibilityLabel(localizedFormat("%lld incomplete to-dos", {openCount}));
  // Title and count are read out as one element, with the count's spoken label in place of the
  // bare number.
  return HStack(VerticalAlignment::FirstTextBaseline, 6, {titleText, count})
      .accessibilityElement(AccessibilityChildBehavior::Combine);
}

// What the line list draws from: the lines before fitting, whether any to-do is visible at all,
// and the scaled sizes.
struct LineListInput {
  OrvelWidgetEntry entry;
  WidgetFamily family = WidgetFamily::systemMedium;
  std::vector<ChecklistLine> lines;
  // Kept apart from the fitted lines, so that a list area too low for even one line stays blank
  // and does not claim that there are no items.
  bool hasVisibleItems = false;
  // Scaled heights of one line of text, in points; checklistLineMetrics adds the space around
  // them.
  double taskLine = 0;
  double stepLine = 0;
  WidgetPalette palette;
  bool reduceMotion = false;
};

View lineRow(const FittedChecklistLine& fitted, const ChecklistLineMetrics& metrics,
             const LineListInput& input) {
  // A step line is drawn at the step height and a to-do line at the row height, the same two
  // numbers fitLines added up. Using other heights here would let the list outgrow its space.
  if (const ChecklistLine::Step* step = fitted.line.asStep()) {
    return ChecklistStepRow{.item = step->item,
                            .step = step->step,
                            .moreCount = fitted.more,
                            .rowHeight = metrics.stepHeight}
        .body();
  }
  const Item& item = fitted.line.item();
  // Only small widgets show the summary, since linesOf gives them no step lines; elsewhere it
  // would repeat what the lines below the to-do say. Done to-dos go without it.
  const bool showsSummary =
      input.entry.showSteps && input.family == WidgetFamily::systemSmall && !item.isDone;
  return ChecklistRow{.item = item,
                      .rowHeight = metrics.rowHeight,
                      .date = input.entry.date,
                      .stepSummary = showsSummary ? stepSummary(item) : std::nullopt}
      .body();
}

View lineList(LineListInput input) {
  return GeometryReader([input = std::move(input)](Size size) {
    // Fitting has to wait until here, because the height left for the list is known only after the
    // layout has placed the header and the padding.
    const ChecklistLineMetrics metrics =
        checklistLineMetrics(input.family, size.height, input.taskLine, input.stepLine);
    const auto fitted = fitLines(input.lines, metrics.maxTasks, metrics.height, metrics.rowHeight,
                                 metrics.stepHeight);
    const Transition transition = input.reduceMotion ? Transition::Identity : Transition::Opacity;
    const View rows = ForEach(fitted, [&](const FittedChecklistLine& line) {
      return lineRow(line, metrics, input).transition(transition);
    });
    const View noItems = If(!input.hasVisibleItems, [&] {
      return LocalizedText("No items")
          .font(Font::system(kNoItemsTextSize))
          .foregroundStyle(input.palette.mutedTextColor())
          .transition(transition);
    });
    // The spacer takes up the height the lines do not use, which keeps them at the top.
    return VStack(HorizontalAlignment::Leading, 0, {rows, noItems, Spacer(0)})
        .frame(FlexibleFrame{
            .maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = Alignment::topLeading})
        .animation(input.reduceMotion ? std::nullopt : std::optional<Animation>(kListAnimation),
                   linesIdentity(fitted));
  });
}

View familyLayout(WidgetFamily family, const ChecklistParts& parts) {
  switch (family) {
    case WidgetFamily::systemSmall:
      // The title row is held to 36 points although the plus's tap square is 44, so the square
      // reaches past the row without pushing the list down.
      return VStack(
                 HorizontalAlignment::Leading, 4,
                 {HStack(VerticalAlignment::Center, 4, {parts.titleAndCount, Spacer(2), parts.plus})
                      .frame(std::nullopt, 36),
                  parts.lineList})
          .padding(EdgeInsets{.top = 8, .leading = 16, .bottom = 12, .trailing = 16});
    case WidgetFamily::systemMedium:
      // The header is a column of fixed width that fills the height, and the spacer inside it
      // pushes the plus to the foot. The list gets the remaining width.
      return HStack(VerticalAlignment::Top, 12,
                    {VStack(HorizontalAlignment::Leading, std::nullopt,
                            {parts.titleAndCount, Spacer(), parts.plus})
                         .frame(82, std::nullopt, Alignment::leading)
                         .frame(FlexibleFrame{.maxHeight = kInfinity,
                                              .alignment = Alignment::topLeading}),
                     parts.lineList})
          .padding(18);
    case WidgetFamily::systemLarge:
      return VStack(HorizontalAlignment::Leading, 8,
                    {HStack(VerticalAlignment::Center, std::nullopt,
                            {parts.titleAndCount, Spacer(), parts.plus})
                         .frame(std::nullopt, 44),
                     parts.lineList})
          .padding(EdgeInsets{.top = 12, .leading = 20, .bottom = 16, .trailing = 20});
  }
  platform::foundation::fatal("ChecklistWidgetView: unknown family");
}

}  // namespace

// Decides how many to-dos may show and how high the lines are. A medium widget with 90 points of
// height and 18-point text starts from rows of max(18 + 4, 24) = 24, allows min(4, 90 / 20 rounded
// down) = 4 to-dos and squeezes the rows to 90 / 4 = 22.5. With 15-point step text, step lines
// become max(17, 18) = 18.
ChecklistLineMetrics checklistLineMetrics(WidgetFamily family, double height, double taskLine,
                                          double stepLine) {
  ChecklistLineMetrics metrics;
  // A negative height, or one that is no number, becomes 0, which leads to no to-dos at all.
  metrics.height = height >= 0 ? height : 0;
  metrics.rowHeight = std::max(taskLine + 4, kMinimumRowHeight);
  const std::int64_t maxTasks = family == WidgetFamily::systemLarge
                                    ? wholeCount(metrics.height / metrics.rowHeight)
                                    : kMaxTasksOutsideLarge;
  // Dividing by the text height plus 2 guarantees that squeezing the rows below still leaves each
  // one at least that high, so text is not clipped.
  metrics.maxTasks = std::min(maxTasks, wholeCount(metrics.height / (taskLine + 2)));
  // The check also prevents a division by zero. Rows are only ever made lower here; spare height
  // is left empty and not shared out.
  if (metrics.maxTasks > 0) {
    metrics.rowHeight =
        std::min(metrics.height / static_cast<double>(metrics.maxTasks), metrics.rowHeight);
  }
  // Step lines follow the to-do rows at 0.8 of their height, rounded to whole points, but do not
  // go below their own text plus 2.
  metrics.stepHeight = std::max(stepLine + 2, std::round(kStepShare * metrics.rowHeight));
  return metrics;
}

// Keeps the longest run of lines from the start that fits. Both limits end the loop and do not
// skip a line, since a later step would otherwise appear under the wrong to-do. With a height of
// 60, to-dos of 24 and steps of 19, a to-do and two steps add up to 24, 43 and 62, so the second
// step is dropped along with everything after it.
std::vector<FittedChecklistLine> fitLines(const std::vector<ChecklistLine>& lines,
                                          std::int64_t maxTasks, double height, double taskHeight,
                                          double stepHeight) {
  std::vector<ChecklistLine> kept;
  std::int64_t keptTasks = 0;
  double total = 0;
  for (const ChecklistLine& line : lines) {
    const bool isTask = line.isTask();
    if (isTask && keptTasks >= maxTasks) break;
    total += isTask ? taskHeight : stepHeight;
    // Written so that a height that is no number fits nothing.
    if (!(total <= height + kFitTolerance)) break;
    kept.push_back(line);
    if (isTask) ++keptTasks;
  }
  std::vector<FittedChecklistLine> fitted;
  fitted.reserve(kept.size());
  // A second pass, because moreStepCount looks at the following line and at all kept steps, which
  // are not known until the first pass has ended.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    fitted.push_back({.line = kept[i], .more = moreStepCount(i, kept)});
  }
  return fitted;
}

// Gives the number for the last kept step line of a to-do and 0 for any other line or an index
// past the end. With 5 open steps in total and two open ones kept the result is 3; if fitting
// removed one of those two, it is 4.
std::int64_t moreStepCount(std::size_t index, const std::vector<ChecklistLine>& kept) {
  if (index >= kept.size()) return 0;
  const ChecklistLine::Step* line = kept[index].asStep();
  if (!line) return 0;
  const auto& taskID = line->item.id;
  // Relies on the steps of a to-do standing next to each other, as linesOf places them.
  if (index + 1 < kept.size()) {
    const ChecklistLine::Step* next = kept[index + 1].asStep();
    if (next && next->item.id == taskID) return 0;
  }
  // Only open steps are subtracted, as the total counts open ones only; a done step that is shown
  // leaves the number unchanged.
  const std::int64_t keptOpen =
      std::count_if(kept.begin(), kept.end(), [&](const ChecklistLine& other) {
        const ChecklistLine::Step* step = other.asStep();
        return step && step->item.id == taskID && !step->step.isDone;
      });
  return std::max<std::int64_t>(line->openTotal - keptOpen, 0);
}

// This method and the two after it run the stages on their own, while the body calls the helpers
// directly to avoid building the list twice. A change of rule belongs in the helpers, or the two
// would disagree.
std::vector<Item> ChecklistWidgetView::visibleChecklistItems(const Calendar& calendar) const {
  return visibleOf(listedItems(entry, calendar), entry);
}

std::vector<ChecklistLine> ChecklistWidgetView::checklistLines(WidgetFamily family,
                                                               const Calendar& calendar) const {
  return linesOf(visibleChecklistItems(calendar), entry, family);
}

// Counts the listed to-dos before the visibility rule and the fitting, so open ones that find no
// room are included.
std::int64_t ChecklistWidgetView::openCount(const Calendar& calendar) const {
  return openCountOf(listedItems(entry, calendar));
}

// Looks first for a selection that covers all checklists of a page, then for a single selected
// checklist, then falls back on the snapshot's own title. An empty title from the last two becomes
// "Checklist".
std::string ChecklistWidgetView::checklistTitle() const {
  const OrvelWidgetSnapshot& snapshot = *entry.snapshot;
  if (const auto page = allChecklistsPageID(entry.checklistID, entry.pageID)) {
    // A snapshot without pages is treated as having an empty list, which leads to "All", as does a
    // page id that is not found.
    for (const auto& listed : snapshot.pages.value_or(std::vector<OrvelWidgetSnapshot::Page>{})) {
      if (listed.id == *page) return listed.title;
    }
    return localized("All");
  }
  const auto selected = selectedChecklist(snapshot, entry.checklistID, entry.pageID);
  std::string title = selected ? selected->title : snapshot.checklistTitle;
  return title.empty() ? localized("Checklist") : title;
}

// Tries the same selections in the same order as checklistTitle, so the plus adds to the list
// whose name is shown. Keep the two in step.
std::string ChecklistWidgetView::newTaskURL() const {
  const OrvelWidgetSnapshot& snapshot = *entry.snapshot;
  if (const auto page = allChecklistsPageID(entry.checklistID, entry.pageID)) {
    // A selection of all checklists names no single plan, so the link carries the page alone.
    return deepLink("new-task", std::nullopt, std::nullopt, page);
  }
  if (const auto selected = selectedChecklist(snapshot, entry.checklistID, entry.pageID)) {
    return deepLink("new-task", std::nullopt, selected->planID, selected->pageID);
  }
  return deepLink("new-task", std::nullopt, snapshot.checklistPlanID, entry.pageID);
}

View ChecklistWidgetView::body() const {
  // The closure holds a copy of the view, so it does not refer back to this object when it runs.
  const ChecklistWidgetView view = *this;
  return EnvironmentReader([view](const EnvironmentValues& env) {
    const OrvelWidgetEntry& entry = view.entry;
    const Calendar& calendar = env.get<CalendarKey>();
    const WidgetFamily family = env.get<WidgetFamilyKey>();
    const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
    const bool reduceMotion = env.get<ReduceMotionKey>();
    std::vector<Item> listed = listedItems(entry, calendar);
    // Must be counted before the list is moved into visibleOf on the next line. The emptiness
    // check after that likewise has to come before linesOf takes the visible to-dos.
    const std::int64_t openCount = openCountOf(listed);
    std::vector<Item> visible = visibleOf(std::move(listed), entry);
    const bool hasVisibleItems = !visible.empty();
    const std::vector<ChecklistLine> lines = linesOf(std::move(visible), entry, family);
    const double titleSize =
        (family == WidgetFamily::systemSmall ? view.smallTitleSize : view.titleSize)
            .value(typeSize);
    // Takes the palette as a parameter, so the chrome chooses the colours while the lines above
    // are not worked out again. It refers to locals of this closure and may be called only while
    // widgetChrome is running; the line list gets copies because its geometry closure keeps them.
    const auto drawn = [&](const WidgetPalette& palette) {
      const ChecklistParts parts{
          .titleAndCount = titleAndCount(view.checklistTitle(), titleSize, openCount,
                                         view.countSize.value(typeSize), palette, reduceMotion),
          .plus = plusControl(view.newTaskURL(), palette, family),
          .lineList = lineList(LineListInput{.entry = entry,
                                             .family = family,
                                             .lines = lines,
                                             .hasVisibleItems = hasVisibleItems,
                                             .taskLine = view.taskLineHeight.value(typeSize),
                                             .stepLine = view.stepLineHeight.value(typeSize),
                                             .palette = palette,
                                             .reduceMotion = reduceMotion}),
      };
      return familyLayout(family, parts);
    };
    // The widget-wide link covers taps that land on neither a line, a check box nor the plus.
    return widgetChrome(env, entry.snapshot->theme, entry.appearance, drawn).widgetURL(todayLink());
  });
}

View checklistWidgetView(const OrvelWidgetEntry& entry) {
  // Only the entry is set, so the scaled sizes keep their defaults.
  return ChecklistWidgetView{.entry = entry}.body();
}

}  // namespace orvel
