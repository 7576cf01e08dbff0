/*
 * Measures peak memory by doing the work in a fresh process image: the parent fills a container
 * with a snapshot and request files, then starts its own executable again with a flag and the
 * container's path and takes over its exit status. The child reads its figures from /proc. The
 * container must be prepared before the child starts, since the path is all it is told of the
 * data.
 */
#include "bench/PeakMemory.h"

#include <cstdio>
#include <fstream>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/foundation/Json.h"

extern char** environ;

namespace orvel::bench {

long statusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon must follow at once, so "Vm" does not match "VmHWM:". stol skips the blanks and
    // stops at the unit: "VmHWM:  21504 kB" gives 21504.
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return -1;
}

void prepareMeasuredContainer(BenchContainer& container, std::size_t snapshotBytes) {
  prepareMeasuredContainer(container, generateSnapshot(snapshotBytes));
}

void prepareMeasuredContainer(BenchContainer& container, const OrvelWidgetSnapshot& snapshot) {
  const auto json = platform::foundation::json::encodeDocument(snapshot);
  container.publishSnapshot(*json);
  writePendingRequests(container.group(), snapshot, 1000);
  std::printf("snapshot of %zu bytes and 1000 pending files in %s\n", json->size(),
              container.path().c_str());
  // Flushed so that this line comes out ahead of what a child prints to the same output.
  std::fflush(stdout);
}

std::vector<std::string> symbolsOfCategories(const MingcuteCatalog& catalog, std::size_t count) {
  std::vector<std::string> symbols;
  std::set<std::string> seen;
  for (const auto& icon : catalog.allIcons()) {
    if (symbols.size() == count) break;
    // insert reports false for a category already seen, so a category's later icons are passed
    // over.
    if (icon.categories.empty() || !seen.insert(icon.categories.front()).second) continue;
    symbols.push_back("mingcute:regular:" + icon.name);
  }
  return symbols;
}

std::vector<std::string> currentEnvironment() {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) result.emplace_back(*entry);
  return result;
}

int runMeasuredChild(const char* program, const char* childFlag, const std::string& containerPath,
                     std::vector<std::string> environment) {
  // The pointers lead into strings of this function, which must stay unchanged until execve has
  // copied them.
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string flag = childFlag;
  std::string folder = containerPath;
  std::string name = program;
  char* const argv[] = {name.data(), flag.data(), folder.data(), nullptr};

  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    // Names the running binary itself, whatever `program` says or the working folder is.
    execve("/proc/self/exe", argv, envp.data());
    std::perror("exec");
    // Unlike exit, skips the exit handlers and output buffers copied from the parent.
    _exit(2);
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) {
    std::perror("waitpid");
    return 2;
  }
  // A child ended by a signal has no exit status and counts as 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

}  // namespace orvel::bench
