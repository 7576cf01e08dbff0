#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel {

// How a template's symbol text becomes a picture, decided in this order: a catalog symbol
// ("mingcute:regular:<name>" or "mingcute:filled:<name>") draws its glyph cut from the atlas,
// else its character of the icon font, else nothing; any other text is first turned from a
// legacy "event-" name into its system symbol, then a name that still starts with "event-" is
// an asset picture of the bundle and everything else a system symbol name.
struct EventSymbolDrawing {
  enum class Form { AtlasGlyph, FontGlyph, Nothing, AssetPicture, SystemSymbol };

  Form form = Form::Nothing;
  // The atlas glyph or the asset picture (none for an asset that is not in the bundle).
  std::shared_ptr<const platform::ui::Bitmap> picture{};
  // The font glyph's text, or the system symbol's name.
  std::string text{};
};

// Asset pictures are drawn at this many pixels per point, as the icon atlases are.
inline constexpr double kAssetPixelsPerPoint = 3;

// The drawing of `symbol` with `catalog`. The asset's name reaches a file path only through the
// bundle's resource-name check.
[[nodiscard]] EventSymbolDrawing eventSymbolDrawing(const MingcuteCatalog& catalog,
                                                    std::string_view symbol);

// The symbol of a quick-log template at `size` points: a catalog glyph fills a `size` square; an
// asset picture or a system symbol (drawn at `size` points in `systemWeight`, monochrome) takes
// no frame of its own. It sets no colour, so every form takes the foreground style around it,
// and it is hidden from accessibility. The catalog comes from the environment.
struct EventSymbolView {
  std::string symbol{};
  double size = 20;
  platform::ui::FontWeight systemWeight = platform::ui::FontWeight::Regular;

  [[nodiscard]] platform::ui::View body() const;
  // The drawing with a given catalog.
  [[nodiscard]] platform::ui::View drawn(const MingcuteCatalog& catalog) const;
};

}  // namespace orvel
