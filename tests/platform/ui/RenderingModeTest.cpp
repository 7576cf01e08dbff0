/*
 * Checks how content is recoloured in the full-colour, accented and vibrant modes at three depths:
 * a single colour through renderingModeColor, the operations of a draw list through
 * renderedForMode, and the pixels drawn from that list. A sample view goes through layout and
 * paint once, and each mode then starts from the same unchanged list. The tests share kTint, whose
 * accent and primary differ from the sample's own disc and text colours, so a recoloured operation
 * can be told from an untouched one.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RenderingMode.h"
#include "tests/support/SamplePictures.h"

namespace platform::ui {
namespace {

using widgetkit::WidgetRenderingMode;

const RenderingTint kTint{.accent = Color::rgb(0xFF9500), .primary = Color::white()};

TEST(RenderingModeTest, ColourChoiceByModeAndAccent) {
  const Color ink = Color::rgb(0x2E3033), light = Color{1, 1, 1, 0.5},
              accent = Color::rgb(0x3A85F6);
  // Vibrant answers white with an alpha of luminance times opacity: white at 0.5 stays at 0.5,
  // black falls to 0. Accented swaps the colour and keeps only the opacity.
  struct Row {
    const char* name;
    Color color;
    bool accentable;
    WidgetRenderingMode mode;
    Color expected;
  } rows[] = {
      {"full colour keeps every colour", ink, false, WidgetRenderingMode::fullColor, ink},
      {"full colour keeps accentable colours too", accent, true, WidgetRenderingMode::fullColor,
       accent},
      {"accented: other content in the primary colour", ink, false, WidgetRenderingMode::accented,
       Color::white()},
      {"accented: accentable content in the accent", ink, true, WidgetRenderingMode::accented,
       kTint.accent},
      {"accented keeps the opacity", light, true, WidgetRenderingMode::accented,
       kTint.accent.opacity(0.5)},
      {"vibrant: white stays white", Color::white(), false, WidgetRenderingMode::vibrant,
       Color::white()},
      {"vibrant: opacity from luminance", light, true, WidgetRenderingMode::vibrant,
       Color{1, 1, 1, 0.5}},
      {"vibrant: black fades out", Color::black(), false, WidgetRenderingMode::vibrant,
       Color{1, 1, 1, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Color c = renderingModeColor(row.color, row.accentable, row.mode, kTint);
    EXPECT_NEAR(c.red, row.expected.red, 1e-9);
    EXPECT_NEAR(c.green, row.expected.green, 1e-9);
    EXPECT_NEAR(c.blue, row.expected.blue, 1e-9);
    EXPECT_NEAR(c.alpha, row.expected.alpha, 1e-9);
  }
  const Color grey =
      renderingModeColor(Color::rgb(0x808080), false, WidgetRenderingMode::vibrant, kTint);
  // For a grey the luminance is the component itself, 128 / 255 or about 0.502. A luminance taken
  // from linearised sRGB would be about 0.216 and fail.
  EXPECT_NEAR(grey.alpha, 128.0 / 255, 1e-9);
}

std::shared_ptr<const Bitmap> redPicture() {
  auto bitmap = std::make_shared<Bitmap>(Bitmap{.width = 2, .height = 2, .stride = 8, .scale = 1});
  bitmap->pixels.resize(16);
  const std::uint32_t red = 0xFFFF0000;
  // Copying whole words leaves the byte order to the machine, as a native-endian pixel format
  // needs; four pixels fill the 16 bytes.
  for (int i = 0; i < 4; ++i) std::memcpy(&bitmap->pixels[i * 4], &red, 4);
  return bitmap;
}

// A small widget: a title, an accentable disc, a picture marked to keep its colours, a
// plain picture, and a container background.
View sample() {
  // Paints four content operations in this order: text, disc, kept picture, plain picture. The
  // test below picks them by index, so reordering the views breaks it.
  return VStack(HorizontalAlignment::Leading, 6,
                {Text("Morning run")
                     .font(Font::system(14, FontWeight::Semibold))
                     .foregroundStyle(Color::rgb(0x2E3033)),
                 HStack(VerticalAlignment::Center, 6,
                        {Fill(Circle(), Color::rgb(0x3A85F6)).frame(20, 20).widgetAccentable(),
                         Image(redPicture())
                             .resizable()
                             .widgetAccentedRenderingMode(WidgetAccentedRenderingMode::FullColor)
                             .frame(20, 20),
                         Image(redPicture()).resizable().frame(20, 20)})})
      .padding(10)
      .containerBackground(View(Color::rgb(0xFFF4E0)));
}

TEST(RenderingModeTest, TintingModesRecolourContentAndLeaveTheBackgroundToTheHost) {
  const Size canvas{120, 70};
  const DrawList list =
      paint(layout(sample(), canvas, EnvironmentValues(), test_support::pinnedTextService()));
  ASSERT_EQ(list.background.size(), 1u);
  // The vibrant colours come from renderingModeColor itself: this table checks that the list
  // applies that function, and the test above pins its numbers.
  struct Row {
    const char* name;
    WidgetRenderingMode mode;
    Color disc;
    Color text;
    bool keptPictureRed;
    Layers layers;
  } rows[] = {
      {"full colour", WidgetRenderingMode::fullColor, Color::rgb(0x3A85F6), Color::rgb(0x2E3033),
       true, Layers::BackgroundAndContent},
      {"accented", WidgetRenderingMode::accented, kTint.accent, Color::white(), true,
       Layers::ContentOnly},
      {"vibrant", WidgetRenderingMode::vibrant,
       renderingModeColor(Color::rgb(0x3A85F6), true, WidgetRenderingMode::vibrant),
       renderingModeColor(Color::rgb(0x2E3033), false, WidgetRenderingMode::vibrant), false,
       Layers::ContentOnly},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DrawList drawn = renderedForMode(list, row.mode, kTint);
    EXPECT_EQ(layersForRenderingMode(row.mode), row.layers);
    EXPECT_EQ(drawn.background.empty(), row.mode != WidgetRenderingMode::fullColor);
    ASSERT_EQ(drawn.content.size(), 4u);
    const TextLineOp& line = std::get<TextLineOp>(drawn.content[0].op);
    EXPECT_NEAR(line.color.alpha, row.text.alpha, 0.01);
    // A tinting host draws a text's colour glyphs in the text's colour too.
    EXPECT_EQ(line.tinted, row.mode != WidgetRenderingMode::fullColor);
    EXPECT_EQ(std::get<FillShapeOp>(drawn.content[1].op).style.representativeColor(), row.disc);
    const auto& kept = std::get<BitmapOp>(drawn.content[2].op);
    const auto& plain = std::get<BitmapOp>(drawn.content[3].op);
    // An untouched picture has neither a template style nor luminance turned to alpha. Its
    // full-colour mark protects it in accented mode only; in vibrant it is converted as well.
    EXPECT_EQ(!kept.templateStyle && !kept.luminanceToAlpha, row.keptPictureRed);
    if (row.mode == WidgetRenderingMode::accented) {
      ASSERT_TRUE(plain.templateStyle);
      EXPECT_EQ(plain.templateStyle->representativeColor(), Color::white());
    }

    // What the host shows: the content over its own backdrop (here a dark grey).
    DrawList shown = drawn;
    if (row.mode != WidgetRenderingMode::fullColor) {
      // Inserted first so it lies beneath the rest. It goes into content because these modes draw
      // no background layer, and into a copy, so the references into drawn stay valid.
      shown.content.insert(
          shown.content.begin(),
          DrawOp{FillShapeOp{Rectangle(), {{0, 0}, canvas}, Color::rgb(0x3C3C46)}});
    }
    const test_support::Picture picture = test_support::draw(shown, canvas, 2, row.layers);
    const auto& keptRect = kept.rect;
    // The picture is 20 units across, so 10 in from its corner is the centre, doubled for the
    // scale of 2.
    const test_support::PixelColor p =
        picture.at(int((keptRect.minX() + 10) * 2), int((keptRect.minY() + 10) * 2));
    // Grey and white have equal red and green, so they cannot meet both bounds; a picture still
    // red does.
    EXPECT_EQ(p.r > 200 && p.g < 60, row.keptPictureRed)
        << int(p.r) << " " << int(p.g) << " " << int(p.b);
    orvel::test_support::writeSamplePicture(
        shown, canvas, "", "sample-rendering-" + std::string(foundation::rawValue(row.mode)), 3,
        row.layers);
  }
}

// A black square cut out of a white disc: the tinting modes recolour the disc, but what erases
// counts only by its alpha, so the cut stays in every mode (vibrant would fade black to nothing).
TEST(RenderingModeTest, ACutOutStaysCutInEveryMode) {
  const Size canvas{40, 40};
  // Centred in 40, the disc covers 5 to 35 and the square 15 to 25. Compositing the group on its
  // own keeps the erasing to what is inside it.
  const View badge =
      ZStack({Fill(Circle(), Color::white().opacity(0.92)).frame(30, 30),
              View(Color::black()).frame(10, 10).blendMode(BlendMode::DestinationOut)})
          .compositingGroup();
  const DrawList list =
      paint(layout(badge, canvas, EnvironmentValues(), test_support::pinnedTextService()));
  for (const WidgetRenderingMode mode :
       {WidgetRenderingMode::fullColor, WidgetRenderingMode::accented,
        WidgetRenderingMode::vibrant}) {
    SCOPED_TRACE(std::string(foundation::rawValue(mode)));
    const test_support::Picture picture = test_support::draw(
        renderedForMode(list, mode, kTint), canvas, 2, layersForRenderingMode(mode));
    // At 13 the point is inside the disc but 2 units left of the cut. The opacity of 0.92 survives
    // each mode and gives about 235 of 255, above the bound.
    EXPECT_GT(picture.at(2 * 13, 2 * 20).a, 200) << "the disc beside the cut";
    EXPECT_LT(picture.at(2 * 20, 2 * 20).a, 8) << "the cut";
  }
}

}  // namespace
}  // namespace platform::ui
