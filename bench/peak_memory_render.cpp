// Peak resident memory of a widget host process that serves one agenda timeline from the 1 MB
// snapshot with 1,000 pending request files and draws one large entry to PNG at scale 2, against
// the 30 MB that the platform grants a widget extension.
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
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/PeakMemory.h"
#include "bench/SnapshotGenerator.h"
#include "host/CommandLine.h"
#include "platform/foundation/Iso8601.h"
#include "platform/foundation/Json.h"

namespace {

using orvel::bench::kPeakBudgetKilobytes;
using orvel::bench::peakKilobytes;
using orvel::bench::statusKilobytes;

// Runs the host's command line on `container` at the generated data's moment with `command`;
// its answer, or an empty text when the command failed (its error line is printed).
std::string host(const std::string& container, std::vector<std::string> command) {
  std::vector<std::string> arguments{
      "orvel-widgets", "--container", container, "--at",
      platform::foundation::iso8601UtcText(orvel::bench::kGeneratedNow)};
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

int serveAndReport(const char* container) {
  const long before = peakKilobytes();
  const std::string folder = container;
  const std::string picture = folder + "/agenda-large.png";
  const std::string timeline = host(folder, {"timeline", "orvel.agenda", "--family", "large"});
  const long served = peakKilobytes();
  const std::string render = host(
      folder, {"render", "orvel.agenda", "--family", "large", "--scale", "2", "--out", picture});
  const long after = peakKilobytes();
  if (timeline.empty() || render.empty()) return 2;

  const auto entries = nlohmann::json::parse(timeline).at("entries").size();
  const auto drawn = nlohmann::json::parse(render);
  std::printf("served %zu agenda entries, drew %s (%g x %g pixels)\n", entries,
              drawn.at("file").get<std::string>().c_str(), drawn.at("width").get<double>(),
              drawn.at("height").get<double>());
  std::printf(
      "peak resident memory: %.1f MB (%.1f MB before serving, %.1f MB after the "
      "timeline), budget %.1f MB: %s\n",
      after / 1024.0, before / 1024.0, served / 1024.0, kPeakBudgetKilobytes / 1024.0,
      after >= 0 && after <= kPeakBudgetKilobytes ? "met" : "OVER");
  // Much of what is resident is mapped files (the libraries, ICU's data, the fonts), which the
  // process shares with others and the system may drop; the private part is the heap's.
  std::printf("resident at the end: %.1f MB mapped files, %.1f MB private\n",
              statusKilobytes("RssFile") / 1024.0, statusKilobytes("RssAnon") / 1024.0);
  return after >= 0 && after <= kPeakBudgetKilobytes ? 0 : 1;
}

// This process's environment with the time zone set to UTC, for the child only: the generated
// data is laid out around a moment in UTC.
std::vector<std::string> childEnvironment() {
  std::vector<std::string> result;
  for (auto& entry : orvel::bench::currentEnvironment()) {
    if (!std::string_view(entry).starts_with("TZ=")) result.push_back(std::move(entry));
  }
  result.emplace_back("TZ=UTC");
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--serve") == 0) return serveAndReport(argv[2]);
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }

  orvel::bench::BenchContainer container;
  orvel::bench::prepareMeasuredContainer(container, orvel::bench::kSnapshot1MB);
  return orvel::bench::runMeasuredChild(argv[0], "--serve", container.path().string(),
                                        childEnvironment());
}
