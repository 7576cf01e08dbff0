// Every widget of the bundle drawn on the example container, whose titles are written in many
// scripts and with emoji, in every family it is offered in and in every look: light, dark,
// accented in both schemes and vibrant. Each picture draws something besides its background,
// keeps every tap target inside the widget, cuts only the texts its view cuts for the example's
// data, and has a glyph for every character it draws. Each is written to widget-renders/ beside
// the test program for a person to look at.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "ExampleWidgets.h"
#include "extension/OrvelWidgetBundle.h"
#include "platform/foundation/RawEnum.h"
#include "platform/ui/TapTarget.h"
#include "tests/support/LayoutTexts.h"
#include "tests/support/PinnedTextService.h"
#include "tests/support/SamplePictures.h"

namespace orvel::host {
namespace {

using platform::foundation::rawValue;
using platform::ui::CairoSurface;
using platform::ui::Rect;
using platform::ui::Renderer;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using test_support::ExampleWidgets;

// One widget in one family (and configuration) of the example.
struct PictureRow {
  const char* kind;
  const char* family;
  std::vector<std::string> configuration{};
  // The texts the view cuts with "…" on the example's data, as drawn, in tree order: one-line
  // texts too long for their place. Any other text is drawn whole.
  std::vector<std::string> cut{};
  // A title of the example in another script or with emoji (or part of one) that the family
  // draws; empty when it shows none.
  std::string title{};
};

std::string nameOf(const PictureRow& row) {
  std::string name = std::string(row.kind) + "-" + row.family;
  for (const std::string& assignment : row.configuration) name += "-" + assignment;
  return name;
}

struct Look {
  const char* name;
  DrawingEnvironment drawing;
};

const Look kLooks[] = {
    {"light", {.scheme = ColorScheme::light, .mode = WidgetRenderingMode::fullColor}},
    {"dark", {.scheme = ColorScheme::dark, .mode = WidgetRenderingMode::fullColor}},
    {"light-accented", {.scheme = ColorScheme::light, .mode = WidgetRenderingMode::accented}},
    {"dark-accented", {.scheme = ColorScheme::dark, .mode = WidgetRenderingMode::accented}},
    {"dark-vibrant", {.scheme = ColorScheme::dark, .mode = WidgetRenderingMode::vibrant}},
};

// How many pixels of the picture differ from its background: the colour that most of its pixels
// have (nothing, in the modes where the host draws the background).
int pixelsBesidesTheBackground(const ExampleWidgets::Drawn& drawn) {
  const CairoSurface picture = Renderer(orvel::test_support::pinnedTextService(), drawn.size, 2)
                                   .image(drawn.list, drawn.layers);
  if (!picture) return 0;
  const int width = cairo_image_surface_get_width(picture.get());
  const int height = cairo_image_surface_get_height(picture.get());
  const int stride = cairo_image_surface_get_stride(picture.get());
  const unsigned char* data = cairo_image_surface_get_data(picture.get());
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + 4 * x, 4);
      ++counts[pixel];
    }
  }
  int background = 0;
  for (const auto& [pixel, count] : counts) background = std::max(background, count);
  return width * height - background;
}

class WidgetPictures : public testing::TestWithParam<PictureRow> {};

TEST_P(WidgetPictures, DrawEveryLookWhole) {
  const PictureRow& row = GetParam();
  ExampleWidgets example("en_US");
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    const auto drawn = example.drawn(
        {.kind = row.kind, .family = row.family, .configuration = row.configuration}, look.drawing);
    if (!drawn) continue;
    const Rect widget{{0, 0}, drawn->size};

    // At least one pixel in a hundred of the picture, drawn at scale 2.
    EXPECT_GT(pixelsBesidesTheBackground(*drawn), widget.width() * widget.height() * 4 / 100)
        << "the picture holds little besides its background";

    EXPECT_EQ(orvel::test_support::cutTexts(drawn->root), row.cut);

    for (const platform::ui::TapTarget& target : platform::ui::tapTargets(drawn->root)) {
      EXPECT_TRUE(target.frame.minX() >= 0 && target.frame.minY() >= 0 &&
                  target.frame.maxX() <= widget.maxX() && target.frame.maxY() <= widget.maxY())
          << "a tap target at " << target.frame.minX() << ", " << target.frame.minY() << " ("
          << target.frame.width() << " by " << target.frame.height() << ") " << target.url;
    }

    if (!row.title.empty()) {
      EXPECT_TRUE(test_support::drawsText(drawn->lines, row.title));
    }
    test_support::expectEveryCharacterDrawn(drawn->lines);

    orvel::test_support::writeSamplePicture(drawn->list, drawn->size, "widget-renders",
                                            nameOf(row) + "-" + look.name, 2, drawn->layers);
  }
}

// The agenda's overdue and pinned chips and its counts line share the date column; the long
// task title shares its line with the completion mark. The overdue chip's Arabic title is cut
// at its end, which its line draws on the left.
const std::vector<std::string> kAgendaCuts{"\u0627\u0644\u0631\u062f \u0639\u0644\u0649\u2026",
                                           "Sta\u2026", "Complet\u2026"};

const PictureRow kRows[] = {
    {.kind = "orvel.quickRecordEntry", .family = "small"},
    {.kind = "orvel.quickRecordEntry", .family = "medium"},
    {.kind = "orvel.quickRecordEntry",
     .family = "large",
     .title = "\u092f\u094b\u0917 \u0905\u092d\u094d\u092f\u093e\u0938"},
    {.kind = "orvel.quickRecordWeek", .family = "medium", .title = "\U0001F4DA"},
    {.kind = "orvel.stickerCalendar", .family = "large", .title = "\u270D\uFE0F"},
    {.kind = "orvel.agenda", .family = "small", .cut = {"Code freeze f\u2026"}},
    {.kind = "orvel.agenda", .family = "medium", .cut = kAgendaCuts},
    {.kind = "orvel.agenda", .family = "large", .cut = kAgendaCuts, .title = "\u2744\uFE0F"},
    {.kind = "orvel.timeline", .family = "medium"},
    {.kind = "orvel.timeline", .family = "large", .title = "\u0645\u0631\u0627\u062c\u0639\u0629"},
    {.kind = "orvel.timeline", .family = "large", .configuration = {"largeContent=list"}},
    {.kind = "orvel.checklist",
     .family = "small",
     .cut = {"Prepa\u2026", "Review pu\u2026", "Run \U0001F3C3\u200D\u2640\uFE0F 5 k\u2026"}},
    {.kind = "orvel.checklist", .family = "medium", .cut = {"Prepare the design revie\u2026"}},
    {.kind = "orvel.checklist", .family = "large", .title = "\U0001F3C3\u200D\u2640\uFE0F"},
};

INSTANTIATE_TEST_SUITE_P(Example, WidgetPictures, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<PictureRow>& info) {
                           std::string name = nameOf(info.param);
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

// The table holds every widget of the bundle in every family it is offered in.
TEST(WidgetPicturesTable, HoldsEveryWidgetInEveryFamily) {
  for (const AnyWidget& widget : OrvelWidgetBundle::widgets()) {
    for (const auto family : widget.description().supportedFamilies) {
      SCOPED_TRACE(widget.description().kind + " " + std::string(rawValue(family)));
      EXPECT_TRUE(std::any_of(std::begin(kRows), std::end(kRows), [&](const PictureRow& row) {
        return row.kind == widget.description().kind && row.family == rawValue(family) &&
               row.configuration.empty();
      }));
    }
  }
}

}  // namespace
}  // namespace orvel::host
