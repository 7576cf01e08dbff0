/*
 * Checks the sticker calendar widget at three depths: the plain functions behind it, the laid-out
 * tree with its texts and tap targets, and the painted result. Tests that need an entry start from
 * december(), some after changing a field, and turn it into a tree that visit walks, tapTargets
 * lists or paint draws. Instants are written in UTC but stand for days in Shanghai, eight hours
 * ahead, so kNow makes 21 December today. The functions that need a calendar get kShanghai
 * directly, while the view finds it in its environment.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "QuickLogTestSupport.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/EnvironmentKeys.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/TapTarget.h"
#include "tests/model/StoreTestSupport.h"
#include "tests/support/PinnedTextService.h"
#include "tests/support/UtcDate.h"
#include "views/quicklog/StickerCalendarWidgetView.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::foundation::Calendar;
using platform::foundation::Date;
using platform::foundation::Uuid;
using test_support::testUuid;
using test_support::utcDate;
using Day = OrvelStickerCalendarSummary::Day;

const Calendar kShanghai{"Asia/Shanghai", "en_US"};
// Monday 21 December 2026, 09:30 in Shanghai.
constexpr const char* kNow = "2026-12-21T01:30:00Z";
// Midnight at the start of 1 December in Shanghai: 16:00 UTC on 30 November plus eight hours.
// kNovember is the start of its month in the same way.
constexpr const char* kDecember = "2026-11-30T16:00:00Z";
constexpr const char* kNovember = "2026-10-31T16:00:00Z";
constexpr Size kLarge{364, 382};

// Built anew on each call, yet its ID has to be the same each time: day() stamps it on the
// summaries, and the tests compare links and intents with the ID of a separate call.
OrvelWidgetSnapshot::QuickTemplate diary() {
  auto t = test_support::quickTemplate(1, "note");
  t.title = "Diary";
  return t;
}

// The count and the ID list are independent, so a day may claim more stickers than it names. The
// count drives the badge and the spoken value, while the IDs decide which pictures can be drawn.
Day day(const char* date, std::int64_t count, std::vector<Uuid> stickers) {
  return Day{.templateID = diary().id,
             .date = utcDate(date),
             .recordCount = 1,
             .stickerCount = count,
             .stickerIDs = std::move(stickers)};
}

// Two rows of 8 bytes, so 16 in all. The stride, height and pixel vector have to be changed
// together.
std::shared_ptr<const Bitmap> picture() {
  return std::make_shared<const Bitmap>(
      Bitmap{.width = 2, .height = 2, .stride = 8, .pixels = std::vector<std::uint8_t>(16, 0xFF)});
}

// December 2026 of the diary: a day of one sticker, one of four (one without a picture),
// yesterday with two.
StickerCalendarEntry december() {
  StickerCalendarEntry entry{
      .date = utcDate(kNow), .quickTemplate = diary(), .displayedMonth = utcDate(kDecember)};
  // 04:00 UTC is noon in Shanghai, so each record falls on the same calendar day in both zones.
  entry.days = {day("2026-12-02T04:00:00Z", 1, {testUuid(0x51)}),
                day("2026-12-03T04:00:00Z", 4,
                    {testUuid(0x51), testUuid(0x59), testUuid(0x52), testUuid(0x53)}),
                day("2026-12-20T04:00:00Z", 2, {testUuid(0x52), testUuid(0x51)})};
  // 0x59 gets no picture. The cell of 3 December still lists that ID, and the drawing test relies
  // on the gap it leaves in the fan.
  for (int n : {0x51, 0x52, 0x53}) entry.images[testUuid(n)] = picture();
  return entry;
}

// Lays out with fixed text metrics and no rendering mode set. A test that needs a mode or real
// glyph shapes has to call layout itself, as the badge test below does.
LayoutNode laidOut(const StickerCalendarEntry& entry, Size size = kLarge) {
  static const FixedMetricsMeasurer measurer;
  return layout(stickerCalendarWidgetView(entry), size,
                EnvironmentValues().setting<CalendarKey>(kShanghai), measurer);
}

// Goes depth first, a parent before its children and siblings in order. textsOf inherits this
// order, and the tests that compare runs of texts depend on it.
void visit(const LayoutNode& node, const std::function<void(const LayoutNode&)>& each) {
  each(node);
  for (const auto& child : node.children) visit(child, each);
}

// A text node's whole text, its lines joined.
std::optional<std::string> textOf(const LayoutNode& node) {
  // No text gives nullopt rather than an empty string, so textsOf can leave out nodes that only
  // arrange or draw.
  if (!node.text) return std::nullopt;
  std::string whole;
  for (const auto& line : node.text->lines) whole += line.text;
  return whole;
}

std::vector<std::string> textsOf(const LayoutNode& root) {
  std::vector<std::string> out;
  visit(root, [&](const LayoutNode& node) {
    if (auto text = textOf(node)) out.push_back(*text);
  });
  return out;
}

TEST(StickerCalendarView, GridSizesFollowTheContentArea) {
  struct Row {
    const char* name;
    Size content;
    std::size_t cells;
    StickerCalendarMetrics expected;
  };
  // The numbers for 364 by 382 can be retraced: 14 points of padding on both sides and six gaps of
  // 3 leave 364 - 28 - 18 = 318 for seven columns. Five rows share 308 - 4 * 3 = 296, hence 59.2
  // each, and six share 308 - 5 * 3 = 293. The narrow rows show the side width shrinking from 60
  // to 29 to 0, and the tiny one that cells never fall below one point.
  const Row rows[] = {
      {"35 cells", kLarge, 35, {5, 318.0 / 7, 59.2, 60}},
      {"42 cells", kLarge, 42, {6, 318.0 / 7, 293.0 / 6, 60}},
      {"no cells: one row", kLarge, 0, {1, 318.0 / 7, 308, 60}},
      {"width 250", {250, 382}, 35, {5, 204.0 / 7, 59.2, 29}},
      {"width 180", {180, 382}, 35, {5, 134.0 / 7, 59.2, 0}},
      {"tiny", {20, 30}, 42, {6, 1, 1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto metrics = stickerCalendarMetrics(row.content, row.cells);
    EXPECT_EQ(metrics.rows, row.expected.rows);
    EXPECT_DOUBLE_EQ(metrics.cellWidth, row.expected.cellWidth);
    EXPECT_DOUBLE_EQ(metrics.cellHeight, row.expected.cellHeight);
    EXPECT_DOUBLE_EQ(metrics.sideWidth, row.expected.sideWidth);
  }
}

TEST(StickerCalendarView, StickersFanOutByTheirNumber) {
  constexpr double w = 50;
  constexpr double h = 60;
  struct Row {
    std::size_t count;
    std::vector<StickerPlacement> expected;
  };
  // The fan is centred on the cell: neighbours differ by 8 degrees and by 0.18 of the cell's
  // width, so two stand at -4 and 4, three at -8, 0 and 8. The vertical offset alternates between
  // 1 and -1 from the first of several, while a lone sticker has none. A lone sticker is also
  // wider, 0.88 * 50 = 44 points against 34.
  const Row rows[] = {
      {1, {{0.88 * w, 44, 0, 0, 1}}},
      {2, {{0.68 * w, 44, -4, -0.09 * w, 1}, {0.68 * w, 44, 4, 0.09 * w, -1}}},
      {3,
       {{0.68 * w, 44, -8, -0.18 * w, 1},
        {0.68 * w, 44, 0, 0, -1},
        {0.68 * w, 44, 8, 0.18 * w, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    for (std::size_t i = 0; i < row.count; ++i) {
      SCOPED_TRACE(i);
      const auto placed = stickerPlacement(i, row.count, w, h);
      const auto& expected = row.expected[i];
      EXPECT_DOUBLE_EQ(placed.width, expected.width);
      EXPECT_DOUBLE_EQ(placed.height, expected.height);
      EXPECT_DOUBLE_EQ(placed.rotationDegrees, expected.rotationDegrees);
      // The offset is a product of fractions, so the order of multiplication may change its last
      // bits; hence a tolerance here.
      EXPECT_NEAR(placed.offsetX, expected.offsetX, 1e-12);
      EXPECT_DOUBLE_EQ(placed.offsetY, expected.offsetY);
    }
  }
  // A cell too low for its stickers still gives them a point.
  EXPECT_DOUBLE_EQ(stickerPlacement(0, 1, w, 10).height, 1);
}

TEST(StickerCalendarView, TheBadgeCountsTheStickersBeyondThree) {
  struct Row {
    std::int64_t count;
    std::optional<std::string> badge;
  };
  // Three is the last count without a badge; from four on, the text is the count less three, so 12
  // gives "+9".
  for (const Row& row : {Row{0, std::nullopt}, Row{3, std::nullopt}, Row{4, "+1"}, Row{12, "+9"}}) {
    SCOPED_TRACE(row.count);
    EXPECT_EQ(stickerBadgeText(row.count), row.badge);
  }
}

TEST(StickerCalendarView, ArrowsPageBackFreelyButNotPastTheCurrentMonth) {
  struct Row {
    const char* name;
    Date displayed;
    Date previous;
    Date next;
    bool nextEnabled;
  };
  // Each row moves the displayed month while the entry's own date stays at kNow. The next arrow is
  // enabled only for November, whose following month has already begun. Its target is computed
  // even when it is disabled.
  const Row rows[] = {
      {"the current month", utcDate(kDecember), utcDate(kNovember), utcDate("2026-12-31T16:00:00Z"),
       false},
      {"last month", utcDate(kNovember), utcDate("2026-09-30T16:00:00Z"), utcDate(kDecember), true},
      // The placeholder shows the moment itself: the same day a month earlier, which the intent
      // turns into that month's start.
      {"the placeholder's moment", utcDate(kNow), utcDate("2026-11-21T01:30:00Z"),
       utcDate("2027-01-21T01:30:00Z"), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StickerCalendarEntry entry = december();
    entry.displayedMonth = row.displayed;
    const auto previous = stickerMonthArrow(entry, diary(), -1, kShanghai);
    const auto next = stickerMonthArrow(entry, diary(), +1, kShanghai);
    EXPECT_EQ(previous.target, row.previous);
    EXPECT_TRUE(previous.isEnabled);
    EXPECT_EQ(previous.symbol, "chevron.left");
    EXPECT_EQ(previous.accessibilityLabel, "Previous month");
    // The intent has to carry the same month as the arrow's target, as the intent is what a tap
    // hands on.
    EXPECT_EQ(previous.intent.month, row.previous);
    EXPECT_EQ(previous.intent.recordID, diary().id.uuidString());
    EXPECT_EQ(next.target, row.next);
    EXPECT_EQ(next.isEnabled, row.nextEnabled);
    EXPECT_EQ(next.symbol, "chevron.right");
    EXPECT_EQ(next.accessibilityLabel, "Next month");
  }
}

TEST(StickerCalendarView, DayCellsOfDecember) {
  const auto cells = stickerDayCells(december(), diary(), kShanghai);
  // 1 December 2026 is a Tuesday; weeks start on Sunday in en_US: 2 blanks, 31 days, 2 blanks.
  ASSERT_EQ(cells.size(), 35u);
  // With two leading blanks, day n sits at index n + 1: the 1st at 2, the 20th at 21 and the 31st
  // at 32, which leaves 33 and 34 empty. The lookups below use this rule.
  EXPECT_FALSE(cells[0] || cells[1] || cells[33] || cells[34]);
  const auto& first = *cells[2];
  EXPECT_EQ(first.dayNumber, "1");
  // The entry has no summary for 1 December, so the cell exists without one and speaks of zero
  // stickers.
  EXPECT_EQ(first.day, std::nullopt);
  EXPECT_EQ(first.accessibilityValue, "0 stickers");
  EXPECT_EQ(first.accessibilityLabel, "Tuesday, December 1, 2026");

  const auto& four = *cells[4];  // 3 December
  // The cell keeps the first three IDs in their order, 0x59 among them. Missing pictures are not
  // filtered out at this stage, otherwise 0x53 would move up.
  EXPECT_EQ(four.stickers, (std::vector<Uuid>{testUuid(0x51), testUuid(0x59), testUuid(0x52)}));
  EXPECT_EQ(four.badge, "+1");
  EXPECT_EQ(four.accessibilityValue, "4 stickers");

  const auto& yesterday = *cells[21];
  const auto& today = *cells[22];
  const auto& tomorrow = *cells[23];
  EXPECT_EQ(yesterday.dayNumber, "20");
  EXPECT_FALSE(yesterday.isToday || yesterday.isFuture);
  // The link's day is the Shanghai date, written as year, month and day.
  EXPECT_EQ(yesterday.link,
            "orvel://record-history?id=" + diary().id.uuidString() + "&day=2026-12-20");
  EXPECT_TRUE(today.isToday);
  EXPECT_FALSE(today.isFuture);
  EXPECT_FALSE(tomorrow.isToday);
  EXPECT_TRUE(tomorrow.isFuture);
}

TEST(StickerCalendarView, TapsAreTheArrowsAndThePastDays) {
  const LayoutNode root = laidOut(december());
  std::vector<std::string> links;
  std::vector<Date> months;
  for (const TapTarget& target : tapTargets(root)) {
    if (target.kind == TapTarget::Kind::Link) links.push_back(target.url);
    // The next arrow is disabled in the current month, but its button is still among the targets,
    // so two months are collected.
    if (target.kind == TapTarget::Kind::Button) {
      months.push_back(*target.intent->as<ShowStickerCalendarMonthIntent>()->month);
    }
  }
  // 1 to 21 December; later days take no taps.
  EXPECT_EQ(links.size(), 21u);
  // Today has no summary in the entry and still has a link, so a day's link depends on its date
  // and not on its stickers.
  EXPECT_TRUE(std::find(links.begin(), links.end(),
                        "orvel://record-history?id=" + diary().id.uuidString() +
                            "&day=2026-12-21") != links.end());
  // Sorting makes the comparison independent of the order in which the tree yields the two arrows.
  std::sort(months.begin(), months.end());
  EXPECT_EQ(months, (std::vector<Date>{utcDate(kNovember), utcDate("2026-12-31T16:00:00Z")}));
  // No widget-wide link.
  for (const TapTarget& target : tapTargets(root))
    EXPECT_NE(target.kind, TapTarget::Kind::WidgetUrl);
}

TEST(StickerCalendarView, CellsLieInTheirColumnsUnderTheHeaderAndWeekdays) {
  const LayoutNode root = laidOut(december());
  const auto metrics = stickerCalendarMetrics(kLarge, 35);
  int found = 0;
  visit(root, [&](const LayoutNode& node) {
    // An absent text also differs from "20", so nodes without text leave here too.
    if (textOf(node) != "20") return;
    ++found;
    // Sunday's column, just inside the leading padding.
    EXPECT_NEAR(node.frame.minX() + node.frame.width() / 2, 14 + metrics.cellWidth / 2, 0.01);
  });
  EXPECT_EQ(found, 1);
  const std::vector<std::string> texts = textsOf(root);
  // Only 3 December holds more than three stickers.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "+1"), 1);
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Diary") != texts.end());
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "Dec 2026") != texts.end());
  // The weekday letters, Sunday first.
  const auto s = std::find(texts.begin(), texts.end(), "S");
  // The range s to s + 7 is read next, so the search must have succeeded first.
  ASSERT_NE(s, texts.end());
  EXPECT_EQ(std::vector<std::string>(s, s + 7),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
}

// A drawn sticker: its turn and whether a clip holds it.
struct DrawnSticker {
  double degrees = 0;
  bool clipped = false;
};

// Follows the nested layers down to the bitmaps. Turn and clip are passed by value, so a layer
// affects what it contains and not its siblings, and the output keeps the drawing order.
void collectStickers(const std::vector<DrawOp>& ops, double degrees, bool clipped,
                     std::vector<DrawnSticker>& out) {
  for (const DrawOp& op : ops) {
    if (std::holds_alternative<BitmapOp>(op.op)) {
      out.push_back({degrees, clipped});
    } else if (const auto* layer = std::get_if<LayerOp>(&op.op)) {
      double turned = degrees;
      bool clips = clipped;
      // A layer holds one effect, so a sticker that is both turned and clipped lies within two
      // nested layers; the turns add up on the way down.
      if (const auto* rotation = std::get_if<RotationEffect>(&layer->effect)) {
        turned += rotation->radians * 180 / 3.14159265358979323846;
      }
      if (std::holds_alternative<ClipEffect>(layer->effect)) clips = true;
      collectStickers(layer->content, turned, clips, out);
    }
  }
}

TEST(StickerCalendarView, DrawsTheStickersThatHaveThumbnailsInTheirFanPlaces) {
  std::vector<DrawnSticker> drawn;
  collectStickers(paint(laidOut(december())).content, 0, false, drawn);
  // 2 December: one upright; 3 December: the first and third of three (the second has no
  // thumbnail, the fourth is not drawn), at -8 and +8 degrees; 20 December: two at -4 and +4.
  std::vector<double> degrees;
  for (const auto& sticker : drawn) {
    EXPECT_TRUE(sticker.clipped);
    // The angle went from degrees to radians and back, so it is rounded before the exact
    // comparison.
    degrees.push_back(std::round(sticker.degrees));
  }
  // The third sticker of 3 December stays at 8 degrees. Had the missing second one been dropped
  // before the fan was laid, the remaining two would stand at -4 and 4.
  EXPECT_EQ(degrees, (std::vector<double>{0, -8, 8, -4, 4}));
}

// Whether any layer of `ops` erases what lies below it.
bool erases(const std::vector<DrawOp>& ops) {
  for (const DrawOp& op : ops) {
    if (const auto* layer = std::get_if<LayerOp>(&op.op)) {
      const auto* blend = std::get_if<BlendEffect>(&layer->effect);
      if ((blend && blend->mode == BlendMode::DestinationOut) || erases(layer->content))
        return true;
    }
  }
  return false;
}

// The "+N" badge's number must stand apart from its disc in every mode: painted over the disc
// in full colour, cut out of it in the tinting modes (which would draw both white), so that the
// backdrop shows through it. The day's stickers have no thumbnails here, so only the badge lies
// over the backdrop.
TEST(StickerCalendarView, TheBadgesNumberStandsApartFromItsDiscInEveryMode) {
  using platform::widgetkit::WidgetRenderingMode;
  constexpr std::uint32_t kBackdrop = 0x3C3C46;
  StickerCalendarEntry entry = december();
  // Nine stickers give "+6". Neither ID is among the pictures that december() supplies.
  entry.days = {day("2026-12-08T04:00:00Z", 9, {testUuid(0x61), testUuid(0x62)})};
  const auto& text = orvel::test_support::pinnedTextService();
  for (const WidgetRenderingMode mode :
       {WidgetRenderingMode::fullColor, WidgetRenderingMode::accented,
        WidgetRenderingMode::vibrant}) {
    SCOPED_TRACE(std::string(platform::foundation::rawValue(mode)));
    const LayoutNode root = layout(
        stickerCalendarWidgetView(entry), kLarge,
        EnvironmentValues().setting<CalendarKey>(kShanghai).setting<WidgetRenderingModeKey>(mode),
        text);
    // Full colour must not erase at all, and both other modes must, so this checks the way the
    // number is made before the pixels are looked at.
    EXPECT_EQ(erases(paint(root).content), mode != WidgetRenderingMode::fullColor);
    const LayoutNode* number = nullptr;
    visit(root, [&](const LayoutNode& node) {
      // Points into root, which therefore has to outlive its uses below.
      if (textOf(node) == "+6") number = &node;
    });
    ASSERT_NE(number, nullptr);
    const Bitmap picture =
        orvel::test_support::hostPicture(root, kLarge, 4, mode, Color::rgb(kBackdrop));
    const Rect box = number->frame;
    const Point centre{box.minX() + box.width() / 2, box.minY() + box.height() / 2};
    // Inside the 16-point disc, below the number and clear of the 1.5-point ring.
    const std::uint32_t disc =
        orvel::test_support::opaquePixel(picture, {centre.x, centre.y + 4.8});
    int apart = 0;
    // Quarter-point steps take 16 samples from each square point, so more than 20 samples apart
    // from the disc means over 1.25 square points of visible number.
    for (double y = box.minY(); y < box.maxY(); y += 0.25) {
      for (double x = box.minX(); x < box.maxX(); x += 0.25) {
        if (orvel::test_support::channelDistance(orvel::test_support::opaquePixel(picture, {x, y}),
                                                 disc) > 100)
          ++apart;
      }
    }
    EXPECT_GT(apart, 20) << std::hex << "disc " << disc;
  }
}

TEST(StickerCalendarView, WithoutATemplateItAsksForOne) {
  StickerCalendarEntry entry = december();
  entry.quickTemplate.reset();
  const LayoutNode root = laidOut(entry);
  // The days and month are still in the entry, so the exact list shows that the grid, header and
  // arrows all give way to the prompt.
  EXPECT_EQ(textsOf(root),
            (std::vector<std::string>{"Sticker calendar", "Choose a record in widget settings"}));
  EXPECT_TRUE(tapTargets(root).empty());
}

}  // namespace
}  // namespace orvel
