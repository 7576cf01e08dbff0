/*
 * Checks the symbol of a quick-log template and the small badge at its corner, then the play
 * triangle and the timer texts that go with them. The badge is followed from data to pixels: which
 * glyph and colours it chooses, where layout puts its shapes, and what a host picture shows in
 * each rendering mode. templateOf and paletteOf supply the inputs that vary. The last test writes
 * sample pictures instead of comparing values.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "QuickLogTestSupport.h"
#include "platform/ui/FixedMetricsMeasurer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "tests/support/IconTestBundle.h"
#include "tests/support/SamplePictures.h"
#include "views/quicklog/RunningTimerText.h"
#include "views/quicklog/WidgetRecordSymbol.h"

namespace orvel {
namespace {

using namespace platform::ui;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using Kind = WidgetBadgeGlyph::Kind;
using platform::foundation::Date;

// Only the input mode varies between the callers; title and symbol are fixed, and the remaining
// fields keep their defaults.
OrvelWidgetSnapshot::QuickTemplate templateOf(const std::string& inputMode) {
  return {.title = "Focus", .symbol = "mingcute:regular:a3", .inputMode = inputMode};
}

// The scheme is fixed to light and no theme is named, so the expected theme colours below are the
// light halves of defaultTheme().
WidgetPalette paletteOf(WidgetRenderingMode mode, bool transparent, WidgetTextColor text) {
  return WidgetPalette::of(std::nullopt, ColorScheme::light, mode,
                           {.isTransparent = transparent, .textColor = text});
}

TEST(WidgetRecordSymbolTest, TheBadgeTellsWhatATapDoes) {
  // Undo wins over the running state: a timer that is running and undoable shows undo, not stop.
  // Running matters to timers alone, so a one-tap or note template marked as running has no badge.
  // The mode is compared with its letter case, so "Timer" is no timer.
  struct Row {
    const char* name;
    const char* inputMode;
    bool isRunning;
    bool canUndo;
    std::optional<Kind> kind;
  } rows[] = {
      {"one-tap", "oneTap", false, false, std::nullopt},
      {"one-tap undoable", "oneTap", false, true, Kind::undo},
      {"one-tap marked running", "oneTap", true, false, std::nullopt},
      {"timer", "timer", false, false, Kind::play},
      {"timer running", "timer", true, false, Kind::stop},
      {"timer undoable", "timer", false, true, Kind::undo},
      {"timer running and undoable", "timer", true, true, Kind::undo},
      {"another letter case", "Timer", false, false, std::nullopt},
      {"note", "note", true, false, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WidgetRecordSymbol symbol{.quickTemplate = templateOf(row.inputMode),
                                    .isRunning = row.isRunning,
                                    .canUndo = row.canUndo};
    const auto badge = symbol.badge();
    ASSERT_EQ(badge.has_value(), row.kind.has_value());
    // The assertion above made both sides agree, so row.kind holds a value whenever the badge
    // does.
    if (badge) {
      EXPECT_EQ(badge->kind, *row.kind);
    }
  }
}

TEST(WidgetRecordSymbolTest, TheBadgeColoursFollowThePalette) {
  const WidgetPalette themed =
      paletteOf(WidgetRenderingMode::fullColor, false, WidgetTextColor::white);
  const Color accent = Color::rgb(defaultTheme().accent.light);
  const Color background = Color::rgb(defaultTheme().background.light);
  // Three rules show in the rows. The themed full-colour look ignores the text colour. A
  // transparent one takes its disc from the text colour and its glyph from the opposite, so dark
  // text gives a white glyph on black. The accented and vibrant modes use a black glyph on white,
  // even when dark text is asked for. Outside the themed look the last colour is absent.
  struct Row {
    const char* name;
    WidgetPalette palette;
    WidgetBadgeLook look;
  } rows[] = {
      {"themed", themed, {Kind::play, Color::white(), accent, background}},
      {"themed with dark text",
       paletteOf(WidgetRenderingMode::fullColor, false, WidgetTextColor::dark),
       {Kind::play, Color::white(), accent, background}},
      {"transparent, white text",
       paletteOf(WidgetRenderingMode::fullColor, true, WidgetTextColor::white),
       {Kind::play, Color::black(), Color::white().opacity(0.92), std::nullopt}},
      {"transparent, dark text",
       paletteOf(WidgetRenderingMode::fullColor, true, WidgetTextColor::dark),
       {Kind::play, Color::white(), Color::black().opacity(0.92), std::nullopt}},
      {"accented, dark text",
       paletteOf(WidgetRenderingMode::accented, false, WidgetTextColor::dark),
       {Kind::play, Color::black(), Color::white().opacity(0.92), std::nullopt}},
      {"vibrant",
       paletteOf(WidgetRenderingMode::vibrant, false, WidgetTextColor::white),
       {Kind::play, Color::black(), Color::white().opacity(0.92), std::nullopt}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Neither running nor undoable, so the glyph is play in each row and only the colours can
    // differ.
    const WidgetRecordSymbol symbol{.quickTemplate = templateOf("timer"), .palette = row.palette};
    EXPECT_EQ(symbol.badge(), row.look);
  }
}

// The glyph must stand apart from its disc in every mode: painted in its own colour over the
// disc in full colour, cut out of the disc in the tinting modes (which would otherwise draw both
// white, or fade the black glyph to nothing), so that the backdrop shows through it.
TEST(WidgetRecordSymbolTest, TheGlyphStandsApartFromItsDiscInEveryMode) {
  constexpr std::uint32_t kBackdrop = 0x3C3C46;
  const std::uint32_t accent = defaultTheme().accent.light;
  // In the tinting modes the glyph's expected colour is the backdrop itself, since the glyph is a
  // hole in the disc. The disc has an exact expected colour only in the themed rows, where it is
  // the opaque accent; a transparent palette's disc lets some of the backdrop through.
  struct Row {
    const char* name;
    WidgetRenderingMode mode;
    bool transparent;
    bool isRunning;
    // The disc's centre, (23, 23), lies within the stop square. For play the point is the
    // triangle's centre of gravity, a third of its width from the left edge: 17 + 4.32 + 4.32 / 3
    // = 22.76.
    Point glyphAt;  // inside the glyph, in the symbol's 26-point square
    std::uint32_t glyph;
    std::optional<std::uint32_t> disc;  // none: only set apart from the glyph
  } rows[] = {
      {"full colour, stop",
       WidgetRenderingMode::fullColor,
       false,
       true,
       {23, 23},
       0xFFFFFF,
       accent},
      {"full colour, play",
       WidgetRenderingMode::fullColor,
       false,
       false,
       {22.76, 23},
       0xFFFFFF,
       accent},
      {"full colour, transparent",
       WidgetRenderingMode::fullColor,
       true,
       true,
       {23, 23},
       0x000000,
       std::nullopt},
      {"accented, stop",
       WidgetRenderingMode::accented,
       false,
       true,
       {23, 23},
       kBackdrop,
       std::nullopt},
      {"accented, play",
       WidgetRenderingMode::accented,
       false,
       false,
       {22.76, 23},
       kBackdrop,
       std::nullopt},
      {"vibrant, stop",
       WidgetRenderingMode::vibrant,
       false,
       true,
       {23, 23},
       kBackdrop,
       std::nullopt},
      {"vibrant, play",
       WidgetRenderingMode::vibrant,
       false,
       false,
       {22.76, 23},
       kBackdrop,
       std::nullopt},
  };
  static const FixedMetricsMeasurer measurer;
  const Size canvas{40, 40};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const WidgetRecordSymbol symbol{
        .quickTemplate = templateOf("timer"),
        .isRunning = row.isRunning,
        .palette = paletteOf(row.mode, row.transparent, WidgetTextColor::white)};
    // Top-leading alignment keeps the symbol at the origin, so points in its square are also
    // points of the canvas. The 40-point canvas leaves room for the disc, which reaches to 29.
    const LayoutNode root = layout(symbol.body().frame(40, 40, Alignment::topLeading), canvas,
                                   EnvironmentValues(), measurer);
    const Bitmap picture =
        test_support::hostPicture(root, canvas, 4, row.mode, Color::rgb(kBackdrop));
    const std::uint32_t glyph = test_support::opaquePixel(picture, row.glyphAt);
    // Inside the 12-point disc centred at (23, 23), clear of its ring and of every glyph.
    const std::uint32_t disc = test_support::opaquePixel(picture, {23, 19.6});
    EXPECT_EQ(glyph, row.glyph) << std::hex << glyph;
    if (row.disc) {
      EXPECT_EQ(disc, *row.disc) << std::hex << disc;
    }
    // Holds for each row, including those without an expected disc colour, so a glyph that melts
    // into its disc fails in every mode.
    EXPECT_GT(test_support::channelDistance(glyph, disc), 100)
        << std::hex << glyph << " on " << disc;
  }
}

TEST(WidgetRecordSymbolTest, TheBadgeSitsThreePointsBeyondTheSymbolsCorner) {
  static const FixedMetricsMeasurer measurer;
  const WidgetRecordSymbol symbol{
      .quickTemplate = templateOf("timer"), .size = 20, .badgeSize = 12, .isRunning = true};
  const LayoutNode root = layout(symbol.body(), {26, 26}, EnvironmentValues(), measurer);
  // The disc ends at 17 + 12 = 29, three points past this frame: the badge hangs over the edge
  // without making the symbol larger.
  EXPECT_EQ(root.frame, (Rect{{0, 0}, {26, 26}}));
  // Despite the name, this holds the nodes of all shapes. The loop tells them apart by kind, and a
  // later match replaces an earlier one, so with several circles the last in the list is taken as
  // the disc.
  const auto circles = test_support::nodesOf<ShapeNode>(root);
  const LayoutNode* disc = nullptr;
  const LayoutNode* stop = nullptr;
  for (const LayoutNode* node : circles) {
    const auto& shape = std::get<ShapeNode>(node->node->kind).shape;
    if (shape.kind == Shape::Kind::Circle) disc = node;
    if (shape.kind == Shape::Kind::RoundedRectangle) stop = node;
  }
  ASSERT_NE(disc, nullptr);
  // A 12-point disc whose centre is 3 points inside the trailing and bottom edges.
  EXPECT_EQ(disc->frame, (Rect{{17, 17}, {12, 12}}));
  ASSERT_NE(stop, nullptr);
  // The square is 0.34 of the badge, 0.34 * 12 = 4.08, and its corners below are 0.07 of it, 0.84.
  // Both follow the badge's 12 points and not the symbol's 20.
  EXPECT_NEAR(stop->frame.width(), 4.08, 1e-9);
  EXPECT_NEAR(stop->frame.minX() + stop->frame.width() / 2, 23, 1e-9);
  // The stop pointer refers to a node inside root, and the shape is read through the view node it
  // was laid out from.
  const auto& corner = std::get<ShapeNode>(stop->node->kind).shape.cornerSize;
  EXPECT_NEAR(corner.width, 0.84, 1e-9);
}

TEST(WidgetRecordSymbolTest, TheGlyphsAreSizedFromTheBadge) {
  static const FixedMetricsMeasurer measurer;
  struct Row {
    Kind kind;
    Size frame;
    // Play is the one glyph off the middle: its box is centred at 6 + 0.04 * 12 = 6.48, as a
    // triangle carries more of its area on its left side.
    double x;  // of the frame's centre, in a 12-point square
  } rows[] = {
      {Kind::play, {4.32, 4.8}, 6.48}, {Kind::stop, {4.08, 4.08}, 6}, {Kind::undo, {12, 12}, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    // The 12-point frame gives the three glyphs a common square, so that their positions can be
    // compared although their own sizes differ.
    const View glyph = WidgetBadgeGlyph{.kind = row.kind, .size = 12}.body().frame(12, 12);
    const LayoutNode root = layout(glyph, {12, 12}, EnvironmentValues(), measurer);
    const LayoutNode& inner = root.children.at(0);
    // A shifted glyph is wrapped in an offset node, and the shifted frame belongs to its child.
    // Glyphs without a shift are measured directly.
    const LayoutNode& drawn =
        std::holds_alternative<OffsetNode>(inner.node->kind) ? inner.children.at(0) : inner;
    EXPECT_NEAR(drawn.frame.width(), row.frame.width, 1e-9);
    EXPECT_NEAR(drawn.frame.height(), row.frame.height, 1e-9);
    EXPECT_NEAR(drawn.frame.minX() + drawn.frame.width() / 2, row.x, 1e-9);
  }
  // The undo glyph fills the whole square in the table above, which says nothing of how large its
  // arrow is. That is set by the font, checked here.
  const LayoutNode undo = layout(WidgetBadgeGlyph{.kind = Kind::undo, .size = 12}.body(), {12, 12},
                                 EnvironmentValues(), measurer);
  const auto symbols = test_support::nodesOf<SymbolNode>(undo);
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_EQ(std::get<SymbolNode>(symbols[0]->node->kind).name, "arrow.uturn.backward");
  // The font reaches the symbol through the environment, and value() throws if none was set there.
  const Font font = symbols[0]->environment.get<FontKey>().value();
  // 0.46 of the badge's 12 points.
  EXPECT_NEAR(font.size, 5.52, 1e-9);
  EXPECT_EQ(font.weight, FontWeight::Semibold);
}

TEST(PlayTriangleTest, PointsToTheTrailingSideWithRoundedCorners) {
  const Path path = PlayTriangle::path({{1, 2}, {4.32, 4.8}});
  // The radius is 0.12 of the shorter side, here the width.
  const double r = 0.12 * 4.32;
  // The path starts halfway down the left edge, at 2 + 4.8 / 2 = 4.4, and not at a corner. So each
  // of the three corners can be rounded by an arc between two straight runs, the top-left one
  // last.
  const Path expected = Path()
                            .move({1, 4.4})
                            .addArc({1, 2}, {5.32, 4.4}, r)
                            .addArc({5.32, 4.4}, {1, 6.8}, r)
                            .addArc({1, 6.8}, {1, 2}, r)
                            .closeSubpath();
  ASSERT_EQ(path.elements.size(), expected.elements.size());
  for (std::size_t i = 0; i < path.elements.size(); ++i) {
    SCOPED_TRACE(i);
    // Arc coordinates are sums and products and get a tolerance, while the other elements must
    // match exactly. If the expected path has no arc at this index, std::get throws and the test
    // fails.
    if (const auto* arc = std::get_if<Path::ArcTo>(&path.elements[i])) {
      const auto& want = std::get<Path::ArcTo>(expected.elements[i]);
      EXPECT_NEAR(arc->radius, want.radius, 1e-12);
      EXPECT_NEAR(arc->tangent1End.x, want.tangent1End.x, 1e-12);
      EXPECT_NEAR(arc->tangent1End.y, want.tangent1End.y, 1e-12);
      EXPECT_NEAR(arc->tangent2End.x, want.tangent2End.x, 1e-12);
      EXPECT_NEAR(arc->tangent2End.y, want.tangent2End.y, 1e-12);
    } else {
      EXPECT_EQ(path.elements[i], expected.elements[i]);
    }
  }
  // A wide rectangle rounds by its height; an empty one by nothing.
  EXPECT_DOUBLE_EQ(std::get<Path::ArcTo>(PlayTriangle::path({{0, 0}, {40, 10}}).elements[1]).radius,
                   1.2);
  // An empty rectangle still yields the move, three arcs and the close, so the element count does
  // not depend on the size.
  const Path empty = PlayTriangle::path({});
  EXPECT_EQ(empty.elements.size(), 5u);
  EXPECT_EQ(std::get<Path::ArcTo>(empty.elements[1]).radius, 0);
  EXPECT_TRUE(std::holds_alternative<Path::Close>(empty.elements.back()));
}

TEST(RunningTimerTextTest, PausedTimersShowTheirElapsedTimeFrozen) {
  // Hours appear from 3600 seconds on and are not padded, while minutes and seconds have two
  // digits: 3725 is 1:02:05. Negative values count as zero, down to INT64_MIN, which cannot be
  // negated. INT64_MAX shows that the hours are not cut to a narrower type: it leaves 1807 seconds
  // after the whole hours, thus 30:07.
  struct Row {
    std::int64_t seconds;
    const char* text;
  } rows[] = {{0, "00:00"},         {59, "00:59"},
              {125, "02:05"},       {3599, "59:59"},
              {3600, "1:00:00"},    {3725, "1:02:05"},
              {36000, "10:00:00"},  {-125, "00:00"},
              {INT64_MIN, "00:00"}, {INT64_MAX, "2562047788015215:30:07"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(pausedTimerText(row.seconds), row.text);
  }
}

TEST(RunningTimerTextTest, RunningTimersCountFromTheirStartOrToTheirEnd) {
  using Timer = OrvelWidgetSnapshot::RunningTimer;
  struct Row {
    const char* name;
    Timer timer;
    // A countdown's live date is its end, 1000 + 1500 = 2500, and a timer that counts up uses its
    // start. The paused rows have no start. A paused countdown shows the 125 seconds elapsed,
    // 02:05, and not the 1375 that remain.
    std::optional<double> liveDate;  // none: the frozen text
    const char* frozen;
  } rows[] = {
      {"countdown", {.startedAt = Date(1000), .countdownSeconds = 1500}, 2500, ""},
      {"count up", {.startedAt = Date(1000)}, 1000, ""},
      {"paused countdown",
       {.pausedElapsedSeconds = 125, .countdownSeconds = 1500},
       std::nullopt,
       "02:05"},
      {"paused", {.pausedElapsedSeconds = 3725}, std::nullopt, "1:02:05"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const View text = timerText(row.timer);
    if (row.liveDate) {
      // The kind of node tells the two cases apart: a live timer carries a date, a paused one
      // plain text.
      const auto* live = std::get_if<TimerTextNode>(&text.node().kind);
      ASSERT_NE(live, nullptr);
      EXPECT_EQ(live->date, Date(*row.liveDate));
    } else {
      const auto* frozen = std::get_if<TextNode>(&text.node().kind);
      ASSERT_NE(frozen, nullptr);
      EXPECT_EQ(frozen->content, row.frozen);
    }
  }
}

// Draws the badge states of a timer and a one-tap template, themed and transparent, for a
// person to look at.
TEST(WidgetRecordSymbolTest, DrawsTheBadgeStates) {
  struct State {
    const char* name;
    const char* inputMode;
    bool isRunning;
    bool canUndo;
  } states[] = {{"play", "timer", false, false},
                {"stop", "timer", true, false},
                {"undo", "timer", true, true},
                {"one-tap", "oneTap", false, false},
                {"one-tap-undo", "oneTap", false, true}};
  // The transparent look draws a nearly white disc, so it gets a dark backdrop to be seen against.
  struct Look {
    const char* name;
    WidgetPalette palette;
    Color backdrop;
  } looks[] = {
      {"themed", paletteOf(WidgetRenderingMode::fullColor, false, WidgetTextColor::white),
       Color::white()},
      {"transparent", paletteOf(WidgetRenderingMode::fullColor, true, WidgetTextColor::white),
       Color::rgb(0x40424A)},
  };
  const auto& text = test_support::pinnedTextService();
  // The template's symbol is set to a mingcute name below, so the environment carries the
  // catalogue for it.
  const EnvironmentValues env =
      EnvironmentValues().setting<MingcuteCatalogKey>(test_support::builtCatalog());
  for (const Look& look : looks) {
    for (const State& state : states) {
      const std::string name = std::string(look.name) + "-" + state.name;
      SCOPED_TRACE(name);
      OrvelWidgetSnapshot::QuickTemplate quickTemplate = templateOf(state.inputMode);
      quickTemplate.symbol = "mingcute:regular:time";
      quickTemplate.color = OrvelWidgetSnapshot::ColorPair{.light = 0x3DAA6D, .dark = 0x5CCB8B};
      // The badge is 0.46 of the symbol, 0.46 * 26 = 11.96. The tile is larger than the symbol,
      // which leaves room around the overhanging badge.
      const View tile = WidgetRecordSymbol{.quickTemplate = quickTemplate,
                                           .size = 26,
                                           .badgeSize = 11.96,
                                           .isRunning = state.isRunning,
                                           .canUndo = state.canUndo,
                                           .palette = look.palette}
                            .body()
                            .frame(48, 48)
                            .background(look.backdrop);
      // Painted straight from the layout, without the host's treatment of rendering modes; both
      // looks are full colour.
      const DrawList list = paint(layout(tile, {48, 48}, env, text));
      test_support::writeSamplePicture(list, {48, 48}, "record-symbol-renders", name, 3);
    }
  }
}

}  // namespace
}  // namespace orvel
