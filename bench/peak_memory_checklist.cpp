// Peak resident memory of a widget host process that serves the checklist widget's timeline and
// draws its large family to PNG at scale 2 from a copy of the example container whose first to-do
// lists 200,000 steps (a snapshot of about 20 MB), at the example's moment in its time zone,
// against twice the peak after the timeline: the widget draws at most three of the steps, so the
// drawing must not cost memory in step with the steps it does not draw.
//
// Measured as peak_memory_render measures: the container is prepared first, then the program
// runs itself again on it, and the child's VmHWM is the peak. Exit status 1 when over the limit.
//
//   peak_memory_checklist               prepare, measure, print
//   peak_memory_checklist --serve DIR   (the measured child) serve and draw from DIR

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "model/OrvelWidgetSnapshot.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/Json.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 200'000;
constexpr double kMostTimesTheTimeline = 2.0;

// The example's snapshot with its first to-do open and listing kSteps open steps; none when the
// example cannot be read.
std::optional<orvel::OrvelWidgetSnapshot> exampleWithManySteps(const fs::path& file) {
  const auto bytes = platform::foundation::readFile(file);
  if (!bytes) return std::nullopt;
  auto snapshot = orvel::decodeSnapshot(*bytes);
  if (!snapshot || snapshot->checklist.empty()) return std::nullopt;
  auto& todo = snapshot->checklist.front();
  todo.isDone = false;
  std::vector<orvel::snapshot::ChecklistStep> steps;
  steps.reserve(kSteps);
  for (int n = 0; n < kSteps; ++n) {
    char id[37];
    std::snprintf(id, sizeof id, "57E90000-0000-4000-8000-%012X", static_cast<unsigned>(n));
    steps.push_back({.id = *platform::foundation::Uuid::parse(id),
                     .title = "Step " + std::to_string(n + 1),
                     .isDone = false,
                     .ticksInPlace = true});
  }
  todo.steps = std::move(steps);
  todo.stepCount = kSteps;
  todo.completedStepCount = 0;
  return std::move(*snapshot);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReportAgainstTimeline({.container = argv[2],
                                                       .at = "2026-12-21T09:30:00+08:00",
                                                       .kind = "orvel.checklist",
                                                       .family = "large"},
                                                      kMostTimesTheTimeline);
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  orvel::bench::BenchContainer container;
  if (!orvel::bench::copyExampleContainer(container.path())) return 2;
  const auto snapshot = exampleWithManySteps(
      container.path() / "Library/Preferences/group.orvel.widgets/orvel.widgets.snapshot.v1");
  if (!snapshot) {
    std::fprintf(stderr, "the example's snapshot cannot be read\n");
    return 2;
  }
  const auto json = platform::foundation::json::encodeDocument(*snapshot);
  if (!json) return 2;
  container.publishSnapshot(*json);
  std::printf(
      "example container with %d steps on its first to-do (a snapshot of %zu bytes) in %s\n",
      kSteps, json->size(), container.path().c_str());
  std::fflush(stdout);
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("Asia/Shanghai"));
}
