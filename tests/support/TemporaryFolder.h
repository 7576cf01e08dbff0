#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvel::test_support {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// value goes away.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to `relative` below the folder, creating the parent folders.
  void writeFile(const std::filesystem::path& relative, std::string_view bytes) const;
  // The content of `relative` below the folder; empty when it cannot be read.
  [[nodiscard]] std::string readFile(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace orvel::test_support
