#include "bench/HostPeakMemory.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "bench/PeakMemory.h"
#include "host/CommandLine.h"
#include "host/ProcessMemory.h"

namespace orvel::bench {
namespace {

// The host's answer to `command` on the drawing's container at its moment, or an empty text when
// the command failed (its error line is printed).
std::string host(const HostDrawing& drawing, std::vector<std::string> command) {
  std::vector<std::string> arguments{"orvel-widgets", "--container", drawing.container, "--at",
                                     drawing.at};
  arguments.insert(arguments.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::ostringstream out;
  std::ostringstream err;
  const int status =
      orvel::host::runCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err);
  if (status != 0) {
    std::fprintf(stderr, "%s", err.str().c_str());
    return {};
  }
  return out.str();
}

// The peaks of one drawing, in kilobytes: before any command, after the timeline, at the end.
struct HostPeaks {
  long before = -1;
  long served = -1;
  long after = -1;
};

// Runs the drawing's timeline and render and prints what they served and drew; none when a
// command failed.
std::optional<HostPeaks> draw(const HostDrawing& drawing) {
  // Set up as the orvel-widgets program sets itself up.
  orvel::host::configureProcessMemory();
  const long before = peakKilobytes();
  const std::string picture = drawing.container + "/measured-" + drawing.family + ".png";
  const std::string timeline =
      host(drawing, {"timeline", drawing.kind, "--family", drawing.family});
  const long served = peakKilobytes();
  const std::string render = host(drawing, {"render", drawing.kind, "--family", drawing.family,
                                            "--scale", "2", "--out", picture});
  const long after = peakKilobytes();
  if (timeline.empty() || render.empty()) return std::nullopt;

  const auto entries = nlohmann::json::parse(timeline).at("entries").size();
  const auto drawn = nlohmann::json::parse(render);
  std::printf("served %zu %s entries, drew %s (%g x %g pixels)\n", entries, drawing.kind.c_str(),
              drawn.at("file").get<std::string>().c_str(), drawn.at("width").get<double>(),
              drawn.at("height").get<double>());
  return HostPeaks{.before = before, .served = served, .after = after};
}

// Prints the peaks against `limit` kilobytes, named `limitName`, and what stays resident.
int report(const HostPeaks& peaks, long limit, const std::string& limitName) {
  const bool met = peaks.after >= 0 && peaks.served >= 0 && peaks.after <= limit;
  std::printf(
      "peak resident memory: %.1f MB (%.1f MB before serving, %.1f MB after the "
      "timeline), %s %.1f MB: %s\n",
      peaks.after / 1024.0, peaks.before / 1024.0, peaks.served / 1024.0, limitName.c_str(),
      limit / 1024.0, met ? "met" : "OVER");
  // Much of what is resident is mapped files (the libraries, ICU's data, the fonts), which the
  // process shares with others and the system may drop; the private part is the heap's.
  std::printf("resident at the end: %.1f MB mapped files, %.1f MB private\n",
              statusKilobytes("RssFile") / 1024.0, statusKilobytes("RssAnon") / 1024.0);
  return met ? 0 : 1;
}

}  // namespace

int drawAndReport(const HostDrawing& drawing) {
  const auto peaks = draw(drawing);
  if (!peaks) return 2;
  return report(*peaks, kPeakBudgetKilobytes, "budget");
}

int drawAndReportAgainstTimeline(const HostDrawing& drawing, double ratio) {
  const auto peaks = draw(drawing);
  if (!peaks) return 2;
  std::printf("the render's peak is %.2f times the timeline's\n",
              static_cast<double>(peaks->after) / static_cast<double>(peaks->served));
  char limitName[64];
  std::snprintf(limitName, sizeof limitName, "%g times the timeline's peak,", ratio);
  return report(*peaks, static_cast<long>(ratio * static_cast<double>(peaks->served)), limitName);
}

bool copyExampleContainer(const std::filesystem::path& folder) {
  const std::filesystem::path example =
      std::filesystem::path(ORVEL_SOURCE_DIR) / "examples/app-group";
  std::error_code error;
  std::filesystem::copy(
      example, folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
      error);
  if (error) {
    std::fprintf(stderr, "cannot copy %s: %s\n", example.c_str(), error.message().c_str());
  }
  return !error;
}

std::vector<std::string> environmentInZone(const std::string& zone) {
  std::vector<std::string> result;
  for (auto& entry : currentEnvironment()) {
    if (!std::string_view(entry).starts_with("TZ=")) result.push_back(std::move(entry));
  }
  result.push_back("TZ=" + zone);
  return result;
}

}  // namespace orvel::bench
