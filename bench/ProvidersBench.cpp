// A timeline request of each provider on the generated 1 MB snapshot with 1,000 pending request
// files, next to the bare load it begins with, so the cost of the providers' own work shows.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/SnapshotGenerator.h"
#include "model/store/SnapshotStore.h"
#include "platform/darwin/Notifier.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Scheduler.h"
#include "platform/widgetkit/TimelineContext.h"
#include "platform/widgetkit/WidgetCenter.h"
#include "widgets/AgendaWidgetProvider.h"
#include "widgets/ChecklistWidgetProvider.h"
#include "widgets/QuickRecordProviders.h"
#include "widgets/TimelineWidgetProvider.h"

namespace orvel::bench {
namespace {

using platform::widgetkit::TimelineContext;
using platform::widgetkit::WidgetFamily;

constexpr std::size_t kSnapshotBytes = 1024 * 1024;
constexpr std::size_t kPendingFiles = 1000;

// The container, published once for every benchmark of the run, and the services over it.
struct World {
  // Members are initialized in the order of their declaration, so `clock` has to stay declared
  // above `scheduler`, which is built from it.
  World() : clock(kGeneratedNow), scheduler(clock) {
    // Needed as an object besides the published text, because the pending requests take their
    // templates and to-dos from it.
    const auto snapshot = generateSnapshot(kSnapshotBytes);
    container.publishSnapshot(generateSnapshotJson(kSnapshotBytes));
    writePendingRequests(container.group(), snapshot, kPendingFiles);
  }

  // The calendar is fixed to UTC, so the machine's time zone does not change the days a provider
  // works with.
  [[nodiscard]] Services services() {
    return Services{.clock = clock,
                    .calendar = platform::foundation::Calendar("UTC", "en_US"),
                    .appGroup = container.group(),
                    .notifier = notifier,
                    .widgetCenter = center,
                    .scheduler = scheduler};
  }

  BenchContainer container;
  // Nothing here moves it on from kGeneratedNow, so each iteration asks for a timeline at the same
  // moment.
  platform::foundation::ManualClock clock;
  platform::darwin::RecordingNotifier notifier;
  platform::widgetkit::RecordingWidgetCenter center;
  platform::foundation::ManualScheduler scheduler;
};

// Built by the first benchmark that asks and not deleted, so it serves the later ones too.
// Benchmarks call it before their loops, which keeps generating and writing the files out of the
// measured time.
World& world() {
  static World* instance = new World();
  return *instance;
}

// The baseline: what BM_Timeline takes beyond this is the provider's own work.
void BM_BareLoad(benchmark::State& state) {
  const Services services = world().services();
  for (auto _ : state) {
    benchmark::DoNotOptimize(loadSnapshot(services.appGroup, services.clock));
  }
}
BENCHMARK(BM_BareLoad)->Unit(benchmark::kMillisecond);

// The intent is value-initialized, so a provider is measured with its default configuration. The
// family is a template argument, which puts it in the benchmark's reported name.
template <class Provider, WidgetFamily family>
void BM_Timeline(benchmark::State& state) {
  const Services services = world().services();
  const typename Provider::Intent intent{};
  // Declared outside the loop so that the last iteration's count is still there for the counter,
  // which helps explain why one provider costs more than another.
  std::size_t entries = 0;
  for (auto _ : state) {
    const auto timeline = Provider{}.timeline(intent, TimelineContext::of(family), services);
    entries = timeline.entries().size();
    benchmark::DoNotOptimize(timeline);
  }
  state.counters["entries"] = double(entries);
}
BENCHMARK_TEMPLATE(BM_Timeline, ChecklistWidgetProvider, WidgetFamily::systemLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Timeline, AgendaWidgetProvider, WidgetFamily::systemLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Timeline, TimelineWidgetProvider, WidgetFamily::systemMedium)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Timeline, QuickRecordWidgetProvider, WidgetFamily::systemLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Timeline, QuickRecordWeekWidgetProvider, WidgetFamily::systemMedium)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvel::bench

BENCHMARK_MAIN();
