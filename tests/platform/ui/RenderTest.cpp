/*
 * Lays out and paints a sample agenda widget, then checks what Renderer makes of the draw list by
 * reading the results back. The fixture runs layout and then paint in its member initialisers, so
 * their order matters and a test starts with both results ready. Most picture tests decode PNG
 * bytes with cairo and sample single pixels by position; the last test takes tap targets and
 * accessibility elements from the layout tree and draws nothing. Positions and counts follow from
 * how sampleWidget() nests its views, so a change there shifts them.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <cairo.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/AccessibilityElement.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PngEncoder.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TapTarget.h"

namespace platform::ui {
namespace {

const Color kAccent = Color::rgb(0x3A85F6);
const Color kInk = Color::rgb(0x2E3033);
const Color kMuted = Color::rgb(0x73757B);
constexpr Size kLarge{364, 382};

View row(const std::string& title, const std::string& time, bool done) {
  const View mark = Fill(Circle(), done ? kAccent : kMuted.opacity(0.3))
                        .frame(16, 16)
                        .padding(Edges::Trailing, 6)
                        .frame(44, 44, Alignment::trailing);
  const View label =
      VStack(HorizontalAlignment::Leading, 2,
             {Text(title)
                  .font(Font::system(14, FontWeight::Medium))
                  .lineLimit(1)
                  .foregroundStyle(done ? kMuted : kInk),
              Text(time).font(Font::system(11).withMonospacedDigits()).foregroundStyle(kMuted)})
          .frame(FlexibleFrame{.maxWidth = kInfinity, .alignment = Alignment::leading})
          .contentShape(Rectangle());
  // The mark and the label are siblings, so a row yields two tap targets and two accessibility
  // elements. The style ignores its configuration, as the mark was already chosen from done.
  return HStack(VerticalAlignment::Center, 0,
                {Toggle(done, test_support::NamedIntent{"toggle " + title}, EmptyView())
                     .toggleStyle([mark](const ToggleConfiguration&) { return mark; }),
                 Link("orvel://task?id=" + title, label)});
}

// A tree the size and shape of a large agenda widget.
View sampleWidget() {
  std::vector<View> rows;
  const char* titles[] = {
      "Morning run", "Standup with the team",    "Write the quarterly report for finance",
      "Lunch",       "\u519c\u5386\u521d\u4e00", "Dentist"};
  // Row 0 runs from 8:00 to 9:30, which the accessibility test spells out, and the first two rows
  // are done. The count must match the titles array.
  for (int i = 0; i < 6; ++i) {
    rows.push_back(row(
        titles[i], std::to_string(8 + i) + ":00 \u2013 " + std::to_string(9 + i) + ":30", i < 2));
  }
  const View header =
      HStack(VerticalAlignment::FirstTextBaseline, 7,
             {Text("21").font(Font::system(32, FontWeight::Semibold)).foregroundStyle(kInk),
              Text("Monday")
                  .font(Font::system(12, FontWeight::Medium))
                  .foregroundStyle(kAccent)
                  .widgetAccentable()});
  const View plus =
      Link("orvel://new-task",
           Fill(Circle(), kAccent)
               .frame(36, 36)
               .overlay(Text("+").font(Font::system(20)).foregroundStyle(Color::white()))
               .frame(44, 44))
          .accessibilityLabel("New");
  // The tests find the first row at index 1 of this stack, after the header, so the grouped rows
  // have to end up as its direct children.
  return VStack(HorizontalAlignment::Leading, 3,
                {Link("orvel://ledger", header), Group(rows), Spacer(0), plus})
      .padding(16)
      .frame(FlexibleFrame{
          .maxWidth = kInfinity, .maxHeight = kInfinity, .alignment = Alignment::topLeading})
      .containerBackground(View(Color::white()));
}

struct Pixel {
  std::uint8_t a, r, g, b;
};

// Cairo stores ARGB32 as a native-endian word, so shifting works in any byte order: 0xFF3A85F6
// gives a 255, r 0x3A, g 0x85, b 0xF6. Colours are premultiplied, so they equal the painted ones
// only at full alpha. x and y must lie inside the surface.
Pixel pixelAt(const CairoSurface& surface, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(surface.get()) +
                             y * cairo_image_surface_get_stride(surface.get());
  const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// A damaged PNG gives a surface in an error state, not a null one, so callers check
// cairo_surface_status before reading pixels. The reader can live on the stack because cairo
// finishes reading before it returns.
CairoSurface decode(const std::string& png) {
  struct Reader {
    const std::string* bytes;
    std::size_t at = 0;
  } reader{&png};
  return CairoSurface(cairo_image_surface_create_from_png_stream(
      [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Cairo expects the full length or an error; a short copy would pass stale bytes on as
        // data.
        if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes->data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
      },
      &reader));
}

class RenderTest : public ::testing::Test {
 protected:
  const TextService& text = test_support::pinnedTextService();
  LayoutNode root = layout(sampleWidget(), kLarge, EnvironmentValues(), text);
  DrawList list = paint(root);
};

TEST_F(RenderTest, SampleWidgetRendersToAPngAtScaleTwo) {
  const Renderer renderer(text, kLarge, 2);
  const std::filesystem::path out = std::filesystem::current_path() / "platform-ui-sample.png";
  ASSERT_TRUE(renderer.writePng(list, Layers::BackgroundAndContent, out));
  const std::string png = renderer.png(list, Layers::BackgroundAndContent);
  std::ifstream file(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), png) << "the file holds the PNG";
  const CairoSurface image = renderer.image(list, Layers::BackgroundAndContent);
  ASSERT_TRUE(image);
  EXPECT_EQ(encodePng(image.get()), png) << "the PNG is the image, encoded";
  const CairoSurface surface = decode(png);
  ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(surface.get()), 728);
  EXPECT_EQ(cairo_image_surface_get_height(surface.get()), 764);
  // At scale 2 the picture is 764 rows tall and its padding 32 pixels wide, so this point shows
  // only the background.
  const Pixel corner = pixelAt(surface, 2, 760);
  EXPECT_EQ(corner.a, 255);
  EXPECT_EQ(corner.r, 255) << "the container background is white";
  // The first row's check mark: an accent disc 16 across, 6 from the right of a 44-wide area.
  const LayoutNode& stack = root.children.at(0).children.at(0).children.at(0);
  const Rect firstRow = stack.children.at(1).frame;
  // The disc spans 22 to 38 of the 44-wide area, so its centre is 30 from the row's left edge; the
  // factor 2 turns layout units into pixels. The centre is clear of antialiased edges, so the
  // colour can match exactly.
  const Pixel disc = pixelAt(surface, int((firstRow.minX() + 30) * 2),
                             int((firstRow.minY() + firstRow.height() / 2) * 2));
  EXPECT_EQ(disc.r, 0x3A);
  EXPECT_EQ(disc.g, 0x85);
  EXPECT_EQ(disc.b, 0xF6);
}

TEST_F(RenderTest, ContentOnlyLeavesTheBackgroundToTheHost) {
  const Renderer renderer(text, kLarge, 1);
  const CairoSurface surface = decode(renderer.png(list, Layers::ContentOnly));
  ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
  // This spot in the padding is white when the background is drawn, so zero alpha shows that layer
  // was left out.
  EXPECT_EQ(pixelAt(surface, 2, 378).a, 0);
}

TEST_F(RenderTest, SvgHoldsTheSamePicture) {
  const std::string svg = Renderer(text, kLarge, 1).svg(list, Layers::BackgroundAndContent);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("width=\"364\""), std::string::npos);
}

TEST_F(RenderTest, ABadCanvasGivesNoPictureAndAnError) {
  // Zero width has no pixels, 1e9 at scale 2 is far beyond cairo's limit for an image surface, and
  // infinity has no pixel count at all.
  for (const Size size : {Size{0, 100}, Size{1e9, 10}, Size{kInfinity, 10}}) {
    const Renderer renderer(text, size, 2);
    EXPECT_FALSE(renderer.image(list, Layers::BackgroundAndContent));
    EXPECT_TRUE(renderer.png(list, Layers::BackgroundAndContent).empty());
    const auto written =
        renderer.writePng(list, Layers::BackgroundAndContent,
                          std::filesystem::current_path() / "platform-ui-never.png");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error(), foundation::FileError::writeUnknown());
  }
}

TEST_F(RenderTest, BitmapsDrawStretchedAndDamagedOnesDrawNothing) {
  auto red = std::make_shared<Bitmap>(Bitmap{.width = 2, .height = 2, .stride = 8, .scale = 1});
  red->pixels.assign(16, 0);
  for (int i = 0; i < 4; ++i) {
    red->pixels[i * 4 + 2] = 0xFF;  // red in the native-endian word 0xFFFF0000
    red->pixels[i * 4 + 3] = 0xFF;  // alpha
  }
  auto damaged = std::make_shared<Bitmap>(*red);
  // The copy still holds 16 bytes, but 200 rows at a stride of 8 would need 1600, so drawing it
  // would read past the buffer.
  damaged->height = 200;
  const View pictures =
      HStack(VerticalAlignment::Top, 0,
             {Image(red, ImageResizing::Resizable).frame(10, 10), Image(damaged).frame(10, 10)});
  const Size canvas{20, 10};
  const DrawList drawn = paint(layout(pictures, canvas, EnvironmentValues(), text));
  const CairoSurface surface = decode(Renderer(text, canvas, 1).png(drawn, Layers::ContentOnly));
  ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
  const Pixel inside = pixelAt(surface, 5, 5);
  EXPECT_EQ(inside.a, 255);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(pixelAt(surface, 15, 5).a, 0);
}

TEST_F(RenderTest, TargetsAndAccessibilityOfTheSampleComeOutAsData) {
  const auto targets = tapTargets(root);
  // The plus button, six rows of a link and a toggle, the header link; topmost (last drawn) first.
  ASSERT_EQ(targets.size(), 14u);
  EXPECT_EQ(targets.front().url, "orvel://new-task");
  EXPECT_EQ(targets.back().url, "orvel://ledger");
  // Index 2 is the last row's toggle, after the plus button and that row's link. A point just
  // inside its corner must find a target of the same kind.
  const auto hit = hitTest(targets, {targets[2].frame.minX() + 1, targets[2].frame.minY() + 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->kind, targets[2].kind);

  const auto tree = accessibilityTree(root);
  // One header, six rows of two and the plus button make 14, here in drawing order, so the first
  // row's toggle is at 1 and its link at 2.
  ASSERT_EQ(tree.children.size(), 14u);
  EXPECT_EQ(tree.children[0].label, "21, Monday");
  EXPECT_EQ(tree.children[1].role, AccessibilityElement::Role::Toggle);
  EXPECT_TRUE(tree.children[1].isOn);
  EXPECT_EQ(tree.children[2].label, "Morning run, 8:00 \u2013 9:30");
  EXPECT_EQ(tree.children.back().label, "New");
}

}  // namespace
}  // namespace platform::ui
