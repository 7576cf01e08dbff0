#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/FileError.h"
#include "platform/foundation/WrittenFiles.h"

namespace platform::foundation {

// The shared defaults of an app group suite: one file per key in the suite folder, so the host
// app and the extension never see half a value and never lose each other's keys.
//
// - A data value is the file's bytes, unchanged.
// - A Boolean is written as the text "true" or "false"; on reading, "true", "false", "1" and "0"
//   count as Booleans, each optionally followed by one newline. Anything else is no Boolean.
// - Every write goes to a hidden temporary file in the suite folder and is renamed over the key's
//   file. The folder is created by the first write.
// - A key becomes a file name only when it is safe as one: not empty, no "/", no NUL, not
//   starting with "." (which also rules out "." and "..") and no "..". Reads of an unsafe key give
//   nothing; writes and removals fail with EINVAL.
class SharedDefaults {
 public:
  // `written`, when given, notes the file of every value written.
  explicit SharedDefaults(std::filesystem::path folder,
                          std::shared_ptr<WrittenFiles> written = nullptr)
      : folder_(std::move(folder)), written_(std::move(written)) {}

  [[nodiscard]] static bool isValidKey(std::string_view key);

  // The suite folder.
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  // The bytes stored under `key`; absent when there is no value, it cannot be read or it holds
  // more than `maxBytes` (nothing of which is read). Another program's value is read with a bound.
  [[nodiscard]] std::optional<std::string> data(
      std::string_view key, std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
  // The same with the reason when there are none: ENOENT for no value, EINVAL for an unsafe
  // key, EFBIG for a value of more than `maxBytes` (nothing of which is read), or the read's
  // own error.
  [[nodiscard]] Result<std::string> readData(
      std::string_view key, std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
  // `readData` into `buffer`, followed by `padding` more bytes (see `readFileInto`); gives the
  // number of the value's bytes.
  [[nodiscard]] Result<std::size_t> readDataInto(
      std::string_view key, std::string& buffer, std::size_t padding,
      std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;
  // The Boolean stored under `key`; absent when there is none or the value is no Boolean. A value
  // longer than the longest Boolean text is not read.
  [[nodiscard]] std::optional<bool> boolean(std::string_view key) const;

  [[nodiscard]] Status setData(std::string_view key, std::string_view bytes) const;
  [[nodiscard]] Status setBoolean(std::string_view key, bool value) const;
  // Removes the value; removing a key that holds none is no error.
  [[nodiscard]] Status remove(std::string_view key) const;

  // A lock file beside the values that guards a read-change-write of `key` across processes:
  // "<folder>/.<key>.lock", hidden so that it can never be mistaken for a key. Creates the suite
  // folder so that the lock file can be opened. Fails with EINVAL for an unsafe key.
  [[nodiscard]] Result<std::filesystem::path> prepareLockFile(std::string_view key) const;

  // The same suite: what notes the writes takes no part.
  bool operator==(const SharedDefaults& other) const { return folder_ == other.folder_; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<WrittenFiles> written_;
};

}  // namespace platform::foundation
