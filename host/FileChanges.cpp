/*
 * Lists the regular files of some folders by size and modification time, so that listings taken
 * before and after an action show what it wrote.
 */
#include "host/FileChanges.h"

#include <system_error>

namespace orvel::host {

namespace fs = std::filesystem;

FileListing FileListing::of(const std::vector<fs::path>& roots) {
  FileListing out;
  for (const fs::path& root : roots) {
    std::error_code error;
    if (!fs::is_directory(root, error)) continue;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
      std::error_code statError;
      if (!fs::is_regular_file(it->symlink_status(statError))) continue;
      const fs::path path = it->path().lexically_normal();
      Stamp stamp{.size = it->file_size(statError), .modified = it->last_write_time(statError)};
      // The first stamp of a path stays, so a root given twice adds nothing new.
      if (!statError) out.files_.try_emplace(path, stamp);
    }
  }
  return out;
}

std::vector<fs::path> FileListing::writtenSince(const FileListing& earlier) const {
  std::vector<fs::path> out;
  for (const auto& [path, stamp] : files_) {
    const auto before = earlier.files_.find(path);
    // A file found only in `earlier` is not reported: only this listing is walked. One that grew
    // from 10 to 12 bytes is, even with an equal time.
    if (before == earlier.files_.end() || !(before->second == stamp)) out.push_back(path);
  }
  return out;
}

}  // namespace orvel::host
