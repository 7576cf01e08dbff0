// Peak resident memory of a process that loads the 2 MB snapshot with 1,000 pending request
// files, against the budget in PeakMemory.h.
//
// The program first writes the data into a temporary container, then runs itself again on that
// container so that the measured process holds nothing but the load: the generator's own memory
// would otherwise count in the peak. Exit status 1 when the peak is over the budget.
//
//   peak_memory_load              generate, measure, print
//   peak_memory_load --load DIR   (the measured child) load DIR's snapshot, print the peak

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/Clock.h"

namespace {

using orvel::bench::kPeakBudgetKilobytes;
using orvel::bench::peakKilobytes;

int loadAndReport(const char* container) {
  const long before = peakKilobytes();
  const platform::foundation::AppGroup group{std::filesystem::path(container)};
  const platform::foundation::ManualClock clock(orvel::bench::kGeneratedNow);
  const auto snapshot = orvel::loadSnapshot(group, clock);
  const long after = peakKilobytes();
  std::printf("loaded %zu templates, %zu records, %zu agenda items, %zu calendar days\n",
              snapshot.templates.size(), snapshot.records.size(), snapshot.agenda.size(),
              snapshot.calendarDays ? snapshot.calendarDays->size() : std::size_t{0});
  std::printf("peak resident memory: %.1f MB (%.1f MB before the load), budget %.1f MB: %s\n",
              after / 1024.0, before / 1024.0, kPeakBudgetKilobytes / 1024.0,
              after >= 0 && after <= kPeakBudgetKilobytes ? "met" : "OVER");
  return after >= 0 && after <= kPeakBudgetKilobytes ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) return loadAndReport(argv[2]);
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  orvel::bench::BenchContainer container;
  orvel::bench::prepareMeasuredContainer(container, orvel::bench::kSnapshot2MB);
  return orvel::bench::runMeasuredChild(argv[0], "--load", container.path().string(),
                                        orvel::bench::currentEnvironment());
}
