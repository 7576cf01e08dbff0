/*
 * Keeps a list of paths under a mutex that only grows, so a count() taken before some work can be
 * passed to since() afterwards.
 */
#include "platform/foundation/WrittenFiles.h"

#include <algorithm>

namespace platform::foundation {

void WrittenFiles::add(const std::filesystem::path& path) {
  const std::lock_guard lock(mutex_);
  paths_.push_back(path.lexically_normal());
}

std::size_t WrittenFiles::count() const {
  const std::lock_guard lock(mutex_);
  return paths_.size();
}

std::vector<std::filesystem::path> WrittenFiles::since(std::size_t first) const {
  std::vector<std::filesystem::path> out;
  {
    const std::lock_guard lock(mutex_);
    if (first < paths_.size()) {
      out.assign(paths_.begin() + static_cast<std::ptrdiff_t>(first), paths_.end());
    }
  }
  // Sorting works on the copy, outside the lock; std::unique drops only neighbouring duplicates.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace platform::foundation
