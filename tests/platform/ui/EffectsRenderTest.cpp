/*
 * Draws small views through the real painter and checks single pixels, chosen where an effect that
 * was missing or wrong would give a different colour. Each row's view is centred on a transparent
 * 60 by 60 point canvas, drawn at scale 2 and probed at points given in canvas coordinates. The
 * same views are also written out as sample pictures on white, which no check reads. A second test
 * lays effects out without drawing them, to show that they leave frames alone, and then draws one
 * enormous blur.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"
#include "platform/ui/Painter.h"

namespace platform::ui {
namespace {

using test_support::PixelColor;

const Color kRed = Color::rgb(0xFF0000);
const Color kBlue = Color::rgb(0x0000FF);

// A picture of `width` × `height` pixels in one opaque colour.
std::shared_ptr<const Bitmap> solidBitmap(std::int64_t width, std::int64_t height,
                                          std::uint32_t argb) {
  // Rows have no padding, since the stride is exactly four bytes a pixel. The fill below relies on
  // this to treat the whole picture as one run of pixels.
  auto bitmap = std::make_shared<Bitmap>(
      Bitmap{.width = width, .height = height, .stride = width * 4, .scale = 1});
  bitmap->pixels.resize(static_cast<std::size_t>(width * height * 4));
  // Each pixel is copied as a 32-bit word in the machine's own byte order, which avoids writing
  // through a cast pointer into the byte buffer.
  for (std::int64_t i = 0; i < width * height; ++i) std::memcpy(&bitmap->pixels[i * 4], &argb, 4);
  return bitmap;
}

// The fade that cuts a title off over its last 6 points.
View fade() {
  // The gradient is fixed at 6 points and the black takes the rest. On a 40-point view that is 34
  // opaque points and then the fade, which on the test canvas runs from x = 44 to 50, so x = 47 is
  // half way.
  return HStack(VerticalAlignment::Center, 0,
                {View(Color::black()), View(LinearGradient({Color::black(), Color::clear()},
                                                           UnitPoint::leading, UnitPoint::trailing))
                                           .frame(6, std::nullopt)});
}

// A triangle pointing to the trailing side with corners rounded by 0.12 of its shorter side.
Path playTriangle(Rect r) {
  const double radius = 0.12 * std::min(r.width(), r.height());
  Path path;
  // The path starts in the middle of the left edge, not at a corner, so that all three corners,
  // the first included, have a straight run on both sides for their arc to touch. For 36 by 40
  // points the radius is 0.12 × 36 = 4.32.
  path.move({r.minX(), r.minY() + r.height() / 2})
      .addArc({r.minX(), r.minY()}, {r.maxX(), r.minY() + r.height() / 2}, radius)
      .addArc({r.maxX(), r.minY() + r.height() / 2}, {r.minX(), r.maxY()}, radius)
      .addArc({r.minX(), r.maxY()}, {r.minX(), r.minY()}, radius)
      .closeSubpath();
  return path;
}

// A plus of two bars with round caps in a square of side s.
View cross(double s, Color color) {
  Path path;
  // For s = 36 each bar runs from 3 to 33 with a width of 6.6, so its round caps add 3.3 and reach
  // 0.3 points beyond the square at both ends.
  path.move({s / 2, s / 12})
      .addLine({s / 2, 11 * s / 12})
      .move({s / 12, s / 2})
      .addLine({11 * s / 12, s / 2});
  return Stroke(PathShape(path), StrokeStyle{.lineWidth = 2.2 * s / 12, .lineCap = LineCap::Round},
                color)
      .frame(s, s);
}

// One probe of a drawn picture; the predicate receives the colour found there, and the text names
// the probe when it fails.
struct PixelCheck {
  const char* what;
  Point at;  // in points
  std::function<bool(PixelColor)> holds;
};

// These limits leave a margin of a few levels out of 255 for rounding and edge smoothing, so the
// checks do not depend on exact values.
bool clear(PixelColor p) { return p.a < 8; }
bool opaqueRed(PixelColor p) { return p.a > 247 && p.r > 247 && p.g < 8 && p.b < 8; }
bool partlyCovered(PixelColor p) { return p.a > 8 && p.a < 247; }

// Each effect drawn on a 60 × 60 canvas at scale 2; its sample is written beside the tests as
// sample-effect-<name>.png for a person to look at.
TEST(EffectsRenderTest, EachEffectDrawsWhatItSays) {
  // Centred on the 60-point canvas, this square covers 20 to 40 on both axes; the blur and shadow
  // probes are placed around those edges.
  const View square = View(kRed).frame(20, 20);
  // Probes sit where the effect makes the difference. The clipped view has red from 10 to 50 but a
  // frame from 20 to 40, so x = 15 is clear only if clipping works. The 30-point square turned by
  // 45 degrees has a half diagonal of 21.2, so its corner reaches y = 8.8 and covers (30, 10). The
  // cross has a bar end at (30, 15) with a cap radius of 3.3: (32.8, 12.2) is 3.96 away and clear,
  // though a square cap would cover it.
  struct Row {
    const char* name;
    View view;
    std::vector<PixelCheck> checks;
  } rows[] = {
      {"clipped",
       View(kRed).frame(40, 40).frame(20, 20).clipped(),
       {{"inside the frame", {30, 30}, opaqueRed}, {"outside the frame", {15, 30}, clear}}},
      {"clip-shape",
       View(kRed).frame(40, 40).clipShape(Circle()),
       {{"centre", {30, 30}, opaqueRed}, {"corner", {12, 12}, clear}}},
      {"mask-fade",
       View(kRed).frame(40, 20).mask(fade()),
       {{"the start", {12, 30}, opaqueRed},
        {"half way through the fade", {47, 30}, partlyCovered},
        {"beyond the fade", {50, 30}, clear}}},
      {"blur",
       square.blur(6),
       {{"the centre stays red", {30, 30}, [](PixelColor p) { return p.a > 200 && p.r > 240; }},
        {"the edge spreads out", {18, 30}, partlyCovered}}},
      {"blur-opaque",
       square.blur(6, true),
       {{"the edge stays opaque", {20.5, 30}, [](PixelColor p) { return p.a > 247; }},
        {"nothing beyond the frame", {18, 30}, clear}}},
      {"shadow",
       square.shadow(Color::black().opacity(0.5), 4, 0, 6),
       {{"the square", {30, 30}, opaqueRed},
        {"the shadow below", {30, 42}, [](PixelColor p) { return partlyCovered(p) && p.r < 8; }},
        {"no shadow above", {30, 18}, clear}}},
      {"rotation",
       View(kRed).frame(40, 8).rotationEffect(Angle::degrees(90)),
       {{"turned upright", {30, 14}, opaqueRed}, {"no longer across", {14, 30}, clear}}},
      {"rotation-small",
       View(kRed).frame(30, 30).rotationEffect(Angle::degrees(45)),
       {{"a corner now points up", {30, 10}, opaqueRed},
        {"the old corner is empty", {16, 16}, clear}}},
      {"destination-out-in-group",
       ZStack({View(kBlue).frame(40, 40),
               ZStack({View(kRed).frame(30, 30),
                       View(Color::black()).frame(10, 10).blendMode(BlendMode::DestinationOut)})
                   .compositingGroup()}),
       {{"the red around the cut", {22, 30}, opaqueRed},
        {"the cut shows what lies below the group",
         {30, 30},
         [](PixelColor p) { return p.a > 247 && p.b > 247 && p.r < 8; }}}},
      {"destination-out-ungrouped",
       ZStack({View(kBlue).frame(40, 40), View(kRed).frame(30, 30),
               View(Color::black()).frame(10, 10).blendMode(BlendMode::DestinationOut)}),
       {{"the red around the cut", {22, 30}, opaqueRed},
        {"the cut goes through everything below", {30, 30}, clear}}},
      {"linear-gradient",
       View(LinearGradient({kRed, kBlue}, UnitPoint::leading, UnitPoint::trailing)).frame(40, 20),
       {{"red at the start", {10.5, 30}, [](PixelColor p) { return p.r > 240 && p.b < 16; }},
        {"blue at the end", {49.5, 30}, [](PixelColor p) { return p.b > 240 && p.r < 16; }},
        {"a blend between", {30, 30}, [](PixelColor p) { return p.r > 100 && p.b > 100; }}}},
      {"play-triangle",
       Fill(PathShape(playTriangle({{0, 0}, {36, 40}})), kRed).frame(36, 40),
       {{"inside", {20, 30}, opaqueRed},
        {"the top corner is rounded off", {12.6, 10.6}, clear},
        {"beyond the point", {47.5, 30}, clear}}},
      {"cross-round-caps",
       cross(36, kRed),
       {{"the middle", {30, 30}, opaqueRed},
        {"the round cap reaches past the bar's end",
         {30, 13.6},
         [](PixelColor p) { return p.a > 100; }},
        {"a cap is round, not square", {32.8, 12.2}, clear}}},
      {"template-image",
       Image(solidBitmap(4, 4, 0xFFFF0000))
           .resizable()
           .renderingMode(ImageRenderingMode::Template)
           .interpolation(ImageInterpolation::High)
           .frame(20, 20)
           .foregroundStyle(kBlue),
       {{"the alpha in the foreground style",
         {30, 30},
         [](PixelColor p) { return p.a > 247 && p.b > 247 && p.r < 8; }}}},
      {"aspect-fit-image",
       Image(solidBitmap(20, 10, 0xFFFF0000))
           .resizable()
           .aspectRatio(ContentMode::Fit)
           .frame(40, 40),
       {{"fitted across", {12, 30}, opaqueRed}, {"not stretched upwards", {30, 18}, clear}}},
  };
  std::vector<View> all;
  // White goes behind the samples only, to make them easy to look at.
  for (const Row& row : rows)
    all.push_back(row.view.frame(60, 60).background(View(Color::white())));
  test_support::writeSample(
      LazyVGrid(std::vector<GridItem>(7, fixedGridItem(60, 4)), HorizontalAlignment::Center, 4, all)
          .padding(4)
          .background(View(Color::rgb(0xDDDDDD))),
      {464, 132}, "sample-effects", 2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The checked picture has no background, because the probes read alpha and white behind the
    // view would make every pixel opaque.
    const View placed = row.view.frame(60, 60);
    test_support::writeSample(placed.background(View(Color::white())), {60, 60},
                              std::string("sample-effect-") + row.name, 4);
    const test_support::Picture picture = test_support::draw(placed, {60, 60}, 2);
    for (const PixelCheck& check : row.checks) {
      // Points become pixels by doubling and dropping the fraction: (12.6, 10.6) reads pixel (25,
      // 21). The factor must match the scale passed to draw above.
      const PixelColor p = picture.at(int(check.at.x * 2), int(check.at.y * 2));
      EXPECT_TRUE(check.holds(p)) << check.what << ": argb " << int(p.a) << " " << int(p.r) << " "
                                  << int(p.g) << " " << int(p.b);
    }
  }
}

TEST(EffectsRenderTest, EffectsChangeNoLayoutAndHugeBlursStayBounded) {
  const View square = View(kRed).frame(20, 20);
  const TextService& text = test_support::pinnedTextService();
  // Each effect paints outside or inside the square's edges, yet all must report the plain
  // square's frame: (60 − 20) / 2 = 20 on both axes, 20 by 20 in size.
  for (const View& view : {square.blur(3), square.shadow(Color::black(), 3, 5, 5),
                           square.rotationEffect(Angle::degrees(30)), square.clipShape(Circle()),
                           square.mask(View(Color::black())),
                           square.blendMode(BlendMode::DestinationOut).compositingGroup()}) {
    EXPECT_EQ(layout(view, {60, 60}, EnvironmentValues(), text).frame, (Rect{{20, 20}, {20, 20}}));
  }
  // A blur far larger than the canvas is drawn at a bounded resolution and stays a faint wash.
  const test_support::Picture picture = test_support::draw(square.blur(1e6), {60, 60}, 2);
  // Pixel (60, 60) is the centre of the canvas at scale 2, where the blurred square would be
  // strongest, so a faint value here bounds the rest.
  EXPECT_LT(picture.at(60, 60).a, 8);
}

}  // namespace
}  // namespace platform::ui
