#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/FileError.h"

namespace platform::foundation {

// Creates `folder` with any missing parents. A folder that exists already is no error; a file
// of that name (or of a parent's name) is.
[[nodiscard]] Status createDirectories(const std::filesystem::path& folder);

// The names of every entry of `folder`, hidden ones too, without "." and "..", in the order
// the file system gives them (which is no fixed order).
[[nodiscard]] Result<std::vector<std::string>> listDirectory(const std::filesystem::path& folder);

// True when `path` names a regular file, following symbolic links.
[[nodiscard]] bool isRegularFile(const std::filesystem::path& path);

// The whole content of the regular file `path`. Anything else (a folder, a FIFO, a device) is
// refused without blocking: EISDIR for a folder, EINVAL otherwise.
[[nodiscard]] Result<std::string> readFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` in one step: the bytes go to a new hidden file in the same folder
// whose name does not end in ".json", are flushed to disk, and the file is renamed over `path`.
// A failure (or a crash) at any point leaves any earlier file of that name whole.
[[nodiscard]] Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the file `path`; an absent file is an error (ENOENT) like any other.
[[nodiscard]] Status removeFile(const std::filesystem::path& path);

}  // namespace platform::foundation
