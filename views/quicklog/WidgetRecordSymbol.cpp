/*
 * Draws a template's symbol and, when there is something for a tap to start, stop or undo, a small
 * disc badge over its corner. The badge is settled in two steps: `badge()` picks the kind and
 * colours from the template, the flags and the palette, and `body()` turns that look into views.
 * The glyph shapes carry no colour of their own and scale with the badge's diameter; `body()`
 * colours them afterwards.
 */
#include "views/quicklog/WidgetRecordSymbol.h"

#include <algorithm>

#include "platform/foundation/Fatal.h"
#include "views/quicklog/DiscMark.h"
#include "widgets/EventSymbolView.h"

namespace orvel {

using namespace platform::ui;
using Kind = WidgetBadgeGlyph::Kind;

Path PlayTriangle::path(const Rect& rect) {
  // The path starts halfway down the leading edge, not at a corner, so that all three corners can
  // be rounded by an arc between their two edges.
  const double r = 0.12 * std::min(rect.width(), rect.height());
  const double midY = rect.minY() + rect.height() / 2;
  Path path;
  path.move({rect.minX(), midY});
  path.addArc({rect.minX(), rect.minY()}, {rect.maxX(), midY}, r);
  path.addArc({rect.maxX(), midY}, {rect.minX(), rect.maxY()}, r);
  path.addArc({rect.minX(), rect.maxY()}, {rect.minX(), rect.minY()}, r);
  path.closeSubpath();
  return path;
}

View WidgetBadgeGlyph::body() const {
  const double s = size;
  switch (kind) {
    case Kind::play: {
      // For a badge of 12 the triangle is 4.32 wide and 4.8 high, moved 0.48 to the trailing side.
      const double width = kPlayWidth * s;
      const double height = kPlayHeight * s;
      return Fill(PathShape(PlayTriangle::path({{0, 0}, {width, height}})))
          .frame(width, height)
          .offset(kPlayShift * s, 0);
    }
    case Kind::stop:
      return Fill(RoundedRectangle(Size{kStopCorner * s, kStopCorner * s},
                                   RoundedCornerStyle::Continuous))
          .frame(kStopSide * s, kStopSide * s);
    case Kind::undo:
      return SystemImage("arrow.uturn.backward")
          .font(Font::system(kUndoFontSize * s, FontWeight::Semibold))
          .frame(s, s);
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  platform::foundation::fatal("WidgetRecordSymbol: unknown kind");
}

std::optional<WidgetBadgeLook> WidgetRecordSymbol::badge() const {
  if (quickTemplate.inputMode != "timer" && !canUndo) return std::nullopt;
  // `isRunning` matters only for timers, since other templates get this far only with `canUndo`,
  // which wins even over a running timer.
  const Kind kind = canUndo ? Kind::undo : isRunning ? Kind::stop : Kind::play;
  if (palette.isThemed()) {
    return WidgetBadgeLook{.kind = kind,
                           .glyph = Color::white(),
                           .disc = palette.accentColor(),
                           .ring = palette.paletteColor(palette.theme.background)};
  }
  // The glyph takes the reverse of the contrast colour, so that it stands out on the disc.
  const Color contrast = palette.contrastColor();
  // `ring` stays none here, so `body()` strokes a border only when themed.
  return WidgetBadgeLook{.kind = kind,
                         .glyph = contrast == Color::black() ? Color::white() : Color::black(),
                         .disc = palette.accentColor()};
}

View WidgetRecordSymbol::body() const {
  const double frameSide = size + kFramePadding;
  View symbol =
      EventSymbolView{
          .symbol = quickTemplate.symbol, .size = size, .systemWeight = FontWeight::Regular}
          .body()
          .symbolVariant("none")
          .symbolRenderingMode(SymbolRenderingMode::Monochrome)
          .foregroundStyle(palette.itemColor(quickTemplate.color))
          .widgetAccentable(true)
          .frame(frameSide, frameSide);
  // Stays an empty view when there is no badge.
  View badgeView;
  if (const auto look = badge()) {
    View disc = Fill(Circle(), look->disc);
    if (look->ring) disc = disc.overlay(StrokeBorder(Circle(), kRingWidth, *look->ring));
    const View glyph = WidgetBadgeGlyph{.kind = look->kind, .size = badgeSize}
                           .body()
                           .foregroundStyle(look->glyph)
                           .frame(badgeSize, badgeSize);
    // With the offset, the badge reaches 3 beyond the symbol's frame on both axes.
    badgeView = markOnDisc(glyph, disc, palette.mode).offset(kBadgeOffset, kBadgeOffset);
  }
  return symbol.overlay(badgeView, Alignment::bottomTrailing).accessibilityHidden(true);
}

}  // namespace orvel
