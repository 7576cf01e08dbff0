// Peak resident memory of a widget host process that serves the sticker calendar's timeline and
// draws its large family to PNG at scale 2 from a copy of the example container
// (examples/app-group, whose month has sticker pictures on many days), at the example's moment
// in its time zone, against the 25 MB that the render path is held to.
//
// Measured as peak_memory_render measures: the container is copied first, then the program runs
// itself again on the copy, and the child's VmHWM is the peak. Exit status 1 when over the budget.
//
//   peak_memory_sticker               copy, measure, print
//   peak_memory_sticker --serve DIR   (the measured child) serve and draw from DIR

#include <cstdio>
#include <cstring>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReport({.container = argv[2],
                                        .at = "2026-12-21T09:30:00+08:00",
                                        .kind = "orvel.stickerCalendar",
                                        .family = "large"});
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  orvel::bench::BenchContainer container;
  if (!orvel::bench::copyExampleContainer(container.path())) return 2;
  std::printf("example container copied to %s\n", container.path().c_str());
  std::fflush(stdout);
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("Asia/Shanghai"));
}
