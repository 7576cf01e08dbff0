#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace orvel::host {

// The regular files in some folders, with what tells a changed file from an unchanged one.
class FileListing {
 public:
  // Every regular file directly in each of `roots`: a root that is a link to a folder is
  // followed, a link inside one is not; a root that does not exist or cannot be read adds
  // nothing and the others are still listed.
  [[nodiscard]] static FileListing of(const std::vector<std::filesystem::path>& roots);

  // The files of this listing that are new or changed since `earlier`, sorted.
  [[nodiscard]] std::vector<std::filesystem::path> writtenSince(const FileListing& earlier) const;

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp&) const = default;
  };
  std::map<std::filesystem::path, Stamp> files_;
};

}  // namespace orvel::host
