// Peak resident memory of drawing 16 record symbols, each the first icon of another category of
// the icon set, so that 16 atlases are read (twice the atlas cache's count limit) and 16 glyphs
// are cut, laid out with the real fonts and drawn to PNG at scale 2, against the 25 MB that the
// render path is held to. The symbols are drawn twice, the second time from the caches.
//
//   peak_memory_symbols [OUT.png]
//
// Prints the peak (VmHWM) before and after; exit status 1 when over the budget or when the bundle
// does not hold 16 categories.

#include <cstdio>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PngEncoder.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextService.h"
#include "views/quicklog/WidgetRecordSymbol.h"
#include "widgets/MingcuteCatalog.h"

namespace {

using namespace platform::ui;

constexpr std::size_t kSymbols = 16;

View grid(const std::vector<std::string>& symbols) {
  std::vector<View> rows;
  for (std::size_t row = 0; row < symbols.size(); row += 4) {
    std::vector<View> cells;
    for (std::size_t i = row; i < row + 4 && i < symbols.size(); ++i) {
      orvel::OrvelWidgetSnapshot::QuickTemplate quickTemplate{.symbol = symbols[i],
                                                              .inputMode = "timer"};
      cells.push_back(orvel::WidgetRecordSymbol{.quickTemplate = quickTemplate,
                                                .size = 26,
                                                .badgeSize = 11.96,
                                                .palette = {.theme = orvel::defaultTheme()}}
                          .body()
                          .frame(80, 80));
    }
    rows.push_back(HStack(VerticalAlignment::Center, 0, std::move(cells)));
  }
  return VStack(HorizontalAlignment::Center, 0, std::move(rows));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "symbols.png";
  const long start = orvel::bench::peakKilobytes();
  const auto& bundle = platform::foundation::Bundle::main();
  const auto fonts = bundle.urlForResource("fonts", "conf");
  const auto icons = bundle.urlForResource("fonts", "conf", "MingcuteFonts");
  if (!fonts || !icons) {
    std::fprintf(stderr, "no fonts configuration in the bundle %s\n", bundle.bundlePath().c_str());
    return 1;
  }
  const auto text = TextService::load(*fonts, {*icons});
  if (!text) {
    std::fprintf(stderr, "cannot load the fonts\n");
    return 1;
  }
  const auto& catalog = orvel::MingcuteCatalog::shared();
  const auto symbols = orvel::bench::symbolsOfCategories(catalog, kSymbols);
  if (symbols.size() < kSymbols) {
    std::fprintf(stderr, "the bundle's catalog has %zu categories, not 16\n", symbols.size());
    return 1;
  }
  const long loaded = orvel::bench::peakKilobytes();

  const Size size{320, 320};
  for (int pass = 0; pass < 2; ++pass) {
    const DrawList list = paint(layout(grid(symbols), size, EnvironmentValues(), **text));
    const Renderer renderer(**text, size, 2);
    const CairoSurface image = renderer.image(list, Layers::BackgroundAndContent);
    const std::string png = encodePng(image.get());
    if (png.empty() || !platform::foundation::writeFileAtomically(out, png)) {
      std::fprintf(stderr, "cannot write %s\n", out.c_str());
      return 1;
    }
  }
  const long after = orvel::bench::peakKilobytes();
  std::printf("drew %zu symbols of %zu categories into %s; %zu atlases and %zu glyphs cached\n",
              symbols.size(), symbols.size(), out.c_str(), catalog.cachedAtlasCount(),
              catalog.cachedGlyphCount());
  std::printf(
      "peak resident memory: %.1f MB (%.1f MB at the start, %.1f MB with fonts and catalog "
      "loaded), budget %.1f MB: %s\n",
      after / 1024.0, start / 1024.0, loaded / 1024.0, orvel::bench::kPeakBudgetKilobytes / 1024.0,
      after >= 0 && after <= orvel::bench::kPeakBudgetKilobytes ? "met" : "OVER");
  return after >= 0 && after <= orvel::bench::kPeakBudgetKilobytes ? 0 : 1;
}
