/*
 * Applies widgetBackground to a small text view for combinations of colour scheme, rendering mode
 * and appearance, then takes the resulting node tree apart to see what it paints. Each table row
 * goes through WidgetPalette::of, widgetBackground and layersOf, and the extracted colours are
 * compared with the row. In full colour the widget paints its own backdrop and gives the host a
 * clear container; in the accented and vibrant modes it paints nothing and the container carries
 * the theme's background.
 */
#include <optional>
#include <variant>

#include <gtest/gtest.h>

#include "platform/ui/Node.h"
#include "widgets/WidgetBackground.h"

namespace orvel {
namespace {

using platform::ui::Color;
using platform::ui::View;
using platform::widgetkit::ColorScheme;
using platform::widgetkit::WidgetRenderingMode;
using Transparency = WidgetBackgroundTransparency;

// The colour a plain colour view fills with; none for any other view.
std::optional<Color> fillColor(const View& view) {
  const auto* shape = std::get_if<platform::ui::ShapeNode>(&view.node().kind);
  if (!shape || !shape->style) return std::nullopt;
  return shape->style->representativeColor();
}

void expectColor(const std::optional<Color>& actual, const Color& expected) {
  // ASSERT_TRUE leaves this helper before the dereferences below when no colour was found. It
  // returns from the helper alone, so the caller's loop goes on to its next check.
  ASSERT_TRUE(actual.has_value());
  // Compared with a tolerance because an alpha such as 0.7 may come out of floating-point
  // arithmetic and miss the literal by a rounding error.
  EXPECT_NEAR(actual->red, expected.red, 1e-9);
  EXPECT_NEAR(actual->green, expected.green, 1e-9);
  EXPECT_NEAR(actual->blue, expected.blue, 1e-9);
  EXPECT_NEAR(actual->alpha, expected.alpha, 1e-9);
}

// What the modifier made of a content view: the colour painted behind it (full colour only)
// and the container background handed to the host.
struct Layers {
  std::optional<Color> painted;
  std::optional<Color> container;
  bool contentKept = false;
};

Layers layersOf(const View& result, const View& content) {
  Layers layers;
  const auto* container = std::get_if<platform::ui::ContainerBackgroundNode>(&result.node().kind);
  // Without a container background the defaults stand: contentKept stays false, so the test fails
  // instead of passing over a missing layer.
  if (!container) return layers;
  layers.container = fillColor(container->background);
  const auto* stack = std::get_if<platform::ui::StackNode>(&container->child.node().kind);
  // A painted colour shows up as a two-child depth stack, with the colour first, hence behind, and
  // the content second. Anything else is taken as the content itself, leaving painted empty.
  if (stack && stack->axis == platform::ui::StackAxis::Depth && stack->children.size() == 2) {
    layers.painted = fillColor(stack->children[0]);
    // Comparing node pointers proves that the modifier wrapped the very view it was given rather
    // than a rebuilt equal one.
    layers.contentKept = stack->children[1].nodePointer() == content.nodePointer();
  } else {
    layers.contentKept = container->child.nodePointer() == content.nodePointer();
  }
  return layers;
}

struct BackgroundRow {
  const char* name;
  ColorScheme scheme;
  WidgetRenderingMode mode;
  WidgetAppearance appearance;
  std::optional<Color> painted;  // none: nothing painted by the widget itself
  Color container;
};

TEST(WidgetBackground, PaintsInFullColourAndHandsTheThemeToTheHostOtherwise) {
  // For a transparent background the text colour picks the backdrop, black under white text and
  // white under dark text, and the transparency sets its alpha: thirty gives 1 - 0.30 = 0.7, full
  // gives 0 and zero gives an opaque fill. Standard style ignores both.
  const BackgroundRow rows[] = {
      {"full colour, standard, light",
       ColorScheme::light,
       WidgetRenderingMode::fullColor,
       {},
       Color::rgb(0xFFFFFF),
       Color::clear()},
      {"full colour, standard, dark",
       ColorScheme::dark,
       WidgetRenderingMode::fullColor,
       {},
       Color::rgb(0x1E1F22),
       Color::clear()},
      {"transparent, dark text, 30",
       ColorScheme::light,
       WidgetRenderingMode::fullColor,
       {.isTransparent = true,
        .transparency = Transparency::thirty,
        .textColor = WidgetTextColor::dark},
       Color{1, 1, 1, 0.7},
       Color::clear()},
      {"transparent, white text, full",
       ColorScheme::dark,
       WidgetRenderingMode::fullColor,
       {.isTransparent = true,
        .transparency = Transparency::full,
        .textColor = WidgetTextColor::white},
       Color{0, 0, 0, 0},
       Color::clear()},
      {"transparent, white text, zero",
       ColorScheme::light,
       WidgetRenderingMode::fullColor,
       {.isTransparent = true,
        .transparency = Transparency::zero,
        .textColor = WidgetTextColor::white},
       Color::black(),
       Color::clear()},
      {"standard style ignores its transparency",
       ColorScheme::light,
       WidgetRenderingMode::fullColor,
       {.isTransparent = false,
        .transparency = Transparency::zero,
        .textColor = WidgetTextColor::dark},
       Color::rgb(0xFFFFFF),
       Color::clear()},
      {"accented, transparent, dark scheme",
       ColorScheme::dark,
       WidgetRenderingMode::accented,
       {.isTransparent = true,
        .transparency = Transparency::thirty,
        .textColor = WidgetTextColor::dark},
       std::nullopt,
       Color::rgb(0x1E1F22)},
      {"vibrant, standard, light",
       ColorScheme::light,
       WidgetRenderingMode::vibrant,
       {},
       std::nullopt,
       Color::rgb(0xFFFFFF)},
  };
  const View content = platform::ui::Text("content");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto palette = WidgetPalette::of(std::nullopt, row.scheme, row.mode, row.appearance);
    const Layers layers = layersOf(widgetBackground(content, palette, row.appearance), content);
    EXPECT_TRUE(layers.contentKept);
    expectColor(layers.container, row.container);
    if (row.painted) {
      expectColor(layers.painted, *row.painted);
      // The colour function has to agree with what the modifier actually painted.
      expectColor(widgetBackgroundColor(row.appearance, palette), *row.painted);
    } else {
      EXPECT_FALSE(layers.painted);
    }
  }
}

}  // namespace
}  // namespace orvel
