/*
 * Measures the rows before drawing them, so that no row is cut off at the bottom. Once the layout
 * gives a size, `body` gets a height for each item from `agendaRowHeight`, asks `fittingRowCount`
 * how many fit, and builds an `AgendaRow` for just those, passing on the measured height.
 * Measuring and drawing share the font functions and the scaled sizes, and the count is right only
 * while they agree.
 */
#include "views/planning/AgendaTaskList.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/ItemRules.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "platform/ui/TextBlock.h"
#include "views/planning/AgendaCompletionControl.h"
#include "views/planning/AgendaRow.h"
#include "views/planning/AgendaTaskLink.h"
#include "views/planning/LayoutMeasurer.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kAllDayMinimum = 22;
constexpr double kTimedMinimum = 44;
constexpr double kEmptyDayTextSize = 12;
constexpr Animation kListAnimation{.curve = Animation::Curve::EaseOut, .duration = 0.24};

}  // namespace

Font agendaTitleFont(double size) { return Font::system(size, FontWeight::Medium); }

Font agendaTimeFont(double size) { return Font::system(size).withMonospacedDigits(); }

double agendaRowHeight(const Item& item, double titleSize, double timeTextSize, double width,
                       const TextMeasurer& measurer, const Calendar& calendar) {
  const double titleLine = std::ceil(measurer.metrics(agendaTitleFont(titleSize)).lineHeight());
  if (item.isAllDay) {
    const double height = titleLine + 2;
    // The explicit test is needed because `std::max` with a non-number first returns that
    // non-number. A title line of 17 gives 19, raised to 22.
    return std::isnan(height) ? kAllDayMinimum : std::max(height, kAllDayMinimum);
  }
  // The check control takes its width first. The floor of 1 keeps the wrapping width positive in a
  // list narrower than the control.
  double textWidth = std::max(width - AgendaCompletionControl::kWidth, 1.0);
  // A width that is no number passes through the `std::max` above; the time is then measured as if
  // it had unlimited room.
  if (std::isnan(textWidth)) textWidth = std::numeric_limits<double>::max();
  const Size time = boundingSize(measurer, timeRangeText(item, calendar),
                                 agendaTimeFont(timeTextSize), textWidth);
  // A title line of 17 and a time wrapped to 27 give 17 + 27 + 6 = 50. `AgendaRow` uses 2 of the 6
  // points as the gap between the texts.
  const double height = titleLine + std::ceil(time.height) + 6;
  if (std::isnan(height)) return kTimedMinimum;
  return std::max(height, kTimedMinimum);
}

// Rows of 44, 22 and 44 in a height of 100 add up to 44, 66 and 110, so two fit. Counting stops at
// the first row that does not fit; a shorter one further down is not moved up.
std::size_t fittingRowCount(const std::vector<double>& rowHeights, double height) {
  std::size_t count = 0;
  double total = 0;
  for (double row : rowHeights) {
    total += row;
    // Written so that a height that is no number fits nothing.
    if (!(total <= height)) break;
    ++count;
  }
  return count;
}

View AgendaTaskList::body() const {
  const AgendaTaskList list = *this;
  return EnvironmentReader([list](const EnvironmentValues& env) {
    const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
    const double titleSize = list.titleSize.value(typeSize);
    const double timeSize = list.timeTextSize.value(typeSize);
    const bool reduceMotion = env.get<ReduceMotionKey>();
    return GeometryReader([list, env, titleSize, timeSize, reduceMotion](Size size) {
      const TextMeasurer& measurer = layoutMeasurer(env);
      std::vector<double> heights;
      for (const Item& item : list.items) {
        heights.push_back(agendaRowHeight(item, titleSize, timeSize, size.width, measurer,
                                          env.get<CalendarKey>()));
      }
      const std::size_t count = fittingRowCount(heights, size.height);
      // The shown items are a prefix of the list, so `heights[i]` below still belongs to
      // `shown[i]`.
      const std::vector<Item> shown(list.items.begin(),
                                    list.items.begin() + static_cast<std::ptrdiff_t>(count));
      std::vector<View> rows;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const AgendaRow row{.item = shown[i],
                            .height = heights[i],
                            .titleSize = titleSize,
                            .timeTextSize = timeSize,
                            .palette = list.palette};
        rows.push_back(
            row.body().transition(reduceMotion ? Transition::Identity : Transition::Opacity));
      }
      const View emptyDay = If(list.isEmptyDay, [&] {
        return LocalizedText("No events today")
            .font(Font::system(kEmptyDayTextSize))
            .foregroundStyle(list.palette.mutedTextColor());
      });
      // The spacing must stay 0, as `fittingRowCount` allows for none. The animation is keyed on
      // the shown rows, so a change among the rows left out does not start it.
      return VStack(HorizontalAlignment::Leading, 0, {Group(std::move(rows)), emptyDay, Spacer(0)})
          .frame(FlexibleFrame{
              .maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = Alignment::topLeading})
          .animation(reduceMotion ? std::nullopt : std::optional<Animation>(kListAnimation),
                     agendaItemsIdentity(shown));
    });
  });
}

}  // namespace orvel
