#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <vector>

namespace platform::foundation {

// The files that the writers of an app group wrote, in the order written: the shared defaults'
// values, the notifier's files and the inboxes' requests. A host hands one to its app group to
// report what a command wrote itself, whatever other processes write in the same folders at the
// same time. Safe to use from several threads.
class WrittenFiles {
 public:
  void add(const std::filesystem::path& path);
  // How many writes were noted so far.
  [[nodiscard]] std::size_t count() const;
  // The files of the writes after the first `first`, each once, sorted.
  [[nodiscard]] std::vector<std::filesystem::path> since(std::size_t first) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> paths_;
};

}  // namespace platform::foundation
