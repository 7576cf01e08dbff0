/*
 * Draws a check box from three steps: geometry derives the measures from the size, colors picks
 * the colours from state and palette, and body layers fill, border and checkmark.
 */
#include "views/planning/ChecklistBox.h"

#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

namespace {

constexpr double kThickBorderFromSize = 13;
constexpr double kThickBorder = 1.7;
constexpr double kThinBorder = 1.5;
constexpr double kOpenBorderThemedOpacity = 0.5;

}  // namespace

ChecklistBox::Geometry ChecklistBox::geometry(double size) {
  // A box of 13 points gets a corner radius of 3 and a checkmark of 9; one of 26 gets 6 and 18.
  // The border does not scale, it only switches between two widths.
  return Geometry{.cornerRadius = size * 3 / 13,
                  .borderWidth = size >= kThickBorderFromSize ? kThickBorder : kThinBorder,
                  .checkmarkSize = size * 9 / 13};
}

ChecklistBox::Colors ChecklistBox::colors() const {
  const bool themed = palette.isThemed();
  // An open box shows just its border, at half opacity when themed and at full opacity otherwise,
  // where there is no theme colouring to set it off.
  if (!isDone) {
    return Colors{
        .fill = Color::clear(),
        .border = palette.mutedStrokeColor().opacity(themed ? kOpenBorderThemedOpacity : 1.0),
        .checkmark = Color::clear()};
  }
  const Color accent = palette.accentColor();
  return Colors{.fill = themed ? accent : Color::clear(),
                .border = accent,
                .checkmark = palette.onAccentColor()};
}

View ChecklistBox::body() const {
  const Geometry measures = geometry(size);
  const Colors colours = colors();
  const Shape square = RoundedRectangle(measures.cornerRadius, RoundedCornerStyle::Continuous);
  const View checkmark = If(isDone, [&] {
    return SystemImage("checkmark")
        .font(Font::system(measures.checkmarkSize, FontWeight::Semibold))
        .foregroundStyle(colours.checkmark);
  });
  // Border and checkmark lie in an overlay, so they are drawn over the fill and do not change the
  // box's layout size.
  return Fill(square, colours.fill)
      .frame(size, size)
      .overlay(ZStack({Stroke(square, measures.borderWidth, colours.border), checkmark}))
      .widgetAccentable();
}

}  // namespace orvel
