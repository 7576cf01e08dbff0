/*
 * Builds one list row as a check control beside a link, both given the height the caller measured.
 * `agendaRowHeight` measures with the same two fonts and the same time text, so a change to fonts,
 * spacing or texts here must be matched there.
 */
#include "views/planning/AgendaRow.h"

#include "model/ItemRules.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/AgendaCompletionControl.h"
#include "views/planning/AgendaTaskLink.h"
#include "views/planning/AgendaTaskList.h"
#include "views/planning/RepeatMark.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

View AgendaRow::body() const {
  const AgendaRow row = *this;
  return EnvironmentReader([row](const EnvironmentValues& env) {
    const WidgetPalette& palette = row.palette;
    const Color muted = palette.mutedTextColor();
    const View title = Text(row.item.title)
                           .font(agendaTitleFont(row.titleSize))
                           .lineLimit(1)
                           .foregroundStyle(palette.titleColor(row.item.isDone));
    const View repeatMark = If(row.item.repeats.value_or(false), [&] {
      return RepeatMark{.size = kRepeatMarkSize}.body().foregroundStyle(muted);
    });
    // Fixed vertically only: the time wraps to the width on offer but keeps its full wrapped
    // height, which the row's height allows for.
    const View time = If(!row.item.isAllDay, [&] {
      return Text(timeRangeText(row.item, env.get<CalendarKey>()))
          .font(agendaTimeFont(row.timeTextSize))
          .foregroundStyle(muted)
          .fixedSize(false, true);
    });
    const View label =
        VStack(HorizontalAlignment::Leading, 2,
               {HStack(VerticalAlignment::Center, 4, {title, repeatMark}), time})
            .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
            .frame(std::nullopt, row.height)
            .contentShape(Rectangle());
    // The control stands outside the link, so a tap on it toggles the to-do while a tap on the
    // rest opens it.
    const AgendaCompletionControl control{
        .item = row.item, .height = row.height, .palette = palette};
    return HStack(VerticalAlignment::Center, 0,
                  {control.body(), Link(agendaTaskLink(row.item), label)})
        .frame(std::nullopt, row.height);
  });
}

}  // namespace orvel
