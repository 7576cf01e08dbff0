#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace orvel::host {

// The regular files below some folders, with what tells a changed file from an unchanged one.
class FileListing {
 public:
  // Every regular file below each of `roots` that exists (folders that do not exist add
  // nothing; a root inside another is listed once).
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
