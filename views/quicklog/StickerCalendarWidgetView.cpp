/*
 * Draws one month of a template's stickers as a calendar grid, with a header for moving between
 * months. The body chooses between a prompt to pick a record and the month, according to whether
 * the entry has a template. For the month, stickerDayCells first works out what each day holds,
 * the number of cells then fixes the sizes in stickerCalendarMetrics, and the local helpers draw
 * with those sizes. The functions outside the local namespace return plain values, and the view
 * helpers only turn them into views. The snapshot must be set even when there is no template,
 * since the theme is read from it.
 */
#include "views/quicklog/StickerCalendarWidgetView.h"

#include <algorithm>
#include <memory>

#include "ledger/CalendarDays.h"
#include "model/StickerCalendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/LocalizedString.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/ProposedSize.h"
#include "views/quicklog/DiscMark.h"
#include "widgets/DeepLink.h"
#include "widgets/WidgetChrome.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::CalendarUnit;
using platform::foundation::Date;
using platform::foundation::localized;

namespace {

// The paddings, header, weekday row and spacing are used twice: to lay out the month and to work
// out the cell size in stickerCalendarMetrics. Space added to the layout must be counted there
// too, or the grid will no longer fit.
constexpr double kHorizontalPadding = 14;
constexpr double kTopPadding = 4;
constexpr double kBottomPadding = 8;
constexpr double kHeaderHeight = 44;
constexpr double kWeekdayRowHeight = 18;
constexpr double kSpacing = 3;
constexpr double kArrowSize = 44;
constexpr double kDayNumberHeight = 14;
constexpr double kMaxSideWidth = 60;
// The narrowest month navigation: two arrows and a short title.
constexpr double kNavigationWidth = 164;
constexpr double kBadgeSize = 16;
constexpr double kFutureOpacity = 0.35;
constexpr double kDisabledArrowOpacity = 0.25;

Font rounded(double size, FontWeight weight = FontWeight::Regular) {
  return Font::system(size, weight, FontDesign::Rounded);
}

// The unlimited frame makes the prompt fill the widget and centres it. Its title sets no colour of
// its own and takes the ink colour that body() applies around it.
View emptyState(const WidgetPalette& palette) {
  return VStack(HorizontalAlignment::Center, 8,
                {LocalizedText("Sticker calendar").font(rounded(14, FontWeight::Semibold)),
                 LocalizedText("Choose a record in widget settings")
                     .font(rounded(12))
                     .foregroundStyle(palette.mutedTextColor())
                     .multilineTextAlignment(TextAlignment::Center)})
      .frame(FlexibleFrame{.maxWidth = kInfinity, .maxHeight = kInfinity})
      .padding(16);
}

// The glyph is only 11 points, so the 44-point frame and its content shape are what make the arrow
// easy to hit. The shape has to be set after the frame to cover the full square.
View arrowButton(const StickerMonthArrow& arrow, const WidgetPalette& palette) {
  const View label = SystemImage(arrow.symbol)
                         .font(rounded(11, FontWeight::Semibold))
                         .foregroundStyle(palette.mutedTextColor())
                         .frame(kArrowSize, kArrowSize)
                         .contentShape(Rectangle());
  return Button(platform::appintents::AnyIntent(arrow.intent), label)
      .buttonStyle(ButtonStyle::Plain)
      .opacity(arrow.isEnabled ? 1.0 : kDisabledArrowOpacity)
      .accessibilityLabel(arrow.accessibilityLabel);
}

// The title and the empty block opposite have the same width, and the navigation takes the rest. A
// long month name shrinks to 75 percent at most (12 to 9 points) before it is cut off.
View header(const StickerCalendarEntry& entry, const OrvelWidgetSnapshot::QuickTemplate& shown,
            const Calendar& calendar, const StickerCalendarMetrics& metrics,
            const WidgetPalette& palette) {
  const View title = Text(shown.title)
                         .font(rounded(12, FontWeight::Semibold))
                         .lineLimit(1)
                         .frame(metrics.sideWidth, std::nullopt, Alignment::leading);
  const View month = Text(stickerMonthTitle(entry.displayedMonth, calendar))
                         .font(rounded(12, FontWeight::Semibold))
                         .foregroundStyle(palette.inkColor())
                         .lineLimit(1)
                         .minimumScaleFactor(0.75)
                         .frame(FlexibleFrame{.maxWidth = kInfinity});
  const View navigation =
      HStack(VerticalAlignment::Center, 0,
             {arrowButton(stickerMonthArrow(entry, shown, -1, calendar), palette), month,
              arrowButton(stickerMonthArrow(entry, shown, +1, calendar), palette)})
          .frame(FlexibleFrame{.maxWidth = kInfinity});
  // Balances the title, so the navigation stays centred.
  const View balance = View(Color::clear()).frame(metrics.sideWidth, std::nullopt);
  return HStack(VerticalAlignment::Center, 0, {title, navigation, balance})
      .frame(std::nullopt, kHeaderHeight);
}

// Each letter has the width of a day cell and the row uses the grid's spacing, so the letters
// stand over their columns.
View weekdayRow(const Calendar& calendar, const StickerCalendarMetrics& metrics,
                const WidgetPalette& palette) {
  const std::vector<std::string> symbols = calendar.veryShortWeekdaySymbols();
  std::vector<View> letters;
  for (std::int64_t i = 0; i < 7; ++i) {
    // firstWeekday counts from 1 and the symbols from 0. With firstWeekday 2 the loop reads
    // indexes 1, 2, 3, 4, 5, 6 and then 0, so the list wraps round. A list that is too short gives
    // blank letters instead of reading past its end.
    const auto at = static_cast<std::size_t>((i + calendar.firstWeekday() - 1) % 7);
    letters.push_back(Text(at < symbols.size() ? symbols[at] : std::string())
                          .font(rounded(9, FontWeight::Medium))
                          .foregroundStyle(palette.mutedTextColor())
                          .frame(metrics.cellWidth, kWeekdayRowHeight));
  }
  return HStack(VerticalAlignment::Center, kSpacing, std::move(letters));
}

// The padding is inside the 16-point frame, leaving 13 points for the text. Longer counts shrink
// to half size at most to stay on the disc.
View badge(const std::string& text, const WidgetPalette& palette) {
  const View number = Text(text)
                          .font(rounded(7, FontWeight::Medium).withMonospacedDigits())
                          .lineLimit(1)
                          .minimumScaleFactor(0.5)
                          .padding(1.5)
                          .frame(kBadgeSize, kBadgeSize)
                          .foregroundStyle(palette.countBadgeTextColor());
  return markOnDisc(number, Fill(Circle(), palette.countBadgeDiscColor()), palette.mode)
      .overlay(StrokeBorder(Circle(), 1.5, Color::white()))
      .shadow(Color::black().opacity(0.16), 0.8, 0, 0.6);
}

// Full-colour rendering keeps the sticker's own colours when the widget is drawn accented. The
// image is fitted into its box first; rotation and offset come afterwards and move only the
// drawing, not the layout.
View sticker(const std::shared_ptr<const Bitmap>& image, const StickerPlacement& placement) {
  return Image(image, ImageResizing::Resizable)
      .widgetAccentedRenderingMode(WidgetAccentedRenderingMode::FullColor)
      .aspectRatio(ContentMode::Fit)
      .frame(placement.width, placement.height)
      .rotationEffect(Angle::degrees(placement.rotationDegrees))
      .offset(placement.offsetX, placement.offsetY);
}

// The day number takes 14 points and the sticker area the rest, so together they fill the cell.
// Today is marked by weight, colour and a background wash, and a future day by fading the whole
// cell.
View dayCell(const StickerCalendarEntry& entry, const StickerDayCell& cell,
             const StickerCalendarMetrics& metrics, const WidgetPalette& palette) {
  std::vector<View> stickers;
  for (std::size_t i = 0; i < cell.stickers.size(); ++i) {
    const auto image = entry.images.find(cell.stickers[i]);
    // A sticker without a thumbnail leaves its place empty; the others keep theirs.
    if (image == entry.images.end()) continue;
    // The position uses the sticker's index and the full count, including those without an image.
    // Counting only the images found would move the remaining stickers.
    stickers.push_back(
        sticker(image->second,
                stickerPlacement(i, cell.stickers.size(), metrics.cellWidth, metrics.cellHeight)));
  }
  View stack = ZStack(Alignment::center, std::move(stickers))
                   .frame(metrics.cellWidth, std::max(metrics.cellHeight - kDayNumberHeight, 1.0))
                   .clipped();
  // The badge is added after the clipping, so its border and shadow are not cut off at the edge of
  // the sticker area.
  if (cell.badge) stack = stack.overlay(badge(*cell.badge, palette), Alignment::bottomTrailing);
  const View label =
      VStack(HorizontalAlignment::Center, 0,
             {Text(cell.dayNumber)
                  .font(rounded(10, cell.isToday ? FontWeight::Semibold : FontWeight::Medium))
                  .foregroundStyle(cell.isToday ? palette.accentColor() : palette.inkColor())
                  .frame(std::nullopt, kDayNumberHeight),
              stack})
          .frame(metrics.cellWidth, metrics.cellHeight)
          .background(cell.isToday ? palette.todayWashColor() : Color::clear(),
                      RoundedRectangle(8, RoundedCornerStyle::Continuous))
          .contentShape(Rectangle())
          .opacity(cell.isFuture ? kFutureOpacity : 1.0);
  // A future day still carries a link, but with hit testing off a tap on it does not open the
  // history.
  return Link(cell.link, label)
      .allowsHitTesting(!cell.isFuture)
      .accessibilityLabel(cell.accessibilityLabel)
      .accessibilityValue(cell.accessibilityValue);
}

// The cells must be worked out before the metrics, because a month can span a different number of
// weeks and the row count decides the cell height.
View monthView(const StickerCalendarEntry& entry, const OrvelWidgetSnapshot::QuickTemplate& shown,
               const Calendar& calendar, Size size, const WidgetPalette& palette) {
  const auto cells = stickerDayCells(entry, shown, calendar);
  const StickerCalendarMetrics metrics = stickerCalendarMetrics(size, cells.size());
  std::vector<View> grid;
  grid.reserve(cells.size());
  for (const auto& cell : cells) {
    // A blank position gets a clear view of full cell size. Leaving it out would pull the
    // following days into the wrong weekday columns.
    grid.push_back(cell ? dayCell(entry, *cell, metrics, palette)
                        : View(Color::clear()).frame(metrics.cellWidth, metrics.cellHeight));
  }
  const std::vector<GridItem> columns(7, fixedGridItem(metrics.cellWidth, kSpacing));
  return VStack(HorizontalAlignment::Center, 0,
                {header(entry, shown, calendar, metrics, palette),
                 weekdayRow(calendar, metrics, palette),
                 LazyVGrid(columns, HorizontalAlignment::Center, kSpacing, std::move(grid))})
      .padding(Edges::Horizontal, kHorizontalPadding)
      .padding(Edges::Top, kTopPadding)
      .padding(Edges::Bottom, kBottomPadding);
}

// If the calendar can't give the month, the date itself is returned, so callers always have a date
// to compare with.
Date monthStartOf(Date date, const Calendar& calendar) {
  const auto month = calendar.dateInterval(CalendarUnit::month, date);
  return month ? month->start : date;
}

}  // namespace

// For 326 by 336 points and 35 cells there are 5 rows. The width is (326 - 28 - 18) / 7 = 40 and
// the height (336 - 74 - 12) / 5 = 50. The side width would be (326 - 28 - 164) / 2 = 67 and is
// capped at 60. Fewer than 7 cells count as one row, which avoids dividing by zero, and cells
// never get smaller than 1 point.
StickerCalendarMetrics stickerCalendarMetrics(Size content, std::size_t cellCount) {
  const std::size_t rows = cellCount < 7 ? 1 : cellCount / 7;
  const double rowCount = static_cast<double>(rows);
  constexpr double kFixedWidth = 2 * kHorizontalPadding + 6 * kSpacing;
  constexpr double kFixedHeight = kTopPadding + kHeaderHeight + kWeekdayRowHeight + kBottomPadding;
  return StickerCalendarMetrics{
      .rows = rows,
      .cellWidth = std::max((content.width - kFixedWidth) / 7, 1.0),
      .cellHeight =
          std::max((content.height - kFixedHeight - kSpacing * (rowCount - 1)) / rowCount, 1.0),
      .sideWidth =
          std::min(kMaxSideWidth,
                   std::max(0.0, (content.width - 2 * kHorizontalPadding - kNavigationWidth) / 2))};
}

// Stickers fan out around the middle of the cell. In a 40-point cell, three have centres -1, 0 and
// 1, so they turn by -8, 0 and 8 degrees and shift by -7.2, 0 and 7.2 points, each 27.2 wide. The
// second is raised by a point and the others lowered by one. A single sticker stays upright and is
// wider, at 35.2 points.
StickerPlacement stickerPlacement(std::size_t index, std::size_t count, double cellWidth,
                                  double cellHeight) {
  const double centre = static_cast<double>(index) - (static_cast<double>(count) - 1) / 2;
  const bool fanned = count >= 2;
  return StickerPlacement{.width = cellWidth * (fanned ? 0.68 : 0.88),
                          .height = std::max(cellHeight - 16, 1.0),
                          .rotationDegrees = fanned ? 8 * centre : 0,
                          .offsetX = cellWidth * centre * 0.18,
                          .offsetY = index == 1 ? -1.0 : 1.0};
}

// Counts only the stickers beyond those drawn. If the limit were 3, five stickers would give "+2"
// and three would give no badge.
std::optional<std::string> stickerBadgeText(std::int64_t stickerCount) {
  const auto drawn = static_cast<std::int64_t>(kDrawnStickersPerDay);
  if (stickerCount <= drawn) return std::nullopt;
  return "+" + std::to_string(stickerCount - drawn);
}

// If the calendar can't move by a month, the target stays the displayed month. The intent carries
// the template's id along with the month.
StickerMonthArrow stickerMonthArrow(const StickerCalendarEntry& entry,
                                    const OrvelWidgetSnapshot::QuickTemplate& shown, int offset,
                                    const Calendar& calendar) {
  const Date target =
      calendar.addingMonths(entry.displayedMonth, offset).value_or(entry.displayedMonth);
  return StickerMonthArrow{
      .target = target,
      .isEnabled = target <= monthStartOf(entry.date, calendar),
      .symbol = offset < 0 ? "chevron.left" : "chevron.right",
      .accessibilityLabel = localized(offset < 0 ? "Previous month" : "Next month"),
      .intent = ShowStickerCalendarMonthIntent(target, shown.id)};
}

// Returns the cells in grid order, with empty values for positions that hold no day. Callers must
// keep those, as a cell's index determines its column.
std::vector<std::optional<StickerDayCell>> stickerDayCells(
    const StickerCalendarEntry& entry, const OrvelWidgetSnapshot::QuickTemplate& shown,
    const Calendar& calendar) {
  // Built once outside the loop and reused for each day's spoken date.
  const auto fullDate = platform::foundation::DateFormatter::withSkeleton("yMMMMEEEEd", calendar);
  const std::optional<Date> today = calendar.startOfDay(entry.date);
  std::vector<std::optional<StickerDayCell>> out;
  for (const auto& date : monthGridCells(entry.displayedMonth, calendar)) {
    if (!date) {
      out.emplace_back();
      continue;
    }
    StickerDayCell cell{.date = *date};
    const auto found = std::find_if(entry.days.begin(), entry.days.end(), [&](const auto& day) {
      return calendar.isSameDay(day.date, *date);
    });
    // A day without an entry keeps no stickers and no badge and is read out as 0 stickers. The
    // badge is based on the day's full count, not on the stickers picked for drawing.
    if (found != entry.days.end()) {
      cell.day = *found;
      const auto drawn = drawnStickers(*found);
      cell.stickers.assign(drawn.begin(), drawn.end());
      cell.badge = stickerBadgeText(found->stickerCount);
    }
    const std::optional<Date> start = calendar.startOfDay(*date);
    cell.isToday = calendar.isSameDay(*date, entry.date);
    // Compares starts of days, so a later hour today is not future. If either start can't be
    // formed, the day counts as not future and stays tappable.
    cell.isFuture = start && today && *start > *today;
    cell.link = recordHistoryURL(shown.id, *date, calendar);
    cell.dayNumber = std::to_string(
        calendar.component(platform::foundation::CalendarComponent::day, *date).value_or(0));
    cell.accessibilityLabel = fullDate.string(*date);
    // Translator comment: "Widget sticker count".
    cell.accessibilityValue = platform::foundation::localizedFormat(
        "%@ stickers", {std::to_string(cell.day ? cell.day->stickerCount : 0)});
    out.push_back(std::move(cell));
  }
  return out;
}

// The skeleton names only the fields, year and short month; the formatter puts them in the order
// the locale uses.
std::string stickerMonthTitle(Date month, const Calendar& calendar) {
  return platform::foundation::DateFormatter::withSkeleton("yMMM", calendar).string(month);
}

View StickerCalendarWidgetView::body() const {
  const StickerCalendarEntry entry = this->entry;
  return EnvironmentReader([entry](const EnvironmentValues& env) {
    const Calendar& calendar = env.get<CalendarKey>();
    const auto drawn = [&](const WidgetPalette& palette) {
      // The entry, palette and calendar are copied into this closure, so it does not depend on the
      // environment reference or the locals around it. The ink colour set on the result is the
      // default for texts that choose none, such as the template title.
      return GeometryReader([entry, palette, calendar](Size size) {
               // monthView dereferences the template, so this check has to come first.
               if (!entry.quickTemplate) return emptyState(palette);
               return monthView(entry, *entry.quickTemplate, calendar, size, palette);
             })
          .foregroundStyle(palette.inkColor());
    };
    return widgetChrome(env, entry.snapshot->theme, entry.appearance, drawn);
  });
}

View stickerCalendarWidgetView(const StickerCalendarEntry& entry) {
  return StickerCalendarWidgetView{.entry = entry}.body();
}

}  // namespace orvel
