// Peak resident memory of a widget host process that serves the large timeline widget and draws
// it to PNG at scale 2 from a copy of the example container holding a 2 GB inbox file, a 1 GB
// tap-reload marker and a 1 GB timeline day choice (sparse files, which cost no disk), at the
// example's moment in its time zone, against the 25 MB that the render path is held to: each of
// them is refused on its size before any byte is read, so none costs memory.
//
// Measured as peak_memory_render measures: the container is prepared first, then the program
// runs itself again on it, and the child's VmHWM is the peak. Exit status 1 when over the budget.
//
//   peak_memory_oversized               prepare, measure, print
//   peak_memory_oversized --serve DIR   (the measured child) serve and draw from DIR

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "bench/HostPeakMemory.h"
#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"

namespace {

namespace fs = std::filesystem;

// A file of `size` bytes that holds no data blocks.
bool writeSparse(const fs::path& file, std::uintmax_t size) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  { std::ofstream created(file); }
  fs::resize_file(file, size, error);
  if (error) std::fprintf(stderr, "cannot make %s: %s\n", file.c_str(), error.message().c_str());
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) {
    return orvel::bench::drawAndReport({.container = argv[2],
                                        .at = "2026-12-21T09:30:00+08:00",
                                        .kind = "orvel.timeline",
                                        .family = "large"});
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
  orvel::bench::BenchContainer container;
  if (!orvel::bench::copyExampleContainer(container.path())) return 2;
  const fs::path defaults = container.path() / "Library/Preferences/group.orvel.widgets";
  constexpr std::uintmax_t kGiB = std::uintmax_t{1} << 30;
  if (!writeSparse(container.path() / "QuickTimerInbox/sparse.json", 2 * kGiB) ||
      !writeSparse(defaults / "orvel.widget.tapReload.pending.v1", kGiB) ||
      !writeSparse(defaults / "orvel.widgets.timelineSelection.v1", kGiB)) {
    return 2;
  }
  std::printf(
      "example container with a 2 GB inbox file, a 1 GB marker and a 1 GB day choice in %s\n",
      container.path().c_str());
  std::fflush(stdout);
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        orvel::bench::environmentInZone("Asia/Shanghai"));
}
