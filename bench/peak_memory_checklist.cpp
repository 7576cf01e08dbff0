// Peak resident memory of a widget host process that serves the checklist widget's timeline and
// draws its large family to PNG at scale 2 from the 1 MB snapshot whose first to-do of the default
// checklist lists 200,000 steps (a snapshot of about 20 MB), against twice the peak after the
// timeline: the widget draws at most three of the steps, so the drawing must not cost memory in
// step with the steps it does not draw.
//
// Measured as peak_memory_render measures: the data is written first, then the program runs
// itself again on it, and the child's VmHWM is the peak. Exit status 1 when over the limit.
//
//   peak_memory_checklist               generate, measure, print
//   peak_memory_checklist --serve DIR   (the measured child) serve and draw from DIR

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "platform/foundation/Iso8601.h"

namespace {

constexpr int kSteps = 200'000;
constexpr double kMostTimesTheTimeline = 2.0;

// The generated 1 MB snapshot with its default checklist's first to-do open and listing kSteps
// open steps.
orvel::OrvelWidgetSnapshot snapshotWithManySteps() {
  orvel::OrvelWidgetSnapshot snapshot = orvel::bench::generateSnapshot(orvel::bench::kSnapshot1MB);
  auto& todo = snapshot.checklist.front();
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
  return snapshot;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReportAgainstTimeline(
        {.container = argv[2],
         .at = platform::foundation::iso8601UtcText(orvel::bench::kGeneratedNow),
         .kind = "orvel.checklist",
         .family = "large"},
        kMostTimesTheTimeline);
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  orvel::bench::BenchContainer container;
  orvel::bench::prepareMeasuredContainer(container, snapshotWithManySteps());
  // The generated data is laid out around a moment in UTC.
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("UTC"));
}
