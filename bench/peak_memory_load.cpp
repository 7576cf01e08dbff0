// Peak resident memory of a process that loads the 2 MB snapshot with 1,000 pending request
// files, against the 30 MB that the platform grants a widget extension.
//
// The program first writes the data into a temporary container, then runs itself again on that
// container so that the measured process holds nothing but the load: the generator's own memory
// would otherwise count in the peak. Exit status 1 when the peak is over the budget.
//
//   peak_memory_load              generate, measure, print
//   peak_memory_load --load DIR   (the measured child) load DIR's snapshot, print the peak

#include <cstdio>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/SnapshotGenerator.h"
#include "model/store/SnapshotStore.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Json.h"

namespace {

constexpr long kBudgetKilobytes = 30 * 1024;

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;  // kilobytes on Linux
}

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
              after / 1024.0, before / 1024.0, kBudgetKilobytes / 1024.0,
              after <= kBudgetKilobytes ? "met" : "OVER");
  return after <= kBudgetKilobytes ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) return loadAndReport(argv[2]);
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }

  orvel::bench::BenchContainer container;
  {
    const auto snapshot = orvel::bench::generateSnapshot(orvel::bench::kSnapshot2MB);
    const auto json = platform::foundation::json::encodeDocument(snapshot);
    container.publishSnapshot(*json);
    orvel::bench::writePendingRequests(container.group(), snapshot, 1000);
    std::printf("snapshot of %zu bytes and 1000 pending files in %s\n", json->size(),
                container.path().c_str());
  }
  std::fflush(stdout);

  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    const std::string folder = container.path().string();
    execl("/proc/self/exe", argv[0], "--load", folder.c_str(), static_cast<char*>(nullptr));
    std::perror("exec");
    _exit(2);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) {
    std::perror("waitpid");
    return 2;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
