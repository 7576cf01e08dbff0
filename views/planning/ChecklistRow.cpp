/*
 * Draws one to-do line as a check box beside a link, and works out the day text at the line's end.
 * The box and the link are siblings in the row, so a tap on the box goes to the toggle intent
 * while a tap elsewhere on the line opens the to-do. Step lines build their right-hand part with
 * checklistLineLink too, so both kinds of line share one destination and one tap shape. Text sizes
 * are scaled and the calendar is read inside the environment reader, when the row is drawn.
 */
#include "views/planning/ChecklistRow.h"

#include "intents/ToggleWidgetTaskIntent.h"
#include "ledger/LedgerDay.h"
#include "model/ItemRules.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/ChecklistBox.h"
#include "views/planning/WidgetCheckToggleStyle.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::DateFormatter;
using platform::foundation::localized;
using Item = OrvelWidgetSnapshot::ChecklistItem;

std::optional<ChecklistDayLabel> checklistDayLabel(const Item& item, Date date,
                                                   const Calendar& calendar) {
  // A to-do that does not say whether it is all-day counts as all-day.
  const std::optional<Date> day = ledgerDisplayDay(item.scheduledAt, item.scheduledEndAt,
                                                   item.isAllDay.value_or(true), date, 0, calendar);
  if (!day) return std::nullopt;
  // No end counts as still to come, and an end exactly at `date` counts as past. A to-do shown on
  // 5 March that ended at 10:00 reads "3/5" when drawn at 11:00 that day, not "Today".
  const bool endToCome = !item.scheduledEndAt || *item.scheduledEndAt > date;
  std::string text = endToCome && calendar.isSameDay(*day, date)
                         ? localized("Today")
                         : DateFormatter::withPattern("M/d", calendar).string(*day);
  return ChecklistDayLabel{.text = std::move(text), .isOverdue = isOverdue(item, date, calendar)};
}

std::string checklistTaskLink(const Item& item) { return deepLink("task", item.id); }

View checklistLineLink(const Item& item, std::vector<View> contents, double spacing,
                       double rowHeight) {
  return Link(checklistTaskLink(item),
              HStack(VerticalAlignment::Center, spacing, std::move(contents))
                  .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
                  .frame(std::nullopt, rowHeight)
                  .contentShape(Rectangle()));
}

View ChecklistRow::body() const {
  // The reader's closure keeps its own copy of the row, so it does not depend on this object still
  // existing when it runs.
  const ChecklistRow row = *this;
  return EnvironmentReader([row](const EnvironmentValues& env) {
    const WidgetPalette palette = WidgetPalette::fromEnvironment(env);
    const DynamicTypeSize typeSize = env.get<DynamicTypeSizeKey>();
    const double dateSize = row.dateSize.value(typeSize);
    const double boxFrameHeight = row.titleLineHeight.value(typeSize);
    const Color muted = palette.mutedTextColor();

    const WidgetCheckToggleStyle style([palette, boxFrameHeight, height = row.rowHeight](bool on) {
      return ChecklistBox{.isDone = on, .size = kBoxSize, .palette = palette}
          .body()
          .frame(kBoxFrameWidth, boxFrameHeight)
          .frame(kHitWidth, height);
    });
    // The intent is handed the opposite of the state drawn here. The negative padding takes 6
    // points off each side of the 28-point hit frame, which leaves 16 points in the row's layout.
    const View toggle =
        Toggle(row.item.isDone, ToggleWidgetTaskIntent(row.item.id, !row.item.isDone), EmptyView())
            .toggleStyle(style.toggleStyle())
            .padding(Edges::Horizontal, -kHitOverhang)
            .accessibilityLabel(completionToggleLabel(row.item.isDone, row.item.title));

    // The title fills the width that is left over, while the summary and the day label have a
    // fixed size, so a long title is cut before either of them.
    const View title =
        Text(row.item.title)
            .font(Font::system(row.titleSize.value(typeSize)))
            .foregroundStyle(palette.titleColor(row.item.isDone))
            .lineLimit(1)
            .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading});
    const View summary = If(row.stepSummary.has_value(), [&] {
      return Text(*row.stepSummary)
          .font(Font::system(dateSize).withMonospacedDigits())
          .foregroundStyle(muted)
          .lineLimit(1)
          .fixedSize();
    });
    const auto day = checklistDayLabel(row.item, row.date, env.get<CalendarKey>());
    const View dayLabel = If(day.has_value(), [&] {
      return Text(day->text)
          .font(Font::system(dateSize))
          .foregroundStyle(day->isOverdue ? palette.overdueColor() : muted)
          .lineLimit(1)
          .fixedSize();
    });
    const View link =
        checklistLineLink(row.item, {title, summary, dayLabel}, kSpacing, row.rowHeight);

    return HStack(VerticalAlignment::Center, kSpacing, {toggle, link})
        .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
        .frame(std::nullopt, row.rowHeight, Alignment::top);
  });
}

}  // namespace orvel
