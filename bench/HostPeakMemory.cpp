#include "bench/HostPeakMemory.h"

#include <cstdio>
#include <sstream>
#include <string_view>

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

}  // namespace

int drawAndReport(const HostDrawing& drawing) {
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
  if (timeline.empty() || render.empty()) return 2;

  const auto entries = nlohmann::json::parse(timeline).at("entries").size();
  const auto drawn = nlohmann::json::parse(render);
  std::printf("served %zu %s entries, drew %s (%g x %g pixels)\n", entries, drawing.kind.c_str(),
              drawn.at("file").get<std::string>().c_str(), drawn.at("width").get<double>(),
              drawn.at("height").get<double>());
  const bool met = after >= 0 && after <= kPeakBudgetKilobytes;
  std::printf(
      "peak resident memory: %.1f MB (%.1f MB before serving, %.1f MB after the "
      "timeline), budget %.1f MB: %s\n",
      after / 1024.0, before / 1024.0, served / 1024.0, kPeakBudgetKilobytes / 1024.0,
      met ? "met" : "OVER");
  // Much of what is resident is mapped files (the libraries, ICU's data, the fonts), which the
  // process shares with others and the system may drop; the private part is the heap's.
  std::printf("resident at the end: %.1f MB mapped files, %.1f MB private\n",
              statusKilobytes("RssFile") / 1024.0, statusKilobytes("RssAnon") / 1024.0);
  return met ? 0 : 1;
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
