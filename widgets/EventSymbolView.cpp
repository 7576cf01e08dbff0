/*
 * Turns a symbol text into a view in two stages. `eventSymbolDrawing` settles the form and loads
 * the picture or text that form needs; `drawn` then only maps the result to view modifiers. `body`
 * puts both off until the environment is known, because the catalog is looked up there.
 */
#include "widgets/EventSymbolView.h"

#include "platform/foundation/Fatal.h"
#include "platform/ui/PngDecoder.h"

namespace orvel {

using namespace platform::ui;
using Form = EventSymbolDrawing::Form;

EventSymbolDrawing eventSymbolDrawing(const MingcuteCatalog& catalog, std::string_view symbol) {
  if (const MingcuteIcon* icon = catalog.icon(symbol)) {
    if (auto glyph = catalog.glyphImage(icon->name, icon->categories)) {
      return {.form = Form::AtlasGlyph, .picture = std::move(glyph)};
    }
    // Reached when no atlas cell could be cut, for example for an icon without categories.
    if (auto text = MingcuteCatalog::glyphText(icon->codepoint)) {
      return {.form = Form::FontGlyph, .text = *std::move(text)};
    }
    // A catalog icon that can be drawn neither way does not fall through to the names below.
    return {.form = Form::Nothing};
  }
  // The legacy table goes first: "event-heart" becomes "heart" and ends as a system symbol, while
  // an unlisted "event-" name keeps its prefix and is looked up as an asset.
  std::string name = MingcuteCatalog::legacySymbolName(symbol);
  if (name.starts_with("event-")) {
    EventSymbolDrawing asset{.form = Form::AssetPicture};
    if (const auto url = catalog.bundle().assetPictureURL(symbol)) {
      if (auto picture = decodePngFile(*url, kAssetPixelsPerPoint)) {
        asset.picture = std::make_shared<const Bitmap>(*std::move(picture));
      }
    }
    // The form stays `AssetPicture` even when loading failed, so `drawn` has to test the picture
    // for null.
    return asset;
  }
  return {.form = Form::SystemSymbol, .text = std::move(name)};
}

View EventSymbolView::body() const {
  // The closure holds its own copy of the view, so it does not depend on this object's lifetime.
  return EnvironmentReader(
      [view = *this](const EnvironmentValues& env) { return view.drawn(mingcuteCatalog(env)); });
}

View EventSymbolView::drawn(const MingcuteCatalog& catalog) const {
  const EventSymbolDrawing drawing = eventSymbolDrawing(catalog, symbol);
  const auto systemStyled = [this](View picture) {
    return picture.font(Font::system(size, systemWeight))
        .symbolRenderingMode(SymbolRenderingMode::Monochrome)
        .accessibilityHidden(true);
  };
  switch (drawing.form) {
    case Form::AtlasGlyph:
      return Image(drawing.picture, ImageResizing::Resizable)
          .renderingMode(ImageRenderingMode::Template)
          .interpolation(ImageInterpolation::High)
          .frame(size, size)
          .accessibilityHidden(true);
    case Form::FontGlyph:
      return Text(drawing.text)
          .font(Font::custom(std::string(MingcuteCatalog::kFontFamily), size))
          .frame(size, size)
          .accessibilityHidden(true);
    case Form::Nothing:
      return EmptyView();
    case Form::AssetPicture:
      return drawing.picture ? systemStyled(Image(drawing.picture)) : EmptyView();
    case Form::SystemSymbol:
      return systemStyled(SystemImage(drawing.text));
  }
  platform::foundation::fatal("EventSymbolView: unknown form");
}

}  // namespace orvel
