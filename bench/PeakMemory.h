#pragma once

// What the peak-memory programs share: the budget, the data they measure on, and running the
// measured work in a process image of its own so that the generator's memory does not count.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "bench/SnapshotGenerator.h"
#include "widgets/MingcuteCatalog.h"

namespace orvel::bench {

// What a widget extension process may keep resident at its peak: the platform grants about
// 30 MB, and loading, timelines and drawing are held to 25 MB to leave the rest to the host.
inline constexpr long kPeakBudgetKilobytes = 25 * 1024;

// A field of /proc/self/status in kilobytes ("VmHWM", the resident high-water mark; "RssAnon",
// "RssFile"); -1 when /proc cannot tell. VmHWM belongs to the process image started by the last
// exec, whereas getrusage's ru_maxrss keeps the parent's peak across it.
[[nodiscard]] long statusKilobytes(std::string_view field);
[[nodiscard]] inline long peakKilobytes() { return statusKilobytes("VmHWM"); }

// Writes a generated snapshot of about `snapshotBytes` bytes and 1,000 pending request files
// into `container`, and says so on standard output.
void prepareMeasuredContainer(BenchContainer& container, std::size_t snapshotBytes);
// The same with a snapshot of the caller's (a generated one, changed).
void prepareMeasuredContainer(BenchContainer& container, const OrvelWidgetSnapshot& snapshot);

// The first icon of each of the first `count` categories of the icon catalog, in catalog order,
// as template symbols ("mingcute:regular:<name>"); fewer when the catalog has fewer categories.
[[nodiscard]] std::vector<std::string> symbolsOfCategories(const MingcuteCatalog& catalog,
                                                           std::size_t count);

// Runs this program again as `program childFlag containerPath` with `environment` (entries of
// the form NAME=VALUE) and returns its exit status (2 when it could not run or did not exit).
[[nodiscard]] int runMeasuredChild(const char* program, const char* childFlag,
                                   const std::string& containerPath,
                                   std::vector<std::string> environment);

// This process's environment, for handing on to a child.
[[nodiscard]] std::vector<std::string> currentEnvironment();

}  // namespace orvel::bench
