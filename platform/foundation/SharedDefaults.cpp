/*
 * Turns each key into a file directly inside folder_ and reads, writes or removes that file
 * through the file helpers. A key passes isValidKey, in the method itself or in the one it calls,
 * before it joins a path. The Boolean methods are built on data and setData and so share their
 * checks. No method here takes a lock; prepareLockFile only gives the path of one.
 */
#include "platform/foundation/SharedDefaults.h"

#include <cerrno>

#include <fcntl.h>

#include "platform/foundation/FileSystem.h"

namespace platform::foundation {

bool SharedDefaults::isValidKey(std::string_view key) {
  // The empty test has to come first, since front() on an empty view is undefined. A NUL would cut
  // the name short where the path is passed as a C string. The ".." test refuses "a..b" too, while
  // "a.b" passes.
  return !key.empty() && key.front() != '.' && key.find('/') == std::string_view::npos &&
         key.find('\0') == std::string_view::npos && key.find("..") == std::string_view::npos;
}

std::optional<std::string> SharedDefaults::data(std::string_view key, std::size_t maxBytes) const {
  auto bytes = readData(key, maxBytes);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

Result<std::string> SharedDefaults::readData(std::string_view key, std::size_t maxBytes) const {
  if (!isValidKey(key)) return FileError::fromErrno(EINVAL);
  return readFile(folder_ / std::string(key), maxBytes);
}

Result<std::size_t> SharedDefaults::readDataInto(std::string_view key, std::string& buffer,
                                                 std::size_t padding, std::size_t maxBytes) const {
  if (!isValidKey(key)) return FileError::fromErrno(EINVAL);
  const std::filesystem::path path = folder_ / std::string(key);
  return readFileInto(AT_FDCWD, path.c_str(), buffer, padding, maxBytes);
}

std::optional<bool> SharedDefaults::boolean(std::string_view key) const {
  // Six bytes is the bound for the read. "true\n\n" just fits, loses one newline below and then
  // matches nothing, so it gives no Boolean.
  constexpr std::string_view kLongest = "false\n";
  const auto bytes = data(key, kLongest.size());
  if (!bytes) return std::nullopt;
  std::string_view text = *bytes;
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

Status SharedDefaults::setData(std::string_view key, std::string_view bytes) const {
  if (!isValidKey(key)) return FileError::fromErrno(EINVAL);
  if (auto status = createDirectories(folder_); !status) return status;
  const std::filesystem::path file = folder_ / std::string(key);
  auto status = writeFileAtomically(file, bytes);
  // Noted only after the write succeeded, so a failed one leaves no entry; written_ may be null.
  if (status && written_) written_->add(file);
  return status;
}

Status SharedDefaults::setBoolean(std::string_view key, bool value) const {
  return setData(key, value ? "true" : "false");
}

Status SharedDefaults::remove(std::string_view key) const {
  if (!isValidKey(key)) return FileError::fromErrno(EINVAL);
  auto status = removeFile(folder_ / std::string(key));
  if (!status && status.error() == FileError::fromErrno(ENOENT)) return ok();
  return status;
}

Result<std::filesystem::path> SharedDefaults::prepareLockFile(std::string_view key) const {
  if (!isValidKey(key)) return FileError::fromErrno(EINVAL);
  // Only the folder is made here; the lock file itself is left for the caller to open.
  if (auto status = createDirectories(folder_); !status) return status.error();
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "." + std::string.
  std::string name = ".";
  name.append(key).append(".lock");
  return folder_ / name;
}

}  // namespace platform::foundation
