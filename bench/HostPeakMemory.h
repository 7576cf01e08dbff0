#pragma once

// What the peak-memory programs that measure a host process share: running the host's own
// command line (`timeline`, then `render`) in the measured child and printing its peaks.

#include <filesystem>
#include <string>
#include <vector>

namespace orvel::bench {

// One widget drawn by a measured host process.
struct HostDrawing {
  std::string container;  // the app group container folder
  std::string at;         // the moment the host's clock starts at (ISO 8601)
  std::string kind;       // e.g. "orvel.agenda"
  std::string family;     // e.g. "large"
};

// Runs `timeline` and then `render` (scale 2, into the container) of `drawing` through the
// host's command line, with the process's memory set up as the orvel-widgets program sets it
// (host/ProcessMemory.h), and prints the peak resident memory
// (VmHWM) before, after the timeline and at the end, against kPeakBudgetKilobytes (PeakMemory.h),
// and how much of what stays resident is mapped files and how much private. 0 within the budget, 1
// over it, 2 when a command failed.
[[nodiscard]] int drawAndReport(const HostDrawing& drawing);

// The same, held to at most `ratio` times the peak after the timeline instead of the budget: for
// a snapshot far larger than a real one, whose timeline alone is over the budget.
[[nodiscard]] int drawAndReportAgainstTimeline(const HostDrawing& drawing, double ratio);

// Copies the example container (examples/app-group) into `folder`, for a program that changes
// the copy; prints why and gives false when it cannot.
[[nodiscard]] bool copyExampleContainer(const std::filesystem::path& folder);

// This process's environment with TZ set to `zone`, for the measured child only.
[[nodiscard]] std::vector<std::string> environmentInZone(const std::string& zone);

}  // namespace orvel::bench
