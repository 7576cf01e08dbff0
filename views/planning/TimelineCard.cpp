/*
 * Lays out a to-do as two neighbouring controls inside an outline: the completion control, and a
 * link holding the title and the time line. The time line needs a calendar, so its text is worked
 * out when the environment reader is resolved.
 */
#include "views/planning/TimelineCard.h"

#include "model/ItemRules.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/planning/AgendaCompletionControl.h"
#include "views/planning/AgendaTaskLink.h"
#include "views/planning/TimelineText.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using Item = OrvelWidgetSnapshot::AgendaItem;

namespace {

constexpr double kTitleSize = 13;
constexpr double kTimeSize = 11;
constexpr double kLineSpacing = 1;
constexpr double kTrailingPadding = 8;
constexpr double kBorderWidth = 0.65;

}  // namespace

std::string cardTimeText(const Item& item, Date referenceDay, Date itemDay,
                         const Calendar& calendar) {
  // Returns before the weekday is considered, since a date range already names its days.
  if (timedLastsDayOrMore(item, calendar)) return dateRangeText(item, calendar);
  const std::string base =
      item.isAllDay ? platform::foundation::localized("All day") : timeRangeText(item, calendar);
  // Compares calendar days, not instants, so two different times on one day add no weekday.
  if (calendar.isSameDay(itemDay, referenceDay)) return base;
  return abbreviatedWeekdayText(itemDay, calendar) + " " + base;
}

View TimelineCard::body() const {
  const TimelineCard card = *this;
  return EnvironmentReader([card](const EnvironmentValues& env) {
    const WidgetPalette& palette = card.palette;
    const View title = Text(card.item.title)
                           .font(Font::system(kTitleSize, FontWeight::Medium))
                           .foregroundStyle(palette.titleColor(card.item.isDone))
                           .lineLimit(1);
    const View time =
        Text(cardTimeText(card.item, card.referenceDay, card.itemDay, env.get<CalendarKey>()))
            .font(timelineTextFont(kTimeSize, FontWeight::Regular))
            .foregroundStyle(palette.mutedTextColor())
            .lineLimit(1)
            .minimumScaleFactor(0.8);
    // The label grows to fill the space beside the control, and the content shape makes its blank
    // parts belong to the link as well.
    const View label =
        VStack(HorizontalAlignment::Leading, kLineSpacing, {title, time})
            .padding(Edges::Trailing, kTrailingPadding)
            .frame(FlexibleFrame{
                .maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = Alignment::leading})
            .contentShape(Rectangle());
    const AgendaCompletionControl control{
        .item = card.item, .height = card.height, .palette = palette};
    // The control stands beside the link, not inside it, so each keeps its own tap area. The
    // outline is an overlay and takes no room from the row.
    return HStack(VerticalAlignment::Center, 0,
                  {control.body(), Link(agendaTaskLink(card.item), label)})
        .frame(FlexibleFrame{.maxWidth = kInfinity})
        .frame(std::nullopt, card.height)
        .overlay(StrokeBorder(RoundedRectangle(kCornerRadius, RoundedCornerStyle::Continuous),
                              kBorderWidth, palette.separatorColor()));
  });
}

}  // namespace orvel
