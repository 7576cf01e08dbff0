/*
 * Layers a glyph over a disc and wraps both in a link, with fill and glyph colours taken from the
 * palette found in the environment.
 */
#include "widgets/WidgetPlus.h"

#include "platform/foundation/LocalizedString.h"
#include "widgets/WidgetPalette.h"

namespace orvel {

using namespace platform::ui;

namespace {

constexpr double kGlyphScale = 0.49;
constexpr double kDiscOpacity = 0.18;
constexpr double kRingOpacity = 0.54;

}  // namespace

View WidgetPlus::body() const {
  const WidgetPlus plus = *this;
  return EnvironmentReader([plus](const EnvironmentValues& env) {
    const WidgetPalette palette = WidgetPalette::fromEnvironment(env);
    const bool themed = palette.isThemed();
    const Color contrast = palette.contrastColor();
    const View disc = themed
                          ? Fill(Circle(), palette.paletteColor(palette.theme.accent))
                          : Fill(Circle(), contrast.opacity(kDiscOpacity))
                                .overlay(StrokeBorder(Circle(), 1, contrast.opacity(kRingOpacity)));
    // At the default size the font is 0.49 * 36 = 17.64 points; the frame then widens the glyph to
    // 36, which is the size the disc behind it takes.
    const View glyph = SystemImage("plus")
                           .font(Font::system(kGlyphScale * plus.size))
                           .foregroundStyle(palette.onAccentColor())
                           .frame(plus.size, plus.size);
    // The larger frame comes after the disc, so 44 adds 4 points on each side without growing the
    // disc.
    const View label = glyph.background(disc).frame(plus.hitSize, plus.hitSize).widgetAccentable();
    return Link(plus.destination, label).accessibilityLabel(platform::foundation::localized("New"));
  });
}

}  // namespace orvel
