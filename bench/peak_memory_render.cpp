// Peak resident memory of a widget host process that serves one agenda timeline from the 1 MB
// snapshot with 1,000 pending request files and draws one large entry to PNG at scale 2, against
// the 25 MB that the render path is held to.
//
// The program first writes the data into a temporary container, then runs itself again on that
// container so that the measured process holds nothing but the host's work. The child runs the
// host's own command line (`timeline`, then `render`), as the orvel-widgets program would, and
// reads its peak from VmHWM in /proc/self/status: that high-water mark belongs to the process
// image started by the exec, whereas getrusage's ru_maxrss keeps the parent's peak across it.
// Exit status 1 when the peak is over the budget.
//
//   peak_memory_render               generate, measure, print
//   peak_memory_render --serve DIR   (the measured child) serve and draw from DIR, print the peak

#include <cstdio>
#include <cstring>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "platform/foundation/Iso8601.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReport(
        {.container = argv[2],
         .at = platform::foundation::iso8601UtcText(orvel::bench::kGeneratedNow),
         .kind = "orvel.agenda",
         .family = "large"});
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }

  orvel::bench::BenchContainer container;
  orvel::bench::prepareMeasuredContainer(container, orvel::bench::kSnapshot1MB);
  // The generated data is laid out around a moment in UTC.
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("UTC"));
}
