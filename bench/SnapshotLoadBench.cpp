// How long a widget waits for its data, against how fast the same bytes can be parsed at all.
// For snapshots of about 100 KB, 1 MB and 2 MB: a bare nlohmann parse, a bare simdjson parse
// (the reference for how fast parsing can be), `decodeSnapshot` (from bytes already in memory,
// as the bare parses have them), the whole `loadSnapshot` with 1,000 pending request files in the
// five inboxes (warm in the page cache after the first round), and a bare read of those 1,000
// files (open, read, close: the floor of any load that reads them). The ratios and their
// targets are printed after the table.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <unistd.h>

#include "bench/SnapshotGenerator.h"
#include "model/OrvelWidgetSnapshot.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/JsonReader.h"

namespace {

using orvel::bench::BenchContainer;

constexpr std::size_t kPendingFiles = 1000;

struct Size {
  const char* label;
  std::size_t bytes;
};
constexpr Size kSizes[] = {{"100KB", orvel::bench::kSnapshot100KB},
                           {"1MB", orvel::bench::kSnapshot1MB},
                           {"2MB", orvel::bench::kSnapshot2MB}};

// One size's data, generated once for all the benchmarks of that size.
struct Workload {
  std::string json;
  orvel::OrvelWidgetSnapshot snapshot;
  std::unique_ptr<BenchContainer> container;
  std::size_t publishedRecords = 0;
  // Every pending request file, for the bare read.
  std::vector<std::string> pendingFiles;
};

const Workload& workload(std::size_t bytes) {
  static std::map<std::size_t, Workload> cache;
  auto it = cache.find(bytes);
  if (it != cache.end()) return it->second;
  Workload w;
  w.snapshot = orvel::bench::generateSnapshot(bytes);
  w.json = *platform::foundation::json::encodeDocument(w.snapshot);
  w.publishedRecords = w.snapshot.records.size();
  w.container = std::make_unique<BenchContainer>();
  w.container->publishSnapshot(w.json);
  orvel::bench::writePendingRequests(w.container->group(), w.snapshot, kPendingFiles);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(w.container->path())) {
    const auto& path = entry.path();
    if (entry.is_regular_file() && path.extension() == ".json" &&
        path.parent_path().filename().string().ends_with("Inbox")) {
      w.pendingFiles.push_back(path.string());
    }
  }
  return cache.emplace(bytes, std::move(w)).first->second;
}

void nlohmannParse(benchmark::State& state, std::size_t bytes) {
  const auto& json = workload(bytes).json;
  for (auto _ : state) {
    // The same input path as the decoder's parse.
    auto value = nlohmann::json::parse(json.data(), json.data() + json.size());
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

void simdjsonParse(benchmark::State& state, std::size_t bytes) {
  const simdjson::padded_string padded(workload(bytes).json);
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto document = parser.parse(padded);
    if (document.error()) {
      state.SkipWithError(simdjson::error_message(document.error()));
      break;
    }
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * padded.size()));
}

void decode(benchmark::State& state, std::size_t bytes) {
  const auto& json = workload(bytes).json;
  platform::foundation::json::Reader reader;
  reader.buffer() = json;
  reader.buffer().resize(json.size() + platform::foundation::json::kReadPadding);
  for (auto _ : state) {
    auto snapshot = orvel::decodeSnapshot(reader, json.size());
    if (!snapshot) {
      state.SkipWithError(snapshot.error().description().c_str());
      break;
    }
    benchmark::DoNotOptimize(snapshot);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * json.size()));
}

void load(benchmark::State& state, std::size_t bytes) {
  const auto& w = workload(bytes);
  const platform::foundation::ManualClock clock(orvel::bench::kGeneratedNow);
  // The pending record requests must show, or the load read the wrong data.
  if (orvel::loadSnapshot(w.container->group(), clock).records.size() <= w.publishedRecords) {
    state.SkipWithError("the load did not lay the pending requests over the snapshot");
    return;
  }
  for (auto _ : state) {
    auto snapshot = orvel::loadSnapshot(w.container->group(), clock);
    benchmark::DoNotOptimize(snapshot);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.json.size()));
}

void readFiles(benchmark::State& state, std::size_t bytes) {
  const auto& files = workload(bytes).pendingFiles;
  if (files.size() != kPendingFiles) {
    state.SkipWithError("the pending request files are not all there");
    return;
  }
  static char buffer[64 * 1024];
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& file : files) {
      const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) continue;
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got > 0) total += static_cast<std::size_t>(got);
      ::close(fd);
    }
    benchmark::DoNotOptimize(total);
  }
}

// Keeps the real time of every benchmark for the ratios: the median of the repetitions when
// there are several (`--benchmark_repetitions`), the mean of the runs otherwise.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = run.GetAdjustedRealTime();
        continue;
      }
      auto& [sum, count] = means_[name];
      sum += run.GetAdjustedRealTime();
      ++count;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The time of `name`, or a negative number when it did not run.
  double time(const std::string& name) const {
    if (const auto it = medians_.find(name); it != medians_.end()) return it->second;
    const auto it = means_.find(name);
    return it == means_.end() ? -1.0 : it->second.first / it->second.second;
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, std::pair<double, int>> means_;
};

// Prints the ratio of the time of `over` to the sum of the times of `under`.
void printRatio(const RatioReporter& reporter, const std::string& label, const std::string& over,
                const std::vector<std::string>& under, double target) {
  const double a = reporter.time(over);
  double b = 0;
  for (const auto& name : under) {
    const double t = reporter.time(name);
    if (t < 0) return;
    b += t;
  }
  if (a < 0 || b <= 0) return;
  const double ratio = a / b;
  if (target > 0) {
    std::printf("  %-40s %6.2fx  (target at most %.1fx: %s)\n", label.c_str(), ratio, target,
                ratio <= target ? "met" : "MISSED");
  } else {
    std::printf("  %-40s %6.2fx\n", label.c_str(), ratio);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& size : kSizes) {
    const std::string suffix = std::string("/") + size.label;
    const std::size_t bytes = size.bytes;
    for (const auto& [name, function] :
         {std::pair{"nlohmann_parse", &nlohmannParse}, std::pair{"simdjson_parse", &simdjsonParse},
          std::pair{"decode_snapshot", &decode}, std::pair{"load_snapshot_1000_files", &load},
          std::pair{"read_1000_files", &readFiles}}) {
      benchmark::RegisterBenchmark((name + suffix).c_str(), function, bytes)
          ->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nRatios of real times:\n");
  for (const auto& size : kSizes) {
    const std::string s = std::string("/") + size.label;
    if (reporter.time("nlohmann_parse" + s) < 0) continue;  // filtered out
    const auto& json = workload(size.bytes).json;
    std::printf("%s snapshot (%zu bytes) with %zu pending files:\n", size.label, json.size(),
                kPendingFiles);
    const bool isTarget = size.bytes == orvel::bench::kSnapshot1MB;
    printRatio(reporter, "decode / nlohmann parse", "decode_snapshot" + s, {"nlohmann_parse" + s},
               0);
    printRatio(reporter, "decode / simdjson parse", "decode_snapshot" + s, {"simdjson_parse" + s},
               isTarget ? 4.0 : 0);
    printRatio(reporter, "load / nlohmann parse", "load_snapshot_1000_files" + s,
               {"nlohmann_parse" + s}, 0);
    printRatio(reporter, "load / (simdjson parse + file reads)", "load_snapshot_1000_files" + s,
               {"simdjson_parse" + s, "read_1000_files" + s}, isTarget ? 1.5 : 0);
    printRatio(reporter, "nlohmann parse / simdjson parse", "nlohmann_parse" + s,
               {"simdjson_parse" + s}, 0);
  }
  benchmark::Shutdown();
  return 0;
}
