// Peak resident memory of a widget host process that serves the quick-log widget's timeline from
// the 1 MB snapshot with 1,000 pending request files and draws its large family (16 templates)
// to PNG at scale 2, each template's symbol the first icon of another icon category, so that 16
// atlases are read and 16 glyphs cut, against the 25 MB that the render path is held to.
//
// Measured as peak_memory_render measures: the data is written first, then the program runs
// itself again on it, and the child's VmHWM is the peak. Exit status 1 when over the budget.
//
//   peak_memory_quicklog               generate, measure, print
//   peak_memory_quicklog --serve DIR   (the measured child) serve and draw from DIR

#include <cstdio>
#include <cstring>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "ledger/RecordPages.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Iso8601.h"

namespace {

constexpr std::size_t kTemplates = 16;

// The generated snapshot with the templates the large widget shows by default drawing the
// symbols of 16 categories, one each.
orvel::OrvelWidgetSnapshot snapshotWithSixteenCategories() {
  auto snapshot = orvel::bench::generateSnapshot(orvel::bench::kSnapshot1MB);
  const orvel::MingcuteCatalog catalog(platform::foundation::Bundle::main());
  const auto symbols = orvel::bench::symbolsOfCategories(catalog, kTemplates);
  const auto shown = orvel::recordPageTemplates(snapshot, std::nullopt, kTemplates);
  if (symbols.size() < kTemplates || shown.size() < kTemplates) return {};
  for (std::size_t i = 0; i < kTemplates; ++i) {
    for (auto& quickTemplate : snapshot.templates) {
      if (quickTemplate.id == shown[i].id) quickTemplate.symbol = symbols[i];
    }
  }
  return snapshot;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReport(
        {.container = argv[2],
         .at = platform::foundation::iso8601UtcText(orvel::bench::kGeneratedNow),
         .kind = "orvel.quickRecordEntry",
         .family = "large"});
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  const auto snapshot = snapshotWithSixteenCategories();
  if (snapshot.templates.empty()) {
    std::fprintf(stderr, "the bundle's catalog or the generated page has fewer than 16\n");
    return 2;
  }
  orvel::bench::BenchContainer container;
  orvel::bench::prepareMeasuredContainer(container, snapshot);
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("UTC"));
}
